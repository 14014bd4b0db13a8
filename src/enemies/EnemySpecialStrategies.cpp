/*
 * Decides which sectors are worth a step for the walkers with rules of their own. Each `AddTarget`
 * call judges one candidate sector and appends what it finds to the shared list, with a taste that
 * ranks it where the rule sets one. Nothing is moved or spent here. The flee rule is shared: free
 * peasants and the trader use it at once, the two witches only below their fighting health. The
 * order of the tests matters, since the first one that fits hides those after it.
 */
#include "enemies/EnemySpecialStrategies.h"

#include "enemies/Enemy.h"
#include "map/IWalkPlace.h"
#include "map/Sector.h"
#include "units/ITroll.h"
#include "units/TrollWalker.h"

namespace {
// The stump throws from this far, and comes closer from one ring farther.
constexpr int kThrowRange = 2;
constexpr int kApproachRange = 3;
constexpr int kEscapeTaste = 10;

bool Holds(const std::vector<Sector*>& sectors, const Sector* s) {
    for (const Sector* x : sectors)
        if (x == s) return true;
    return false;
}

bool IsVillage(const Sector& s) { return s.surface.surfaceType == SurfaceTypes::Village; }
}  // namespace

int TargetFinderFlee::GetWalkersCounts(const Sector& sector, const Enemy& enemy) {
    int count = 0;
    for (const Sector* s : Around(sector, radius))
        if (IsBusy(*s, enemy)) ++count;
    return count;
}

void TargetFinderFlee::EstimateTarget(EnemyTargets& targets, Sector& sector, Enemy& enemy) const {
    if (!CanMove(enemy, sector) || HasFriend(sector, enemy) || HasOpponent(sector, enemy) || HasVillage(sector, enemy) ||
        IsMySector(sector, enemy))
        return;
    auto target = std::make_unique<EnemyTargetSector>(&sector, enemy);
    // Three busy sectors around the candidate give 20 - 3 = 17, so an empty neighbourhood ranks
    // highest. The enemy's own sector was ruled out above, so this rule never proposes staying
    // put.
    target->SetTaste(maxTaste - GetWalkersCounts(sector, enemy));
    targets.push_back(std::move(target));
}

void TargetFinderPeasant::AddTarget(EnemyTargets& targets, Sector& sector, Enemy& enemy) {
    if (enemy.properties.isSlave) AddTargetForSlave(targets, sector, enemy);
    else EstimateTarget(targets, sector, enemy);
}

void TargetFinderPeasant::AddTargetForSlave(EnemyTargets& targets, Sector& sector, Enemy& peasant) const {
    if (!CanMove(peasant, sector)) return;
    const ITroll* master = peasant.properties.GetMaster();
    // Without a master both pointers are null. `standsOn` therefore also asks for a non-null
    // walker; otherwise every empty slot would match and pass for the master's sector.
    const IMapWalker* masterWalker = master ? master->walker.get() : nullptr;
    const Sector* masterSector = masterWalker ? masterWalker->GetSector() : nullptr;
    Sector* own = peasant.walker.GetSector();
    // The village records nobody in its slot: a master there is seen only by the home rule.
    auto standsOn = [&](const Sector& s) { return s.walkPlace->walker.get() == masterWalker && masterWalker; };
    bool isMasterNear = false;
    if (own)
        for (const Sector* n : Around(*own, 1))
            if (standsOn(*n)) isMasterNear = true;
    // The answer is about the peasant's own sector, whatever the candidate, so several candidates
    // can each add the same skip. Candidates at position radius 1 are let through to the rules
    // below.
    if (isMasterNear && sector.position.radius != 1) {
        auto stay = std::make_unique<EnemyTargetSkip>(own);
        stay->SetTaste(2);
        targets.push_back(std::move(stay));
    } else if (standsOn(sector)) {
        // Tastes rank the three outcomes: following is 1, staying beside the master 2, and going
        // home 3.
        auto follow = std::make_unique<EnemyTargetSector>(&sector, peasant);
        follow->SetTaste(1);
        targets.push_back(std::move(follow));
    } else if (HasFriend(sector, peasant)) {
        return;
    } else if (IsVillage(sector) && masterSector && IsVillage(*masterSector)) {
        // A master in the village is in no slot, so neither rule above can see it there; its own
        // record of its sector is compared instead.
        auto home = std::make_unique<EnemyTargetSector>(&sector, peasant);
        home->SetTaste(3);
        targets.push_back(std::move(home));
    }
}

// Every Vorlin is a threat, and so is an enemy that is not a slave; a tamed one is not, nor are
// walkers of other types such as traders or peasants.
bool TargetFinderStump::IsThreat(const IMapWalker& w) {
    if (w.walkerType == WalkerTypes::Troll) return true;
    if (w.walkerType != WalkerTypes::Enemy) return false;
    const auto* e = dynamic_cast<const EnemyWalker*>(&w);
    return e && e->enemy && !e->enemy->properties.isSlave;
}

int TargetFinderStump::ThreatsAround(const Sector& sector, int rings) {
    int count = 0;
    for (const Sector* s : Around(sector, rings))
        if (const IMapWalker* w = s->walkPlace->walker.get(); w && IsThreat(*w)) ++count;
    return count;
}

