#pragma once
// Takes the achievement reports of gameplay. Achievements are switched off in this game: no
// report is counted, nothing is earned, nothing is saved and nothing leaves the device. The
// report calls stay in place so the moments remain visible in the code.
#include "frame/base/AchivActions.h"
#include "frame/base/IManager.h"

class AchivManager : public ManagerInstance<AchivManager> {
public:
    void Initialize() override {
        BecomeInstance();
        isloaded = true;
    }
    void ProcessAction(AchivActions) {}
    void ProcessTurn() {}
    void OnStartNewGame() {}
};
