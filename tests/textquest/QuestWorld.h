#pragma once
// A running game with the text quest started on it, as the quest's level starts it (once its
// dialog is read and its task put away), and the player's taps on the quest page.
#include <memory>
#include <string>
#include <vector>

#include "frame/ui/Interface.h"
#include "frame/ui/ScreenManager.h"
#include "support/GameFixture.h"
#include "textquest/QuestRoads.h"
#include "textquest/TQManager.h"
#include "textquest/screens/TQPageWidgets.h"
#include "textquest/TQQuest1.h"
#include "textquest/screens/TQSceneView.h"

namespace test {

class QuestWorld : public GameFixture {
protected:
    static constexpr const char* kPage = "Canvas/TextQuest/QuestPage";

    void StartQuestOnNewGame() {
        if (!engine) Launch();
        StartToNewGame();
        // The new game opens level 1's dialog by itself; the quest's book opens after it.
        FinishSceneDialog();
        ScreenManager::Instance->interfaceBlock->CloseAllModalDialogs();
        TQManager::Instance->StartNewQuest(std::make_unique<TQQuest1>());
    }

    TQQuest& Quest() { return *TQManager::Instance->curQuest; }
    TQPlayerLogic& Hero() { return *Quest().player; }

    TQSceneView* Page() {
        eng::GameObject* page = Find(kPage);
        return page ? page->GetComponent<TQSceneView>() : nullptr;
    }

    // The row that takes taps now: the parameters' while they are armed, else the interlude's.
    TQActionsView* LiveRow() {
        TQSceneView* page = Page();
        if (!page) return nullptr;
        if (page->actScene->pars->isActive) return page->actScene->pars->actions;
        if (page->interlude->isActive) return page->interlude->actions;
        return nullptr;
    }

    // The actions the page offers now, in button order.
    std::vector<TQActionKinds> Shown() {
        std::vector<TQActionKinds> shown;
        if (TQActionsView* row = LiveRow())
            for (TQActionView* v : row->actionsViews)
                if (v->gameObject()->activeSelf()) shown.push_back(v->action);
        return shown;
    }

    // Taps the shown button of `action`, then (on an action page) the result's Next.
    bool Choose(TQActionKinds action) {
        TQActionsView* row = LiveRow();
        if (!row) return false;
        for (TQActionView* v : row->actionsViews) {
            if (v->action != action || !v->gameObject()->activeSelf()) continue;
            v->gameObject()->GetComponent<eng::Button>()->Click();
            engine->Step();
            if (action != TQActionKinds::Interlude_Run) {
                if (!Page()->actScene->res->isActive) return false;
                Click(std::string(kPage) + "/Act/Res/Next");
            }
            engine->RunFor(0.1);
            return true;
        }
        return false;
    }

    // Plays a list of choices, stopping at the first one the page does not offer.
    void Play(const std::vector<TQActionKinds>& road) {
        for (TQActionKinds a : road) ASSERT_TRUE(Choose(a)) << "not offered: " << TQActionName(a);
    }

    static std::vector<TQActionKinds> WinningRoad() { return QuestWinningRoad(); }
};

}  // namespace test
