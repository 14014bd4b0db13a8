/*
 * Sets who may fight the special figures and what a peasant's arrival at the village does.
 * MakeEnemyWalker picks the walker class by kind, and that class fixes the walker type which the
 * opponent tests of the other walkers then read.
 */
#include "enemies/SpecialWalkers.h"

#include "enemies/Enemy.h"
#include "map/Sector.h"
#include "units/actions/ActionWorld.h"

namespace {
// A peasant's health is 1: reaching the village ends it.
constexpr int kVillageHurt = 3;

bool IsAtVillage(const IMapWalker& w) {
    const Sector* s = w.GetSector();
    return s && s->surface.surfaceType == SurfaceTypes::Village;
}
}  // namespace

bool PeasantWalker::IsOpponentForWalker(const IMapWalker& walker) const {
    if (enemy->properties.IsDead()) return false;
    // Tested by type, because EnemyOf gives none for a walker of the witch's type.
    if (walker.walkerType == WalkerTypes::Winterella) return true;
    const Enemy* other = EnemyOf(walker);
    return other && !other->properties.isSlave;
}

void PeasantWalker::CheckFinishGoToSector() {
    // A dead peasant is turned away here, so it neither loses health nor reports an arrival.
    if (!IsAtVillage(*this) || !IsAlive()) return;
    enemy->properties.Hurt(kVillageHurt);
    ActionWorld::Report(LevelTargetActions::PeasantCameToVillage);
}

// Asks only about the place, so it holds for a peasant that CheckFinishGoToSector has just hurt.
bool PeasantWalker::IsNeedToDestroyAfterFinishGoToSector() const { return IsAtVillage(*this); }

bool WinterellaWalker::IsOpponentForWalker(const IMapWalker& walker) const {
    if (enemy->properties.IsDead()) return false;
    if (walker.walkerType == WalkerTypes::Troll || IsPeasant(walker.walkerType)) return true;
    // Among walkers of type Enemy only pets count; free ones leave her alone.
    const Enemy* other = EnemyOf(walker);
    return other && other->properties.isSlave;
}

std::unique_ptr<EnemyWalker> MakeEnemyWalker(EnemyKinds kind) {
    switch (kind) {
        case EnemyKinds::PeasantMale: return std::make_unique<PeasantMaleWalker>();
        case EnemyKinds::PeasantFemale: return std::make_unique<PeasantFemaleWalker>();
        case EnemyKinds::Trader: return std::make_unique<TraderWalker>();
        case EnemyKinds::Winterella:
        // Both witch kinds share one walker class, so walkerType cannot tell them apart; the kind
        // must.
        case EnemyKinds::WinterellaDead: return std::make_unique<WinterellaWalker>();
        case EnemyKinds::WizardEvil: return std::make_unique<EvilWizardWalker>();
        default: return std::make_unique<EnemyWalker>(WalkerTypes::Enemy);
    }
}
