/*
 * Moves the weekday and the day count separately: from 7 the weekday steps to 8, wraps to 1 and
 * brings the resurrection, even once the day count has stopped.
 */
#include "map/WorldTime.h"

#include "save/lGameState.h"
#include "units/TrollsManager.h"

void WorldTime::NextDay() {
    ++dayOfWeek;
    if (daySinceBegin < kLastDay) ++daySinceBegin;
    if (dayOfWeek > kDaysInWeek) {
        dayOfWeek = 1;
        if (TrollsManager::Instance) TrollsManager::Instance->ProcessResurrection();
    }
}

void WorldTime::Setup(const lGameState& saved) {
    dayOfWeek = saved.dayOfWeek;
    daySinceBegin = saved.daySinceBegin;
}
