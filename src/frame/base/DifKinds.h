#pragma once
// The difficulty presets. The numbers are written into saved games.
enum class DifKinds : int {
    Easy = 0,
    Norm = 1,
    Hard = 2,
};
