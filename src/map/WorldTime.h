#pragma once
// The world clock: the weekday (1 to 7) and the day of the game (from 1, never wrapping). One
// day passes at each ended player's turn; the day count stops at `kLastDay`.
#include "map/kinds/WorldCalendar.h"

struct lGameState;

struct WorldTime {
    static constexpr int kDaysInWeek = kWorldDaysInWeek;
    static constexpr int kLastDay = kWorldLastDay;

    int dayOfWeek = 1;
    int daySinceBegin = 1;

    // Weekday 1, day 1.
    void Initialize() {
        dayOfWeek = 1;
        daySinceBegin = 1;
    }
    // One day on; when the week wraps, the dead Vorlins come back to life.
    void NextDay();
    void Setup(const lGameState& saved);
};
