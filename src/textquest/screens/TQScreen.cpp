/*
 * Holds the quest page inside a full screen and decides how long the page lives. The page is
 * loaded on the first GetQuestView(), survives closing while a quest runs, and is destroyed
 * otherwise. Closing is a fade whose callback does the real switch-off, so reopening or destroying
 * the page must deal with a fade under way.
 */
#include "textquest/screens/TQScreen.h"

#include "engine/log.h"
#include "frame/base/PrefabLoader.h"
#include "frame/ui/MainMenuScreen.h"
#include "frame/ui/ScreenManager.h"
#include "frame/ui/SmoothlyShowControl.h"
#include "localisation/LangManager.h"
#include "textquest/TQManager.h"
#include "textquest/screens/TQSceneView.h"

void TQScreen::Initialize() {
    if (smoothly) smoothly->Initialize();
    if (LangManager::Instance) {
        eng::Handle<TQScreen> self(this);
        // The language manager can outlive this screen, so the handler checks a handle.
        LangManager::Instance->onLocalChanged = [self] {
            if (TQScreen* s = self.get()) s->UpdateLocal();
        };
    }
}

void TQScreen::Open(DialogScreen* from) {
    if (smoothly) smoothly->Reset();
    DialogScreen::Open(from);
}

void TQScreen::Close() {
    if (!smoothly) {
        SwitchOff();
        return;
    }
    eng::Handle<TQScreen> self(this);
    smoothly->Hide([self] {
        if (TQScreen* s = self.get()) s->SwitchOff();
    });
}

void TQScreen::ProcessBackButton() {
    auto* sm = ScreenManager::Instance;
    if (sm && sm->mainMenuScreen) sm->OpenScreen(sm->mainMenuScreen, sm->currentScreen);
}

void TQScreen::SwitchOff() {
    gameObject()->SetActive(false);
    const bool questRuns = TQManager::Instance && TQManager::Instance->isActiveQuest;
    if (!questRuns && sceneView) DestroyQuestView();
}

// Returns null when the template could not be loaded; a later call tries again.
TQSceneView* TQScreen::GetQuestView() {
    if (!sceneView) InitializeSceneView();
    return sceneView.get();
}

void TQScreen::InitializeSceneView() {
    eng::GameObject* page = PrefabLoader::GetPrefab(sceneViewPath);
    TQSceneView* view = page ? page->GetComponent<TQSceneView>() : nullptr;
    if (!view) {
        eng::Log::Error("The text quest's page template is missing: " + sceneViewPath);
        // A loaded object without the expected view would be left ownerless, so it is destroyed
        // here.
        if (page) eng::Destroy(page);
        return;
    }
    page->SetParent(gameObject(), false);
    page->SetLocalPosition({0, 0, 0});
    page->SetLocalScale({1, 1, 1});
    sceneView = view;
    view->Initialize();
    // The page's elements did not exist when the screen was first initialised, so the fade
    // collects them again.
    if (smoothly) smoothly->Initialize();
}

void TQScreen::DestroyQuestView() {
    // Read before Stop(), which ends the closing state. Stopping before the destruction also keeps
    // the fade off elements about to disappear.
    const bool wasClosing = smoothly && smoothly->isClose;
    if (smoothly) smoothly->Stop();
    if (TQSceneView* view = sceneView.get()) eng::Destroy(view->gameObject());
    sceneView.reset();
    if (wasClosing) gameObject()->SetActive(false);
}

void TQScreen::UpdateLocal() {
    TQSceneView* view = sceneView.get();
    // The remembered quest is only compared by address; the redraw uses the manager's current one.
    TQQuest* current = TQManager::Instance ? TQManager::Instance->curQuest.get() : nullptr;
    // The page may still remember a quest that a newer one replaced.
    if (view && view->quest && view->quest == current) view->UpdateView(*current);
}
