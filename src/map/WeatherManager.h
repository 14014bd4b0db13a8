#pragma once
// The weather of the levels that have it, and the evil wizard's wish that betters it. Made once at
// start-up; a load sets both from its record, a level's set-up or a story script sets them anew.
#include <memory>

#include "engine/handle.h"
#include "frame/base/IManager.h"
#include "map/IWeatherView.h"
#include "map/WeatherState.h"
#include "map/WishWeatherProcessor.h"
#include "save/lWeather.h"

class WeatherManager : public ManagerInstance<WeatherManager> {
public:
    WeatherState weather;
    WishWeatherProcessor wishes;
    // The HUD's widget, once the HUD has built it; empty headless.
    static inline eng::Handle<IWeatherView> view;

    // Storm, no countdown, no wish: values that do nothing until a level with weather sets them.
    void Initialize() override;
    // A level is current and it has weather.
    static bool IsAvWeather();
    // The weather's turn, when the player's turn begins.
    void ProcessTurn();
    void UpdateView();
    // Nothing changes without a record.
    void Setup(const std::shared_ptr<lWeather>& saved);
    lWeather GetSaveStructure() const;
    // Refills the root's own weather record.
    void FillSaveStructure(lWeather& out) const { out = GetSaveStructure(); }
    int GetStepBuff() const { return weather.GetStepBuff(); }
};
