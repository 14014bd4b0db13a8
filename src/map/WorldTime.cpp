#include "map/WorldTime.h"

#include "units/TrollsManager.h"

void WorldTime::NextDay() {
    ++dayOfWeek;
    ++daySinceBegin;
    if (dayOfWeek > kDaysInWeek) {
        dayOfWeek = 1;
        if (TrollsManager::Instance) TrollsManager::Instance->ProcessResurrection();
    }
}
