/*
 * Collects the steps an enemy could take. GetTargets hands the sectors around the enemy, then its
 * own, to the virtual AddTarget, which appends what that sort of enemy may do there. The sorts
 * differ in AddTarget and in overridden queries such as HasOpponent; the shared helpers call these
 * virtually, so one override also changes the rules built on it. GetRandomStep is a separate path
 * that draws among the adjacent sectors and does not go through AddTarget.
 */
#include "enemies/EnemyTargetFinderStrategy.h"

#include "engine/engine.h"
#include "enemies/Enemy.h"
#include "frame/base/IVillageLevels.h"
#include "map/IWalkPlace.h"
#include "map/MapManager.h"
#include "map/Sector.h"
#include "units/ITroll.h"

namespace {
// At this wall level destroyers under the default rule leave the village alone.
constexpr int kWallLevelStoppingDestroyers = 4;
constexpr int kRandomStepRoll = 100;

const SectorsStructure* Structure() {
    return MapManager::Instance ? MapManager::Instance->sectorsStructure : nullptr;
}

int WallLevel() { return VillageLevels::Of(BuildingTypes::WALL); }
}  // namespace

// Without a map the list is empty, yet GetTargets still asks AddTarget about the enemy's own
// sector.
std::vector<Sector*> IEnemyTargetFinderStrategy::Around(const Sector& sector, int radius) {
    const SectorsStructure* map = Structure();
    return map ? map->GetNeighbours(sector, radius) : std::vector<Sector*>{};
}

bool IEnemyTargetFinderStrategy::IsBusy(const Sector& sector, const Enemy& enemy) {
    return sector.walkPlace->IsBusyForWalker(enemy.walker);
}

bool IEnemyTargetFinderStrategy::IsVorlinWithCoat(const Sector& sector) {
    const ITroll* t = sector.walkPlace->GetTroll();
    return t && t->inventory.HasFind(FindKinds::WinterSpiderCoat);
}

EnemyTargets IEnemyTargetFinderStrategy::GetTargets(Enemy& enemy, int radius) {
    EnemyTargets targets;
    Sector* own = enemy.walker.GetSector();
    // An enemy standing on no sector gets an empty list, so AddTarget is not reached for it from
    // here.
    if (!own) return targets;
    for (Sector* s : Around(*own, radius)) AddTarget(targets, *s, enemy);
    AddTarget(targets, *own, enemy);
    return targets;
}

void IEnemyTargetFinderStrategy::AddTarget(EnemyTargets&, Sector&, Enemy&) {}

EnemyTargetPtr IEnemyTargetFinderStrategy::GetRandomStep(Enemy& enemy) {
    const Sector* own = enemy.walker.GetSector();
    const SectorsStructure* map = Structure();
    if (!own || !map) return nullptr;
    Sector* best = nullptr;
    // Below the lowest possible draw, so a neighbour that rolls 0 can still be chosen.
    int bestRoll = -1;
    for (Sector* s : map->GetNeighbours(*own)) {
        if (s->walkPlace->walker.get() || s->surface.surfaceType == SurfaceTypes::Village) continue;
        if (!enemy.properties.CanMove(*s)) continue;
        // Each neighbour that passes both tests gets its own draw, and the highest wins: rolls of
        // 40, 73 and 73 pick the second sector. The number of draws taken from the game's random
        // source therefore depends on how many neighbours are open.
        const int roll = eng::Engine::Current().gameRandom().Range(0, kRandomStepRoll);
        // Strictly higher: the first of equal draws keeps the place.
        if (roll > bestRoll) {
            best = s;
            bestRoll = roll;
        }
    }
    if (!best) return nullptr;
    return std::make_unique<EnemyTargetSector>(best, enemy);
}

// A storm closes a sector even when the enemy's own properties would let it enter.
bool IEnemyTargetFinderStrategy::CanMove(const Enemy& enemy, const Sector& sector) const {
    return enemy.properties.CanMove(sector) && !sector.storm.isStorm;
}

bool IEnemyTargetFinderStrategy::HasOpponent(const Sector& sector, const Enemy& enemy) const {
    return IsBusy(sector, enemy) && sector.walkPlace->HasOpponentForWalker(enemy.walker);
}

bool IEnemyTargetFinderStrategy::HasVillage(const Sector& sector, const Enemy&) const {
    return sector.surface.surfaceType == SurfaceTypes::Village;
}

// Asks the walk place directly and not the virtual HasOpponent, so a strategy that narrows its
// opponents does not turn the ones it spares into friends.
bool IEnemyTargetFinderStrategy::HasFriend(const Sector& sector, const Enemy& enemy) const {
    return IsBusy(sector, enemy) && !sector.walkPlace->HasOpponentForWalker(enemy.walker);
}

bool IEnemyTargetFinderStrategy::IsMySector(const Sector& sector, const Enemy& enemy) const {
    return enemy.walker.GetSector() == &sector;
}

bool IEnemyTargetFinderStrategy::IsEmptySector(const Sector& sector, const Enemy& enemy) const {
    return !HasOpponent(sector, enemy) && !HasVillage(sector, enemy) && !HasFriend(sector, enemy) &&
           CanMove(enemy, sector);
}

// The busy test keeps a find under another walker from being offered as food.
bool IEnemyTargetFinderStrategy::HasEatableResource(const Sector& sector, const Enemy& enemy) const {
    return !sector.resource.IsEmtpy() && !IsBusy(sector, enemy) && enemy.properties.IsEat(sector.resource.findKind);
}

