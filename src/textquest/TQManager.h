#pragma once
// The text quest's manager. Until the text quest is built it only knows whether one runs.
#include "frame/base/IManager.h"

class TQManager : public ManagerInstance<TQManager> {
public:
    void Initialize() override {
        isActiveQuest = false;
        BecomeInstance();
        isloaded = true;
    }
    bool isActiveQuest = false;
};