void TargetFinderStump::AddTarget(EnemyTargets& targets, Sector& sector, Enemy& stump) {
    if (!CanMove(stump, sector) || HasFriend(sector, stump)) return;
    const Sector* own = stump.walker.GetSector();
    const int power = stump.properties.power;
    const bool opponent = HasOpponent(sector, stump);
    if (opponent && Holds(Around(sector, kThrowRange), own)) {
        // Throwing is most wanted at three step points and loses weight as they run out. With none
        // left the call ends here, so an opponent in range adds nothing.
        const int taste = power == 3 ? 10 : power == 2 ? 4 : power == 1 ? 1 : 0;
        if (taste == 0) return;
        auto toss = std::make_unique<EnemyTargetTrollRange>(&sector);
        toss->SetTaste(taste);
        targets.push_back(std::move(toss));
    } else if (power == 3 && opponent && Holds(Around(sector, kApproachRange), own)) {
        // Opponents within two rings were handled above, so this is one exactly a ring too far.
        // Its taste of 2 stays below the 10 of a throw at the same power, so another opponent
        // already in range comes first.
        auto closer = std::make_unique<EnemyTargetSector>(&sector, stump);
        closer->SetTaste(2);
        targets.push_back(std::move(closer));
    } else if (!sector.walkPlace->walker.get() && !IsVillage(sector) && power == 1 && own) {
        bool threatNear = false;
        // The danger is looked for around the stump, not around the candidate: with no threat
        // beside it, no candidate becomes an escape.
        for (const Sector* n : Around(*own, 1))
            if (const IMapWalker* w = n->walkPlace->walker.get(); w && IsThreat(*w)) threatNear = true;
        if (!threatNear) return;
        auto escape = std::make_unique<EnemyTargetSector>(&sector, stump);
        // Three threats within two rings of the candidate give 10 - 3 = 7, still above the 1 of a
        // throw with the last step point.
        escape->SetTaste(kEscapeTaste - ThreatsAround(sector, kThrowRange));
        targets.push_back(std::move(escape));
    }
}

void TargetFinderTrader::AddTarget(EnemyTargets& targets, Sector& sector, Enemy& enemy) {
    EstimateTarget(targets, sector, enemy);
}

bool TargetFinderWinterella::HasOpponent(const Sector& sector, const Enemy& enemy) const {
    return IEnemyTargetFinderStrategy::HasOpponent(sector, enemy);
}

void TargetFinderWinterella::AddTarget(EnemyTargets& targets, Sector& sector, Enemy& enemy) {
    // The limit itself still fights: at 30 health she looks for opponents, at 29 she only looks
    // for a quiet sector.
    if (enemy.properties.health >= kHealthToFight) AddTargetNormal(targets, sector, enemy);
    else EstimateTarget(targets, sector, enemy);
}

void TargetFinderWinterella::AddTargetNormal(EnemyTargets& targets, Sector& sector, Enemy& enemy) const {
    if (!CanMove(enemy, sector) || HasFriend(sector, enemy)) return;
    // The village is a target of its own only for a destroyer; for others the sector goes through
    // the ordinary search for opponents and food.
    if (HasVillage(sector, enemy) && enemy.properties.isDestroyer)
        targets.push_back(std::make_unique<EnemyTargetVillage>(&sector));
    else AddOpponentOrFood(targets, sector, enemy);
}

bool TargetFinderWinterellaDead::HasOpponent(const Sector& sector, const Enemy& enemy) const {
    return IEnemyTargetFinderStrategy::HasOpponent(sector, enemy);
}

bool TargetFinderWinterellaDead::IsSectorForChange(const Sector& sector, const Enemy& enemy) {
    if (!enemy.properties.CanChangeSector()) return false;
    // Her own sector may be changed under her, but not one where somebody else stands. Because of
    // this, an occupied sector falls through in `AddTargetNormal` to the search for opponents.
    if (sector.walkPlace->walker.get() && enemy.walker.GetSector() != &sector) return false;
    switch (sector.surface.surfaceType) {
        // Snow of any of these kinds needs no change, and the village and quest sectors are kept
        // as they are.
        case SurfaceTypes::Snow:
        case SurfaceTypes::SnowAfterCataclysm:
        case SurfaceTypes::SnowFire:
        case SurfaceTypes::Village:
        case SurfaceTypes::QuestHole:
        case SurfaceTypes::QuestCave:
        case SurfaceTypes::QuestAcademy:
            return false;
        default:
            return true;
    }
}

void TargetFinderWinterellaDead::AddTarget(EnemyTargets& targets, Sector& sector, Enemy& enemy) {
    Sector* own = enemy.walker.GetSector();
    // Tested before health, so even a hurt witch doesn't flee during the change. All candidates
    // but her own sector are dropped, which leaves the skip as the only target from this strategy.
    if (own && own->changeSurfaceProcessor.isChanging) {
        if (&sector == own) targets.push_back(std::make_unique<EnemyTargetSkip>(own));
        return;
    }
    if (enemy.properties.health >= TargetFinderWinterella::kHealthToFight) AddTargetNormal(targets, sector, enemy);
    else EstimateTarget(targets, sector, enemy);
}

void TargetFinderWinterellaDead::AddTargetNormal(EnemyTargets& targets, Sector& sector, Enemy& enemy) const {
    if (!CanMove(enemy, sector) || HasFriend(sector, enemy)) return;
    // The order sets the priority: village, then land to change, then opponents and food. While
    // the change delay runs, the middle test fails and she fights like the other witch.
    if (HasVillage(sector, enemy) && enemy.properties.isDestroyer)
        targets.push_back(std::make_unique<EnemyTargetVillage>(&sector));
    else if (IsSectorForChange(sector, enemy)) targets.push_back(std::make_unique<EnemyTargetChangeTroll>(&sector));
    else AddOpponentOrFood(targets, sector, enemy);
}
