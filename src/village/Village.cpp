/*
 * Owns the nine buildings and passes the village's day, assaults, redraws and saved state on to
 * them. The constructor makes each building by kind number and then lists it in `kOrder`, the
 * order in which the saved records are written and read back. When loading, SetupBuildings has to
 * come before the market, workshop and garden setups, because each of those checks its record
 * against the building's current level.
 */
#include "village/Village.h"

#include <stdexcept>
#include <string>

#include "engine/log.h"
#include "localisation/LSM.h"
#include "map/WorldManager.h"
#include "save/SaveDamaged.h"
#include "village/VillageBuildings.h"
#include "frame/base/IHud.h"

Village::Village() {
    // The slot here is the kind number, while `buildings` below follows `kOrder`: PRINCESS is
    // byType_[3] but buildings[8]. The two indexes must not be mixed.
    for (size_t i = 0; i < byType_.size(); ++i) byType_[i] = MakeBuilding(*this, static_cast<BuildingTypes>(i));
    for (BuildingTypes t : kOrder) buildings.push_back(&GetBuilding(t));
    // The rooms' records live as long as their rooms; the village lends them to the save.
    marketOffer = GetBuilding(BuildingTypes::MARKET).marketRoom->record;
    workshopInventory = GetBuilding(BuildingTypes::WORKSHOP).workshopRoom->record;
    gardens = GetBuilding(BuildingTypes::FARM).farmRoom->record;
}

Village::~Village() = default;

void Village::Initialize() {
    attackProcessor.Initialize(this);
    for (Building* b : buildings) b->Initialize();
    lSavedBuildings.assign(buildings.size(), lSavedBuilding{});
}

Building& Village::GetBuilding(BuildingTypes type) {
    // The village behind this overload is not const, so the cast back is allowed, and the range
    // check lives in the const overload alone.
    return const_cast<Building&>(static_cast<const Village&>(*this).GetBuilding(type));
}

const Building& Village::GetBuilding(BuildingTypes type) const {
    const int i = static_cast<int>(type);
    // Compared as signed numbers, so -1 is refused here instead of becoming a huge index in the
    // cast to size_t below; 9 is refused as well.
    if (i < 0 || i >= static_cast<int>(byType_.size())) {
        const std::string what = "no building of kind " + std::to_string(i);
        eng::Log::Error(what);
        throw std::out_of_range(what);
    }
    return *byType_[static_cast<size_t>(i)];
}

void Village::SetupBuilding(BuildingTypes type, int level, bool isAttention) {
    Building& b = GetBuilding(type);
    b.Reset();
    b.SetLevel(level);
    b.SetupUpgradeCells();
    b.SwitchAttention(isAttention);
}

void Village::ProcessTurn() {
    // Without a world there is no weekday to ask, so the market keeps its goods, but the farm
    // still gets its day.
    if (WorldManager::Instance && WorldManager::Instance->worldTime.dayOfWeek == 1)
        GetBuilding(BuildingTypes::MARKET).marketRoom->ResetGoods();
    GetBuilding(BuildingTypes::FARM).farmRoom->ProcessTurn();
}

void Village::ProcessEnemyAttack(Enemy* enemy) {
    attackProcessor.ProcessEnemyAttack(enemy);
    // Read after the assault, which has just rewritten the record; the other way round the box
    // would report the previous attack.
    const std::string report = VillageAttackProcessor::GetAttackDescr(attackProcessor.GetAttackResults());
    HudLink::OpenModalDialog(LSM::S(LocalStrings::MESSAGE_AttackOnVillage_h), report, nullptr, false);
}

void Village::UpdateView() {
    for (Building* b : buildings) b->UpdateView();
}

bool Village::IsNews() const {
    for (const Building* b : buildings)
        if (b->IsAttention()) return true;
    return false;
}

bool Village::IsAllUpgraded() const {
    // A building without upgrade rules counts as not fully upgraded.
    for (const Building* b : buildings)
        if (!b->upgrade || !b->upgrade->IsMaxLevel()) return false;
    return true;
}

const std::vector<lSavedBuilding>& Village::GetSaveBuildingsStructure() {
    // The caller gets a reference to this member, so the next call overwrites what an earlier one
    // returned.
    lSavedBuildings.resize(buildings.size());
    for (size_t i = 0; i < buildings.size(); ++i) lSavedBuildings[i] = buildings[i]->GetSaveStructure();
    return lSavedBuildings;
}

void Village::SetupBuildings(const std::vector<lSavedBuilding>& saved) {
    // The length comes first, since the loops below index `buildings` by the saved position.
    if (saved.size() != buildings.size())
        throw SaveDamaged("the saved village holds " + std::to_string(saved.size()) + " buildings, not 9");
    for (size_t i = 0; i < saved.size(); ++i) {
        const Building& b = *buildings[i];
        const std::string subject = "building " + std::to_string(i);
        // Level 0 and the top level itself both pass. The number in the message is the position in
        // the village's order, so "building 8" is the Princess's house, whose kind number is 3.
        if (saved[i].level < 0 || saved[i].level > b.upgrade->GetMaxLevel())
            throw SaveDamaged(subject + " has level " + std::to_string(saved[i].level));
        if (!b.upgrade->IsValidUpgradeState(saved[i].UpgradeState))
            throw SaveDamaged(subject + " has an upgrade state its rules never write");
    }
    for (size_t i = 0; i < saved.size(); ++i) buildings[i]->Setup(saved[i]);
}

void Village::SetupMarketOffer(const std::shared_ptr<lMarketOffer>& saved) {
    Building& building = GetBuilding(BuildingTypes::MARKET);
    BuildingMarketLogic& market = *building.marketRoom;
    if (!saved) return;
    // Checked before Clear, so if the check throws, the current goods are still in place.
    market.CheckSaved(*saved, building.GetLevel());
    market.Clear();
    market.Setup(*saved);
}

void Village::SetupWorkshopInventory(const std::shared_ptr<lWorkshopInventory>& saved) {
    if (!saved) return;
    Building& workshop = GetBuilding(BuildingTypes::WORKSHOP);
    // The level used here is the one the workshop has now, so a saved level must already be
    // applied. A null record leaves the room as it is.
    workshop.workshopRoom->CheckSaved(*saved, workshop.GetLevel());
    workshop.workshopRoom->Setup(*saved);
}

void Village::SetupGardens(const std::shared_ptr<lGardens>& saved) {
    if (!saved) return;
    Building& farm = GetBuilding(BuildingTypes::FARM);
    farm.farmRoom->CheckSaved(*saved, farm.GetLevel());
    farm.farmRoom->Setup(*saved);
}
