#pragma once
// The weather of the levels that have it. Until weather is built it keeps its saved record.
#include <memory>

#include "frame/base/IManager.h"
#include "save/lWeather.h"

class WeatherManager : public ManagerInstance<WeatherManager> {
public:
    void Initialize() override {
        BecomeInstance();
        state_ = lWeather{};
        state_.wish = static_cast<int>(FindKinds::None);
        isloaded = true;
    }
    void ProcessTurn() {}
    void Setup(const std::shared_ptr<lWeather>& saved) {
        if (saved) state_ = *saved;
    }
    // Refills the root's own weather record.
    void FillSaveStructure(lWeather& out) const { out = state_; }
    // Steps added to every Vorlin's steps per turn: none until the weather is built.
    int GetStepBuff() const { return 0; }

private:
    lWeather state_;
};
