#pragma once
// How the map's views reach the Vorlins' figures: the village's walk place shows, hides and
// places them, and the map screen makes them and puts them back under its views.
#include <vector>

#include "engine/object.h"

class ITroll;

class TrollFigurePlace {
public:
    TrollFigurePlace() = delete;
    static void Hide(ITroll& troll);
    static void Show(ITroll& troll);
    // Under `place`, stepping to its centre (no arrival step).
    static void PutAt(ITroll& troll, eng::GameObject* place);
    // The four Vorlins in the village's order: Finder, Warrior, Scout, Princess.
    static std::vector<ITroll*> Vorlins();
};
