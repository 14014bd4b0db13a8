#pragma once
// The actions' cleared new game with the map screen open, so that its views draw and animate.
#include "engine/animator.h"
#include "frame/ui/PrefabManager.h"
#include "map/screens/MapScreen.h"
#include "map/screens/SectorActionsPrefab.h"
#include "map/screens/SectorActionsView.h"
#include "map/screens/SectorSelectionView.h"
#include "map/screens/SectorView.h"
#include "map/screens/SectorsView.h"
#include "units/screens/ActionView.h"
#include "units/ActionsGame.h"

namespace maptest {

class MapScreenGame : public unitstest::ActionsGame {
public:
    void SetUp() override {
        ActionsGame::SetUp();
        // Level 1's scene dialog and its task, as a player closes them: the player's turn then.
        FinishSceneDialog();
        ScreenManager::Instance->interfaceBlock->CloseAllModalDialogs();
        ScreenManager::Instance->OpenScreen(Screen());
        Screen()->UpdateView();
        engine->RunFor(1.5);
    }

    MapScreen* Screen() { return ScreenManager::Instance->mapScreen; }
    SectorsView& Views() { return *Screen()->sectors; }
    SectorView& ViewOf(Sector& s) {
        auto* v = SectorsView::ViewOf(s);
        EXPECT_NE(v, nullptr);
        return *v;
    }
    SectorActionsPrefab* PanelOf(Sector& s) { return ViewOf(s).actions->actionsPrefab.get(); }
    // The kinds of the buttons shown on a sector.
    std::vector<ActionTypes> ButtonsOn(Sector& s) {
        std::vector<ActionTypes> out;
        if (SectorActionsPrefab* p = PanelOf(s))
            for (ActionView* v : p->ShownButtons()) out.push_back(v->action->actionType);
        return out;
    }
    ActionView* Button(Sector& s, ActionTypes type) {
        if (SectorActionsPrefab* p = PanelOf(s))
            for (ActionView* v : p->ShownButtons())
                if (v->action->actionType == type) return v;
        return nullptr;
    }
    // The look of a sector's mark while it is shown; -1 without one.
    int MarkOn(Sector& s) {
        SelectionView* v = ViewOf(s).selection->view.get();
        if (!v || !v->gameObject()->activeSelf() || v->smoothControl->isClose) return -1;
        const std::string& p = v->bg->image->picture();
        return p == v->bg->spriteTroll ? 0 : p == v->bg->spriteGo ? 1 : p == v->bg->spriteEnemy ? 2 : -1;
    }
    int SectorsWithButtons() {
        int n = 0;
        for (Sector* s : Map().GetAllSectors()) n += !ButtonsOn(*s).empty();
        return n;
    }
    void Show(ITroll& t) {
        Screen()->SelectTroll(t);
        Screen()->ShowActionsForCurrentTroll();
        Step();
    }
};

}  // namespace maptest
