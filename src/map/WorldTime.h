#pragma once
// The world clock: the weekday (1 to 7) and the days since the game began (from 1).
struct WorldTime {
    int dayOfWeek = 1;
    int daySinceBegin = 1;
    void Reset() {
        dayOfWeek = 1;
        daySinceBegin = 1;
    }
};
