#pragma once
// The four Vorlins: start-up, the new-game records, the Vorlins' end of turn, the weekly
// resurrection, and their save record.
#include <memory>

#include "frame/base/IManager.h"
#include "save/lTrolls.h"
#include "units/TrollDictionary.h"
#include "units/TrollKinds.h"

class TrollsManager : public ManagerInstance<TrollsManager> {
public:
    // Builds the Vorlins the first time and initialises all four (Finder, Warrior, Scout,
    // Princess), again at every new game and every load.
    void Initialize() override;

    // None for a kind that is no Vorlin.
    ITroll* GetTroll(TrollTypes kind) const;
    const sTrollSettings& GetTrollSettings(TrollTypes kind) const { return trollDictionary->GetTrollSettings(kind); }
    // Each Vorlin from a fresh record: level 0, an empty bag, on the village's cell.
    void SetupBaseTrolls();
    // The base state first, so a missing record leaves its Vorlin fresh.
    void Setup(const lTrolls& trolls);
    std::shared_ptr<lTrolls> GetSaveStructure();
    void SetupPowerBase();
    // Revival by a carried seed or ring, then each Vorlin's own end of turn.
    void ProcessTurn();
    // The week's turn: every dead Vorlin comes back, except on a preset that revives only
    // through the house.
    void ProcessResurrection();
    void UpdateLevelParameters();
    void UpdateView();
    bool IsAllVorlinsStepped() const;
    // Done for this turn: house off, no steps, webbed, no health or frozen.
    static bool IsStepped(const ITroll& troll);

    std::unique_ptr<Finder> finder;
    std::unique_ptr<Warrior> warrior;
    std::unique_ptr<Scout> scout;
    std::unique_ptr<Princess> princess;
    const TrollDictionary* trollDictionary = &TrollDictionary::Shared();

private:
    // A dead Vorlin comes back at its house's level.
    void CheckRes(ITroll& troll);
    void Own();

    std::shared_ptr<lTrolls> record_ = std::make_shared<lTrolls>();
};
