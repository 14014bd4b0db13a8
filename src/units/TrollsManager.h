#pragma once
// The four Vorlins. Until the Vorlins are built, each is its saved record.
#include <memory>

#include "frame/IManager.h"
#include "save/lGameState.h"

class TrollsManager : public ManagerInstance<TrollsManager> {
public:
    void Initialize() override;
    // Each Vorlin in its base state: level 0, an empty bag, on the village's cell.
    void SetupBaseTrolls();
    void Setup(const lTrolls& trolls);
    std::shared_ptr<lTrolls> GetSaveStructure() { return record_; }
    void SetupPowerBase() {}
    // The Vorlins' own turn: steps refilled, effects counted down.
    void ProcessTurn() {}
    // The weekly resurrection of dead Vorlins.
    void ProcessResurrection();
    void UpdateView() {}
    // Every Vorlin is done for this turn.
    bool IsAllVorlinsStepped() const { return true; }

private:
    std::shared_ptr<lTrolls> record_ = std::make_shared<lTrolls>();
};
