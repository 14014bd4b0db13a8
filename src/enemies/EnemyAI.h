#pragma once
// One enemy's choice of its next step: the best reachable candidate of its strategy, else the
// strategy's random step, else the end of its turn.
#include "enemies/EnemyMapView.h"
#include "enemies/EnemyPathFinder.h"
#include "enemies/EnemyTargetFinder.h"

class EnemyActionsProcessor;

class EnemyAI {
public:
    EnemyAI(Enemy& owner, EnemyActionsProcessor& actions)
        : enemy(&owner), processor(&actions), mapView(owner), pathFinder(owner, mapView) {}

    Enemy* enemy;
    EnemyActionsProcessor* processor;
    EnemyMapView mapView;
    EnemyPathFinder pathFinder;
    EnemyTargetFinder targetFinder;

    // Runs one step, or ends the turn when the steps are spent or nothing is left to do.
    void SelectNextStep();
    // The first reachable target in the order of targets; none when no target is reachable.
    EnemyTargetPtr ChoseTarget();
    // Sets the way and distance of every target on the map as it is now.
    void FindWaysToTargets(EnemyTargets& targets);
    // Puts the targets in the order of targets, each with a fresh random tie key.
    static void SortTargets(EnemyTargets& targets);
};
