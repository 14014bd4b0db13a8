/*
 * Counts down to worse weather and moves it one stage at a time between Storm, the lowest, and
 * Sun, the highest. A stage change and a Setup both redraw through the manager, if there is one,
 * and then have the trolls manager set its power base again.
 */
#include "map/WeatherState.h"

#include "frame/base/ICurrentLevel.h"
#include "frame/services/DifficultManager.h"
#include "map/WeatherManager.h"
#include "units/TrollsManager.h"

namespace {

int CountdownLength() {
    const DifficultManager* d = DifficultManager::Instance;
    // With no difficulty level the length is 0, and the next counted turn worsens the weather at
    // once.
    return d && d->difLevel ? d->difLevel->daysUntillBadWeatherMax : 0;
}

bool NeverWorsens() {
    const ILevelRules* level = CurrentLevel::Get();
    return level && level->IsAllTimeGoodWeather();
}

void RecomputeSteps() {
    if (TrollsManager::Instance) TrollsManager::Instance->SetupPowerBase();
}

}  // namespace

void WeatherState::ProcessTurn() {
    if (NeverWorsens() || !WeatherManager::IsAvWeather()) return;
    // A countdown of 3 goes to 2, 1, 0 and worsens the weather on the third turn.
    if (--daysUntillBadWeather <= 0) AggravateWeather();
}

void WeatherState::AggravateWeather() { ChangeStage(-1); }

void WeatherState::ImproveWeather() { ChangeStage(+1); }

void WeatherState::ChangeStage(int delta) {
    // The countdown restarts even when the stage cannot move, as when Storm would worsen.
    daysUntillBadWeather = CountdownLength();
    int stage = static_cast<int>(weatherType) + delta;
    if (stage < static_cast<int>(WeatherTypes::Storm)) stage = static_cast<int>(WeatherTypes::Storm);
    if (stage > static_cast<int>(WeatherTypes::Sun)) stage = static_cast<int>(WeatherTypes::Sun);
    weatherType = static_cast<WeatherTypes>(stage);
    if (WeatherManager* m = WeatherManager::Instance) {
        m->UpdateView();
        m->wishes.OnWishFinished();
    }
    RecomputeSteps();
}

void WeatherState::Setup(WeatherTypes type) { Setup(CountdownLength(), type); }

void WeatherState::Setup(int days, WeatherTypes type) {
    daysUntillBadWeather = days;
    weatherType = type;
    if (WeatherManager::Instance) WeatherManager::Instance->UpdateView();
    RecomputeSteps();
}

int WeatherState::GetStepBuff() const {
    // This test comes first because the idle state is Storm, which would otherwise give -1 on
    // levels without weather.
    if (!WeatherManager::IsAvWeather()) return 0;
    switch (weatherType) {
        case WeatherTypes::Storm: return -1;
        case WeatherTypes::Sun: return 1;
        default: return 0;
    }
}
