/*
 * Grows and changes the find on a sector. The level's table for the surface is copied in, and each
 * turn either tries to fill an empty sector or may replace the find lying there. Both ways end in
 * the same weighted draw, which looks over the whole map to favour kinds not yet present.
 */
#include "map/SectorResourceSpawn.h"

#include "frame/base/ICurrentLevel.h"
#include "engine/engine.h"
#include "frame/services/DifficultManager.h"
#include "frame/base/Settings.h"
#include "items/FindsDictionary.h"
#include "items/FindsManager.h"
#include "map/IWalkPlace.h"
#include "map/MapManager.h"
#include "map/Sector.h"

namespace {

eng::Random& GameRandom() { return eng::Engine::Current().gameRandom(); }

float ResourceFactor() { return DifficultManager::Selected().kResourceProb; }

// Without the item table no kind counts as a quest find.
bool IsQuestFind(FindKinds kind) {
    const FindsManager* finds = FindsManager::Required("FindsManager");
    if (!finds || !finds->dictionary) return false;
    const sFind* record = finds->dictionary->GetSFind(kind);
    return record && record->isQuest;
}

}  // namespace

void SectorResourceSpawn::SetAvailableResources(const FindTable& table) {
    availableResources.clear();
    // Each row is a kind number and a weight. Row order is kept because it sets the order of the
    // random draws and which kind wins a tie.
    for (const auto& row : table) availableResources.emplace_back(static_cast<FindKinds>(row[0]), static_cast<float>(row[1]));
}

void SectorResourceSpawn::UpdateAvResourcesFromCurLevel() {
    // Cleared first, so that a surface without a table does not keep the finds of the previous
    // ground.
    availableResources.clear();
    // Without a level there is nothing to grow.
    const ILevelRules* level = CurrentLevel::Get();
    if (!level) return;
    if (const FindTable* table = level->GetResourcesProbs(sector->surface.surfaceType))
        SetAvailableResources(*table);
}

void SectorResourceSpawn::ProcessTurn() {
    if (!IsFindGenerator()) return;
    if (sector->resource.IsEmtpy()) {
        TryToGenerateFind();
        return;
    }
    // The roll is made whether or not the find may change.
    const bool roll = IsRandomChangeResource();
    if (roll && !sector->walkPlace->walker && IsAvChangeOfFind(sector->resource.findKind))
        sector->resource.SetFindKind(CreateFind());
}

void SectorResourceSpawn::TryToGenerateFind() {
    const int roll = GameRandom().Range(0, 100);
    // The roll is 0 to 99 and equality passes: a probability of 5 with a factor of 2 succeeds on
    // rolls 0 to 10.
    if (findProb * ResourceFactor() >= static_cast<float>(roll)) sector->resource.SetFindKind(CreateFind());
}

// The draw is made before the old find is replaced, so the kind lying here counts as present and
// gets no doubled weight.
void SectorResourceSpawn::GenerateFind() { sector->resource.SetFindKind(CreateFind()); }

FindKinds SectorResourceSpawn::CreateFind() const {
    float best = 0;
    FindKinds result = FindKinds::None;
    for (const auto& [kind, weight] : availableResources) {
        // A kind of weight 10 draws up to 10 when it lies somewhere on the map and up to 20 when
        // it does not. The largest draw wins, so a heavier kind is likelier but not certain.
        const float draw = GameRandom().Range(0.1f, GetFindProb(kind, weight));
        if (draw > best) {
            best = draw;
            result = kind;
        }
    }
    return result;
}

bool SectorResourceSpawn::IsOnMap(FindKinds kind) const {
    // Tested first to spare the walk over the map, which CreateFind would otherwise repeat for
    // each row.
    if (sector->resource.findKind == kind) return true;
    // Without the map only this sector is known.
    const MapManager* map = MapManager::Required("MapManager");
    if (!map || !map->sectorsStructure) return false;
    for (const Sector* s : map->sectorsStructure->GetAllSectors())
        if (s->resource.findKind == kind) return true;
    return false;
}

bool SectorResourceSpawn::IsRandomChangeResource() const {
    return GameRandom().Range(0, 100) <= Settings::probOfChangeSectorRes;
}

bool SectorResourceSpawn::IsAvChangeOfFind(FindKinds kind) const {
    if (kind == FindKinds::Boots || kind == FindKinds::Crossbow || kind == FindKinds::Armor) return false;
    return !IsQuestFind(kind);
}
