/*
 * Owns the four Vorlins and passes each game-wide step on to all of them. Initialize has to come
 * first, because methods such as Setup and ProcessTurn use the four pointers without a null test.
 * Setup gives everyone a fresh record and then lays the saved one over it. Both ways back from
 * death, a carried find at the end of a turn and the weekly revival, end in CheckRes, which leaves
 * the living untouched.
 */
#include "units/TrollsManager.h"

#include "engine/log.h"
#include "frame/services/DifficultManager.h"
#include "units/TrollWalker.h"
#include "units/TrollsFactory.h"
#include "village/Village.h"

void TrollsManager::Initialize() {
    BecomeInstance();
    trollDictionary = &TrollDictionary::Shared();
    // The objects must exist before the four calls below reach through their pointers.
    Own();
    finder->Initialize(TrollTypes::FINDER);
    warrior->Initialize(TrollTypes::WARRIOR);
    scout->Initialize(TrollTypes::SCOUT);
    princess->Initialize(TrollTypes::PRINCESS);
    isloaded = true;
}

void TrollsManager::Own() {
    // The four are made together, so `finder` stands for all. A later new game or load keeps the
    // same objects and bag holders, and pointers handed out by GetTroll stay valid.
    if (finder) return;
    finder = std::make_unique<Finder>();
    warrior = std::make_unique<Warrior>();
    scout = std::make_unique<Scout>();
    princess = std::make_unique<Princess>();
    // Carried finds wait under a hidden holder until a bag view takes them.
    eng::GameObject* holders = gameObject()->CreateChild("Bags");
    holders->SetActive(false);
    finder->bagHolder = holders->CreateChild("Finder");
    warrior->bagHolder = holders->CreateChild("Warrior");
    scout->bagHolder = holders->CreateChild("Scout");
    princess->bagHolder = holders->CreateChild("Princess");
}

ITroll* TrollsManager::GetTroll(TrollTypes kind) const {
    switch (kind) {
        case TrollTypes::FINDER: return finder.get();
        case TrollTypes::WARRIOR: return warrior.get();
        case TrollTypes::SCOUT: return scout.get();
        case TrollTypes::PRINCESS: return princess.get();
        default: return nullptr;
    }
}

void TrollsManager::SetupBaseTrolls() {
    // The casts give the list a single element type; a braced list of four different pointer types
    // would not compile here.
    for (ITroll* t : {static_cast<ITroll*>(finder.get()), static_cast<ITroll*>(warrior.get()),
                      static_cast<ITroll*>(scout.get()), static_cast<ITroll*>(princess.get())}) {
        const lTroll fresh = TrollsFactory::CreateNewTroll(t->trollType);
        t->Setup(&fresh);
    }
}

void TrollsManager::Setup(const lTrolls& trolls) {
    SetupBaseTrolls();
    finder->Setup(trolls.finder ? &*trolls.finder : nullptr);
    warrior->Setup(trolls.warrior ? &*trolls.warrior : nullptr);
    scout->Setup(trolls.scout ? &*trolls.scout : nullptr);
    princess->Setup(trolls.princess ? &*trolls.princess : nullptr);
}

std::shared_ptr<lTrolls> TrollsManager::GetSaveStructure() {
    // The same record is refilled and handed out on every call, so a caller who keeps an earlier
    // result sees it change at the next save.
    record_->finder = finder->GetSaveStructure();
    record_->warrior = warrior->GetSaveStructure();
    record_->scout = scout->GetSaveStructure();
    record_->princess = princess->GetSaveStructure();
    return record_;
}

void TrollsManager::SetupPowerBase() {
    finder->SetupPowerBase();
    warrior->SetupPowerBase();
    scout->SetupPowerBase();
    princess->SetupPowerBase();
}

void TrollsManager::ProcessTurn() {
    // Revival takes a loop of its own, ahead of the turn ends, so that a Vorlin brought back here
    // goes through its turn end already revived.
    ITroll* order[] = {finder.get(), warrior.get(), scout.get(), princess.get()};
    for (ITroll* t : order) {
        const bool revives = t->inventory.HasFind(FindKinds::TreeSeed) || t->inventory.HasFind(FindKinds::RebirthRing);
        if (t->parameters.IsDead() && revives) CheckRes(*t);
    }
    for (ITroll* t : order) t->ProcessTurn();
}

void TrollsManager::ProcessResurrection() {
    eng::Log::Debug("the weekly resurrection");
    // This stops the weekly revival alone; a carried seed or ring still works through ProcessTurn.
    if (DifficultManager::Selected().isResurrectWithDelevelingOnly) return;
    CheckRes(*warrior);
    CheckRes(*finder);
    CheckRes(*scout);
    CheckRes(*princess);
}

void TrollsManager::CheckRes(ITroll& troll) {
    // Callers may pass any Vorlin: one that is alive, or was already revived this turn, gets no
    // new level and no extra health.
    if (!troll.parameters.isDead) return;
    troll.walker->ActionAfterDie();
    troll.Resurrect();
    // The house takes its own level again: its Vorlin gets that level and 5 health.
    if (Building* house = troll.GetBuilding()) troll.SetLevel(house->GetLevel());
    // Without a building the level step is skipped, but the 5 health are still given.
    troll.Cure(5);
    troll.UpdateView();
}

void TrollsManager::UpdateLevelParameters() {
    finder->UpdateLevelParameters();
    warrior->UpdateLevelParameters();
    scout->UpdateLevelParameters();
    princess->UpdateLevelParameters();
}

void TrollsManager::UpdateView() {
    finder->UpdateView();
    warrior->UpdateView();
    princess->UpdateView();
    scout->UpdateView();
}

// One reason is enough. A Vorlin with 3 steps left still counts as done when its house is off, and
// having no house counts as off.
bool TrollsManager::IsStepped(const ITroll& t) {
    const Building* house = t.GetBuilding();
    const bool houseOn = house && house->isOn;
    const TrollParameters& p = t.parameters;
    return !houseOn || p.power <= 0 || p.isWeb || p.health <= 0 || p.isFrozen;
}

bool TrollsManager::IsAllVorlinsStepped() const {
    // A dead Vorlin has no health and so counts as stepped, which keeps it from holding up the
    // other three.
    return IsStepped(*finder) && IsStepped(*warrior) && IsStepped(*scout) && IsStepped(*princess);
}
