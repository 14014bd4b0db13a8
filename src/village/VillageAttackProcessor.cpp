/*
 * Carries out an assault and keeps its outcome in one record, which the next assault overwrites.
 * The buildings are chosen first, then each is noted and lowered, and the report text is built
 * from that record afterwards. Initialize has to run before any of this, because the choice
 * reaches the buildings through the village kept there.
 */
#include "village/VillageAttackProcessor.h"

#include "engine/engine.h"
#include "localisation/LSM.h"
#include "village/Building.h"
#include "village/Village.h"

void VillageAttackProcessor::Initialize(Village* owner) {
    village = owner;
    result = AttackResult{};
}

void VillageAttackProcessor::ProcessEnemyAttack(Enemy* enemy) {
    const std::vector<Building*> chosen = ChoseBuildingsForDestroy();
    result.destroyedBuildings.clear();
    for (Building* b : chosen) {
        result.destroyedBuildings.push_back(b);
        b->Downgrade();
    }
    result.enemy = enemy;
}

std::string VillageAttackProcessor::GetAttackDescr(const AttackResult& result) {
    if (result.destroyedBuildings.empty()) return LSM::S(LocalStrings::MESSAGE_AttackVillageNoBuildingForCrush);
    // The key's text ends with its own separator.
    return LSM::S(LocalStrings::MESSAGE_AttackVillageBuildingCrushed) + result.destroyedBuildings.front()->GetName();
}

std::vector<Building*> VillageAttackProcessor::ChoseBuildingsForDestroy() const {
    Building& wall = village->GetBuilding(BuildingTypes::WALL);
    if (wall.level > 0) return {&wall};
    // The wall is at 0 when this is reached, so the candidates' level test leaves it out as well.
    return GetRandomBuildingsForDestroy(GetAvBuildingsForDestroy());
}

std::vector<Building*> VillageAttackProcessor::GetAvBuildingsForDestroy() const {
    std::vector<Building*> candidates;
    for (Building* b : village->buildings)
        if (b->level > 0 && b->buildingType != BuildingTypes::TREE && b->buildingType != BuildingTypes::PRINCESS)
            candidates.push_back(b);
    return candidates;
}

std::vector<Building*> VillageAttackProcessor::GetRandomBuildingsForDestroy(const std::vector<Building*>& candidates) {
    if (candidates.empty()) return {};
    // The size is passed as the upper bound, so the index below relies on Range leaving that bound
    // out: three candidates give 0, 1 or 2. The empty list has returned already, as it would have
    // no valid index.
    const int r = eng::Engine::Current().gameRandom().Range(0, static_cast<int>(candidates.size()));
    return {candidates[static_cast<size_t>(r)]};
}
