/*
 * Links the weather and the wish to the current level and the save record: turns reach the weather
 * only on a level that has it, and a record is unpacked into both parts and packed from them.
 */
#include "map/WeatherManager.h"

#include "frame/base/ICurrentLevel.h"

void WeatherManager::Initialize() {
    isloaded = false;
    BecomeInstance();
    weather = WeatherState{};
    wishes = WishWeatherProcessor{};
    isloaded = true;
}

bool WeatherManager::IsAvWeather() {
    const ILevelRules* level = CurrentLevel::Get();
    return level && level->IsAvWeather();
}

void WeatherManager::ProcessTurn() {
    if (IsAvWeather()) weather.ProcessTurn();
}

void WeatherManager::UpdateView() {
    if (IWeatherView* v = view.get()) v->UpdateView();
}

void WeatherManager::Setup(const std::shared_ptr<lWeather>& saved) {
    if (!saved) return;
    // The wish goes first because the weather's Setup redraws the view.
    wishes.Setup(static_cast<FindKinds>(saved->wish));
    weather.Setup(saved->days, static_cast<WeatherTypes>(saved->weather));
}

lWeather WeatherManager::GetSaveStructure() const {
    lWeather out;
    out.Setup(wishes.wish, weather.weatherType, weather.daysUntillBadWeather);
    return out;
}
