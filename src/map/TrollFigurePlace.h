#pragma once
// The Vorlins' figures on the map until their own figures come: a token per Vorlin that stands
// on its sector's walk place. The village walk place and the map screen reach a figure only
// through these calls, so the real figure can take over behind them.
#include <functional>
#include <vector>

#include "engine/object.h"
#include "units/TrollWalker.h"

class TrollFigureStandIn : public eng::Component, public ITrollFigure {
public:
    ITroll* troll = nullptr;

    // The token hops to its place after a short pause, then the walk ends and the Vorlin's
    // buttons come back; off screen, or when it is switched off, it arrives at once.
    void WalkToStartPosition(std::function<void()> arrived) override;
    void OnDisable() override;
    // Under the walk place of the Vorlin's sector; hidden when dead or unplaced.
    void Place();

    static eng::GameObject* Make(eng::GameObject* parent, ITroll& troll);

private:
    eng::Routine Hop();
    void Arrive();
    std::function<void()> pending_;
};

class TrollFigurePlace {
public:
    TrollFigurePlace() = delete;
    static void Hide(ITroll& troll);
    static void Show(ITroll& troll);
    // Parents the figure under `place` and puts it at its centre without a step.
    static void PutAt(ITroll& troll, eng::GameObject* place);
    // The four Vorlins in the village's order: Finder, Warrior, Scout, Princess.
    static std::vector<ITroll*> Vorlins();
};
