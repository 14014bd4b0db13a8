/*
 * Holds the weather, its countdown and the wished find as ints. Setup casts the two enums and
 * stores the days unchanged, and Describe names the three for a visitor.
 */
#pragma once
// The saved weather.
#include "items/kinds/FindKinds.h"
#include "map/kinds/WeatherTypes.h"

struct lWeather {
    int wish = 0;     // FindKinds: the wished find
    int weather = 0;  // WeatherTypes
    int days = 0;     // until the weather worsens

    // No range check: days is stored even when zero or negative.
    void Setup(FindKinds wish_, WeatherTypes weather_, int days_) {
        wish = static_cast<int>(wish_);
        weather = static_cast<int>(weather_);
        days = days_;
    }

    template <class Self, class Fields>
    static void Describe(Self& r, Fields& f) {
        f.Elem("wish", r.wish);
        f.Elem("weather", r.weather);
        f.Elem("days", r.days);
    }

    bool operator==(const lWeather&) const = default;
};
