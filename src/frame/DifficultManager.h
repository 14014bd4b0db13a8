#pragma once
// The difficulty presets. Until they are built it keeps the chosen preset and the turn check.
#include <memory>

#include "frame/DifKinds.h"
#include "frame/IManager.h"
#include "save/lGameState.h"

class DifficultManager : public ManagerInstance<DifficultManager> {
public:
    void Initialize() override {
        BecomeInstance();
        isloaded = true;
        Select(DifKinds::Easy);
        isCheckVorlinsTurns = true;
    }
    void Select(DifKinds kind) { current = kind; }
    void Setup(const std::shared_ptr<lDiddiculty>& saved) {
        if (!saved) return;
        Select(static_cast<DifKinds>(saved->difLevel));
        isCheckVorlinsTurns = saved->isCheckVorlinsTurns;
    }
    std::shared_ptr<lDiddiculty> GetSaveStructure() {
        record_->Setup(isCheckVorlinsTurns, current);
        return record_;
    }

    DifKinds current = DifKinds::Easy;
    // Confirm the end of a turn while a Vorlin still has steps.
    bool isCheckVorlinsTurns = true;

private:
    std::shared_ptr<lDiddiculty> record_ = std::make_shared<lDiddiculty>();
};
