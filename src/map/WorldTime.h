#pragma once
// The world clock: the weekday (1 to 7) and the day of the game (from 1, never wrapping). One
// day passes at each ended player's turn; the day count stops at `kLastDay`.

struct lGameState;

struct WorldTime {
    static constexpr int kDaysInWeek = 7;
    // Further than any player lives to play (a turn a second for three years), and far enough
    // from the largest int that a count of days can grow without wrapping.
    static constexpr int kLastDay = 100'000'000;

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
