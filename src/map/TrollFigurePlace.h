#pragma once
// The Vorlins' figures on the map until their own figures come: a token per Vorlin that stands
// on its sector's walk place. The village walk place and the map screen reach a figure only
// through these calls, so the real figure can take over behind them.
#include <functional>

#include "engine/object.h"
#include "units/TrollWalker.h"

class TrollFigureStandIn : public eng::Component, public ITrollFigure {
public:
    ITroll* troll = nullptr;

    // No walk to play: the token is put on its place and the walk ends at once.
    void WalkToStartPosition(std::function<void()> arrived) override;
    // Under the walk place of the Vorlin's sector; hidden when dead or unplaced.
    void Place();

    static eng::GameObject* Make(eng::GameObject* parent, ITroll& troll);
};

class TrollFigurePlace {
public:
    TrollFigurePlace() = delete;
    static void Hide(ITroll& troll);
    static void Show(ITroll& troll);
    // Parents the figure under `place` and puts it at its centre without a step.
    static void PutAt(ITroll& troll, eng::GameObject* place);
};
