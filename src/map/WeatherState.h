#pragma once
// The weather of a level that has one: its stage and the days left before it worsens. Every change
// of stage resets the countdown, draws the wizard a new wish and recomputes the Vorlins' steps.
#include "map/kinds/WeatherTypes.h"

class WeatherState {
public:
    WeatherTypes weatherType = WeatherTypes::Storm;
    int daysUntillBadWeather = 0;

    // Once per player's turn on a level with weather whose weather may worsen: a day less, and at
    // 0 or below one stage worse.
    void ProcessTurn();
    void AggravateWeather();
    void ImproveWeather();
    // A level's set-up or a story script: this stage with a fresh countdown.
    void Setup(WeatherTypes type);
    // The saved values as they stand, then the widget and the Vorlins' steps.
    void Setup(int days, WeatherTypes type);
    // Steps added to every Vorlin's steps per turn: 0 without weather, else storm -1, clouds 0,
    // sun +1.
    int GetStepBuff() const;

private:
    // The steps both changes share, around the move of the stage by `delta`.
    void ChangeStage(int delta);
};