// A fight comes before food: a sector yields the troll target or the resource target, not both.
void IEnemyTargetFinderStrategy::AddOpponentOrFood(EnemyTargets& targets, Sector& sector, Enemy& enemy) const {
    if (HasOpponent(sector, enemy)) targets.push_back(std::make_unique<EnemyTargetTroll>(&sector, enemy));
    else if (!IsBusy(sector, enemy) && HasEatableResource(sector, enemy))
        targets.push_back(std::make_unique<EnemyTargetResource>(&sector));
}

// With the wall at level 3 a destroyer still gets the village; at level 4 this fails and AddTarget
// goes on to its opponent and food tests for the same sector.
bool TargetFinderEnemy::HasVillageForDestroy(const Sector& sector, const Enemy& enemy) {
    return sector.surface.surfaceType == SurfaceTypes::Village && enemy.properties.isDestroyer &&
           WallLevel() < kWallLevelStoppingDestroyers;
}

void TargetFinderEnemy::AddTarget(EnemyTargets& targets, Sector& sector, Enemy& enemy) {
    // Entry is tested before everything else, so an opponent on a sector the enemy cannot enter,
    // or under a storm, is not a target either.
    if (!CanMove(enemy, sector) || HasFriend(sector, enemy)) return;
    if (HasVillageForDestroy(sector, enemy)) targets.push_back(std::make_unique<EnemyTargetVillage>(&sector));
    else if (HasOpponent(sector, enemy)) targets.push_back(std::make_unique<EnemyTargetTroll>(&sector, enemy));
    else if (HasEatableResource(sector, enemy)) targets.push_back(std::make_unique<EnemyTargetResource>(&sector));
}

// A Vorlin with the coat is neither opponent nor friend to a spinner. In AddTarget such a sector
// passes the friend test, fails this one, and then gives no food because it is busy, so it adds
// nothing.
bool TargetFinderSpider::HasOpponent(const Sector& sector, const Enemy& enemy) const {
    return IEnemyTargetFinderStrategy::HasOpponent(sector, enemy) && !IsVorlinWithCoat(sector);
}

void TargetFinderSpider::AddTarget(EnemyTargets& targets, Sector& sector, Enemy& enemy) {
    if (!CanMove(enemy, sector) || HasFriend(sector, enemy)) return;
    // The wall level is not asked here. A spinner that is no destroyer falls through to the
    // opponent and food rule, even on a village sector.
    if (HasVillage(sector, enemy) && enemy.properties.isDestroyer)
        targets.push_back(std::make_unique<EnemyTargetVillage>(&sector));
    else AddOpponentOrFood(targets, sector, enemy);
}

void TargetFinderSlave::AddTarget(EnemyTargets& targets, Sector& sector, Enemy& enemy) {
    // The village is refused before the opponent test, so an opponent standing there is no target
    // for a pet.
    if (!CanMove(enemy, sector) || HasFriend(sector, enemy) || HasVillage(sector, enemy)) return;
    if (HasOpponent(sector, enemy)) targets.push_back(std::make_unique<EnemyTargetTroll>(&sector, enemy));
}

// Reads the troll straight from the place without the busy query, hence its own test for a dead
// one.
bool TargetFinderLair::IsVorlinToStrike(const Sector& sector) {
    const ITroll* t = sector.walkPlace->GetTroll();
    return t && !t->parameters.IsDead() && !t->inventory.HasFind(FindKinds::WinterSpiderCoat);
}

bool TargetFinderLair::IsOppNear(const Enemy& enemy) {
    const Sector* own = enemy.walker.GetSector();
    const SectorsStructure* map = Structure();
    if (!own || !map) return false;
    // Looks at the adjacent ring only, whatever radius GetTargets was given.
    for (Sector* s : map->GetNeighbours(*own))
        if (IsVorlinToStrike(*s)) return true;
    return false;
}

void TargetFinderLair::AddTarget(EnemyTargets& targets, Sector& sector, Enemy& enemy) {
    Sector* own = enemy.walker.GetSector();
    if (!own) return;
    const int power = enemy.properties.power;
    // Runs once per sector handed in, so with 6 sectors around, a lair with nobody near gets 7
    // skip targets, all on its own sector.
    if (!IsOppNear(enemy)) targets.push_back(std::make_unique<EnemyTargetSkip>(own));
    else if (power == 1) {
        // The last point of power goes to a blow at the sector where the Vorlin stands; the other
        // sectors add nothing.
        if (IsVorlinToStrike(sector)) targets.push_back(std::make_unique<EnemyTargetTroll>(&sector, enemy));
    } else if (power == 2) {
        // The test for its own sector keeps this to one child target per search. With no creator,
        // or one that refuses, the list stays empty at power 2, as it does for any power other
        // than 1 or 2 while a Vorlin is near.
        if (&sector == own && enemy.childsCreator && enemy.childsCreator->IsAllowedEnemyGeneration())
            targets.push_back(std::make_unique<EnemyTargetCreateChild>(own));
    }
}

// A lair must not wander, so the random step becomes a skip in place; only a lair on no sector
// gets nothing.
EnemyTargetPtr TargetFinderLair::GetRandomStep(Enemy& enemy) {
    Sector* own = enemy.walker.GetSector();
    if (!own) return nullptr;
    return std::make_unique<EnemyTargetSkip>(own);
}
