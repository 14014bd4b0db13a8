/*
 * Ties the parts of one Vorlin together and drives its life from start-up and loading through
 * turns, eating and resurrection to saving. Stats flow from the kind's settings row: SetLevel
 * stores the level, then the set-up steps read the row at that level and fill the parameters and
 * base actions. Loading and resurrection both set the level first, then lay a record's values over
 * it and place the walker. The kind must therefore be right before a level is set.
 */
#include "units/ITroll.h"

#include <algorithm>

#include "frame/services/SoundManager.h"
#include "items/Find.h"
#include "map/MapManager.h"
#include "map/Sector.h"
#include "map/WeatherManager.h"
#include "map/WorldManager.h"
#include "units/ActionDictionary.h"
#include "units/TrollDictionary.h"
#include "units/TrollWalker.h"
#include "units/TrollsFactory.h"

namespace {
// Resurrection leaves the steps at 0 until the next end of turn.
constexpr int kTurnSteps = 5;

// Kinds without a case of their own, the Finder among them, live in the FINDERS house.
BuildingTypes HouseOf(TrollTypes kind) {
    switch (kind) {
        case TrollTypes::WARRIOR: return BuildingTypes::BARRACKS;
        case TrollTypes::SCOUT: return BuildingTypes::SCOUTS;
        case TrollTypes::PRINCESS: return BuildingTypes::PRINCESS;
        default: return BuildingTypes::FINDERS;
    }
}
}  // namespace

ITroll::ITroll(TrollTypes type) : trollType(type), walker(std::make_unique<TrollWalker>(*this)) {
    // As made, a Vorlin stands ready with its kind's level-0 stats and an empty bag.
    inventory.troll = this;
    inventory.finds.resize(static_cast<size_t>(GetInvSize()));
    parameters.Initialize(this);
    actions.Initialize(this);
    // Comes after `actions.Initialize`, which empties the lists that this call fills. Virtual
    // calls made from a constructor reach the versions of this class, not the overrides of a
    // derived kind.
    SetLevel(0);
    parameters.health = parameters.healthMax;
    parameters.CalcMood();
}

ITroll::~ITroll() = default;

void ITroll::Initialize(TrollTypes kind) {
    trollType = kind;
    inventory.Initialize(this);
    parameters.Initialize(this);
    messageProcessor.Initialize();
    walker->Initialize(*this);
    walker->UpdateView();
    // Both action lists are empty after this; the base actions return with the next SetLevel or
    // UpdateBaseParameters.
    actions.Initialize(this);
}

const sTrollSettings& ITroll::GetSettings() const { return TrollDictionary::Shared().GetTrollSettings(trollType); }

Building* ITroll::GetBuilding() const {
    return WorldManager::Instance ? &WorldManager::Instance->village.GetBuilding(HouseOf(trollType)) : nullptr;
}

void ITroll::SetupHealthBase() { parameters.SetHealthBase(GetSettings().GetHealth(parameters.level)); }

void ITroll::SetupAttackBase() { parameters.SetAttackBase(GetSettings().GetAttack(parameters.level)); }

void ITroll::SetupDefendBase() { parameters.SetDefendBase(GetSettings().GetDefence(parameters.level)); }

// The weather counts as 0 before its manager exists. A level power of 5 with a step bonus of 1, a
// class bonus of 0 and 2 from the weather gives 7 + 1 = 8.
void ITroll::SetupPowerBase() {
    const int weather = WeatherManager::Instance ? WeatherManager::Instance->GetStepBuff() : 0;
    parameters.SetupPowerBase(GetSettings().GetPower(parameters.level) + modsAndBonuses.stepBonus +
                              GetStepClassBonus() + weather);
}

bool ITroll::IsWebRunner() const { return inventory.HasFind(FindKinds::WinterSpiderCoat); }

void ITroll::SetupBaseActions() {
    // Cleared first, since this runs again after bag and level changes and would otherwise list
    // the same action twice.
    actions.ClearBaseActions();
    for (ActionTypes a : GetSettings().actions) {
        const sAction& row = ActionDictionary::Row(a);
        // Actions that need a find are left to the instrument list. The minimum is inclusive: an
        // action of level 2 is had at level 2.
        if (!row.IsNeedInstrument() && parameters.level >= row.minLevel) actions.AddBaseAction(a);
    }
}

int ITroll::GetInvAvSize() const { return Settings::trollInvPlace; }

void ITroll::SetLevel(int level) {
    // The level is stored before the set-up steps, because they read it back from the parameters.
    parameters.SetLevel(level);
    UpdateBaseParameters();
    UpdateData();
}

