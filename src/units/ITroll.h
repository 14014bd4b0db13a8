#pragma once
// One Vorlin: its stats, its bag, its actions, its mood queue, its map walker and its save
// record. The four kinds differ only in their names (and the Finder in its usable bag).
#include <memory>
#include <string>

#include "save/lTrolls.h"
#include "units/MessageProcessor.h"
#include "units/TrollActions.h"
#include "units/TrollInventory.h"
#include "units/TrollModsAndBonuses.h"
#include "units/TrollParameters.h"
#include "units/kinds/TrollTypes.h"
#include "units/sTrollSettings.h"

namespace eng {
class GameObject;
}
class Building;
class Find;
class Sector;
class TrollWalker;

class ITroll {
public:
    // A potion works this many turns.
    static constexpr int kPotionTurns = 7;

    explicit ITroll(TrollTypes type);
    virtual ~ITroll();
    ITroll(const ITroll&) = delete;
    ITroll& operator=(const ITroll&) = delete;

    TrollTypes trollType;
    TrollInventory inventory;
    MessageProcessor messageProcessor;
    TrollParameters parameters;
    TrollActions actions;
    std::unique_ptr<TrollWalker> walker;
    TrollModsAndBonuses modsAndBonuses;
    // The attention badge of this Vorlin's card in the unit panel; saved with the Vorlin.
    bool isAttention = false;
    // Where carried find objects are parked while no bag view holds them; may be empty.
    eng::Handle<eng::GameObject> bagHolder;
    lTroll record;

    // Once at start-up: the bag, the stats, the queue, the walker (hidden) and the action lists.
    void Initialize(TrollTypes kind);
    // The kind's row of the kind table.
    const sTrollSettings& GetSettings() const;
    // The Vorlin's house; none before the village exists.
    Building* GetBuilding() const;

    virtual void SetupHealthBase();
    virtual void SetupAttackBase();
    virtual void SetupPowerBase();
    virtual void SetupDefendBase();
    virtual bool IsWebRunner() const;
    virtual std::string GetName() const { return parameters.trollName; }
    virtual std::string GetName_A() const { return parameters.trollName; }
    virtual std::string GetName_D() const { return parameters.trollName; }
    virtual std::string GetName_G() const { return parameters.trollName; }
    virtual void SetupBaseActions();
    virtual int GetInvAvSize() const;
    virtual int GetStepClassBonus() const { return 0; }

    int GetInvSize() const { return GetSettings().bagSize; }
    void SetLevel(int level);
    // The five set-up steps, after every bag change and when the difficulty options change.
    void UpdateBaseParameters();
    void UpdateData() { parameters.UpdateData(); }
    void CalcMood() { parameters.CalcMood(); }
    void Hurt(int value, bool checkDie) { parameters.Hurt(value, checkDie); }
    void Cure(int value) { parameters.Cure(value); }
    void AddAttackBonus(int bonus, int turns) { parameters.AddAttackBonusPotion(bonus, turns); }
    void AddDefendBonus(int bonus, int turns) { parameters.AddDefendBonusPotion(bonus, turns); }
    // Eats or drinks the find; the caller takes it out of the bag and destroys it.
    void EatFind(const Find& find);
    void UpdateView();
    // A living Vorlin re-applies its level (after the Tree changed).
    void UpdateLevelParameters();

    // Nothing for a missing record.
    void Setup(const lTroll* saved);
    void SetupPosition(const lTroll& saved);
    void SetupPosition(Sector* sector);
    void Resurrect();
    void ProcessTurn();
    const lTroll& GetSaveStructure();
};
