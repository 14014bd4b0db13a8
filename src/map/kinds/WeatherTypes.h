#pragma once
// The weather of the levels that have one. The numbers are written into saved games.
enum class WeatherTypes : int {
    Storm = 0,
    Clouds = 1,
    Sun = 2,
};
