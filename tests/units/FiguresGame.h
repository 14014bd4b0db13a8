#pragma once
// The map screen open on a cleared new game, with the Vorlins' figures standing on their sectors,
// and the means to watch a figure's runs frame by frame.
#include <cmath>

#include "map/MapScreenGame.h"
#include "units/screens/TrollWalkerView.h"
#include "units/screens/TrollWalkerViewAnimations.h"
#include "units/screens/TrollWalkerViewCocoon.h"
#include "units/screens/TrollWalkerViewMoves.h"
#include "village/Building.h"

namespace unitstest {

class FiguresGame : public maptest::MapScreenGame {
public:
    TrollWalkerView& FigureOf(ITroll& t) {
        TrollWalkerView* v = TrollWalkerView::Of(t);
        EXPECT_NE(v, nullptr);
        return *v;
    }
    // A Vorlin standing on a sector with its figure placed there.
    ITroll& Stand(TrollTypes kind, Sector& s, int steps = 5) {
        ITroll& t = Place(kind, s, steps);
        // Every house is up, so every figure and card is in play.
        if (Building* house = t.GetBuilding()) house->isOn = true;
        Screen()->UpdateView();
        Step();
        return t;
    }
    eng::Vec3 WorldOfView(Sector& s) { return ViewOf(s).gameObject()->position(); }
    // Runs frames until `running` is false; returns the figure's place (in its walk place's space)
    // in the frame the run ended, before any walk back moves it.
    eng::Vec3 RunUntilEnded(TrollWalkerView& v, const IWalkerViewAnimation& running, float seconds = 5) {
        eng::Vec3 last = v.gameObject()->localPosition();
        for (int i = 0; i < static_cast<int>(seconds * 60) && running.isMove; ++i) {
            Step();
            last = v.gameObject()->localPosition();
        }
        EXPECT_FALSE(running.isMove) << "still running";
        return last;
    }
};

}  // namespace unitstest