void ITroll::UpdateBaseParameters() {
    SetupAttackBase();
    SetupDefendBase();
    SetupHealthBase();
    SetupPowerBase();
    SetupBaseActions();
}

// A find may have both an eat and a potion part, and both then work. A potion of attack 3 and
// defence 0 adds only the attack bonus, for 7 turns. The mood is worked out after the effects, so
// that it can reflect them.
void ITroll::EatFind(const Find& find) {
    PlaySound(Sounds::TrollEat);
    if (find.eat) {
        const sFindEat& eat = *find.eat->structure;
        parameters.IncreasePower(eat.power);
        Cure(eat.health);
        if (eat.isAntidote) parameters.Antidote();
    }
    if (find.potion) {
        const sFindPotion& potion = *find.potion->structure;
        if (potion.attack > 0) AddAttackBonus(potion.attack, ITroll::kPotionTurns);
        if (potion.defend > 0) AddDefendBonus(potion.defend, ITroll::kPotionTurns);
    }
    CalcMood();
    UpdateView();
    messageProcessor.Add(MessageTypes::GOOD);
}

void ITroll::UpdateView() { walker->UpdateView(); }

void ITroll::UpdateLevelParameters() {
    // The dead are skipped, so a change of the Tree does not touch their stats.
    if (!parameters.IsDead()) SetLevel(parameters.level);
}

// The order matters: the kind picks the settings row that SetLevel reads, and SetupPosition needs
// the restored `isDead` to choose the sector.
void ITroll::Setup(const lTroll* saved) {
    if (!saved) return;
    trollType = static_cast<TrollTypes>(saved->trollType);
    SetLevel(saved->level);
    inventory.Setup(saved->inventory);
    parameters.Setup(*saved);
    SetupPosition(*saved);
    modsAndBonuses.SetupBaseBonuses(GetSettings().mapEventBonuses);
    isAttention = saved->isAttention;
}

void ITroll::SetupPosition(const lTroll& saved) {
    // Stays null while there is no map; the walker then leaves its old sector and stands on none.
    Sector* s = nullptr;
    // A dead Vorlin lies in the village, as its death moves it there, even when the game was saved
    // before its death check ran where it fell.
    if (MapManager::Instance && MapManager::Instance->sectorsStructure)
        s = parameters.isDead ? MapManager::Instance->sectorsStructure->GetCentralSector()
                              : MapManager::Instance->sectorsStructure->GetSector(saved.x, saved.y);
    SetupPosition(s);
}

void ITroll::SetupPosition(Sector* sector) {
    walker->SetSector(sector);
    walker->MoveToStartPosition();
    walker->UpdateVisivilityAfterSetup();
}

// Takes stats and place from a newly made record of the same kind, starting at level 0. The
// record's bag is not applied here. Parameters come before the position, which would otherwise
// still see the Vorlin as dead and choose the central sector.
void ITroll::Resurrect() {
    const lTroll fresh = TrollsFactory::CreateNewTroll(trollType);
    SetLevel(0);
    parameters.Setup(fresh);
    parameters.DecreasePower(kTurnSteps);
    SetupPosition(fresh);
    modsAndBonuses.SetupBaseBonuses(GetSettings().mapEventBonuses);
    isAttention = fresh.isAttention;
    walker->Resurrect();
}

void ITroll::ProcessTurn() {
    if (parameters.isDead) return;
    // Moods nobody has seen are dropped before the new turn is worked out, so any added during it
    // stay in the queue.
    messageProcessor.Clear();
    parameters.ProcessTurn();
    inventory.ProcessTurn();
}

// The result refers to the `record` member, so the next call overwrites it; copy it to keep it. A
// Vorlin on no sector is saved with `Settings::radius` for both coordinates.
const lTroll& ITroll::GetSaveStructure() {
    int x = Settings::radius;
    int y = Settings::radius;
    if (Sector* s = walker->GetSector()) {
        x = s->position.x;
        y = s->position.y;
    }
    const TrollParameters& p = parameters;
    // Designated initialisers must follow the order in which the fields are declared, so a new
    // field belongs at its declared place.
    record.Setup({.level = p.level,
                  .health = p.health,
                  .trollName = p.trollName,
                  .trollType = static_cast<int>(trollType),
                  .defendBonusTurns = p.defendBonusTurns,
                  .attackBonusTurns = p.attackBonusTurns,
                  .power = p.power,
                  .isWeb = p.isWeb,
                  .isPoison = p.isPoisoned,
                  .x = x,
                  .y = y,
                  .inventory = inventory.GetSaveStructure(),
                  .attackPotion = p.attackPotion,
                  .defendPotion = p.defendPotion,
                  .isAttention = isAttention,
                  .isFrozen = p.isFrozen});
    return record;
}
