/*
 * Picks one step and runs it on the processor, which asks again through ContinueTurn until the
 * power is spent. Targets are collected, given their ways, sorted, and the first reachable one
 * wins.
 */
#include "enemies/EnemyAI.h"

#include <algorithm>
#include <limits>

#include "engine/engine.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyActionsProcessor.h"

void EnemyAI::SelectNextStep() {
    if (enemy->properties.power <= 0) {
        processor->FinishTurn();
        return;
    }
    EnemyTargetPtr step = ChoseTarget();
    // A random step is run without the IsReachable test.
    if (!step) step = targetFinder.GetRandomStep(*enemy);
    if (step) step->Do(*processor);
    else processor->FinishTurn();
}

EnemyTargetPtr EnemyAI::ChoseTarget() {
    EnemyTargets targets = targetFinder.GetTargets(*enemy, enemy->properties.AIRadius);
    FindWaysToTargets(targets);
    SortTargets(targets);
    for (EnemyTargetPtr& t : targets)
        if (t->IsReachable(*enemy)) return std::move(t);
    return nullptr;
}

void EnemyAI::FindWaysToTargets(EnemyTargets& targets) {
    if (targets.empty()) return;
    // No search changes the map: one fill serves the whole list.
    mapView.FillByCurrentMap();
    for (EnemyTargetPtr& t : targets) pathFinder.FindWay(*t);
}

void EnemyAI::SortTargets(EnemyTargets& targets) {
    eng::Random& random = eng::Engine::Current().gameRandom();
    // Keys are drawn before the sort, because a key that changed between comparisons would break
    // the strict order std::sort requires.
    for (EnemyTargetPtr& t : targets)
        t->tieKey = static_cast<uint32_t>(random.Range(0, std::numeric_limits<int>::max()));
    std::sort(targets.begin(), targets.end(),
              [](const EnemyTargetPtr& a, const EnemyTargetPtr& b) { return a->CompareTo(*b); });
}
