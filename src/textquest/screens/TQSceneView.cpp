/*
 * Shows the current quest scene on the page and turns taps into quest actions. TQSceneView picks
 * the interlude face or the act pane by scene type. In the act pane a choice first leads to a
 * result text, and only the Next tap there sends the action through the controller; then the
 * choices are drawn again if the quest is still in an action scene. Each pane's isActive flag
 * decides whether its taps count, independently of its fade.
 */
#include "textquest/screens/TQSceneView.h"

#include "engine/canvas.h"
#include "frame/services/SoundManager.h"
#include "frame/ui/SmoothlyShowControl.h"
#include "localisation/LSM.h"
#include "localisation/LangManagerViewLocalizator.h"
#include "textquest/TQManager.h"

// Without a fade the pane simply appears.
void TQShowPane(SmoothlyShowControl* fade, eng::GameObject* pane) {
    if (fade) fade->Show();
    pane->SetActive(true);
}

void TQHidePane(SmoothlyShowControl* fade, eng::GameObject* pane) {
    // A pane that is off, or whose parent is off, is switched off directly instead of waiting for
    // the end of a fade.
    if (!fade || !pane->activeInHierarchy()) {
        pane->SetActive(false);
        return;
    }
    // The page can be destroyed while the fade is running, so the callback holds a handle and
    // checks it.
    eng::Handle<eng::GameObject> target(pane);
    fade->Hide([target] {
        if (eng::GameObject* o = target.get()) o->SetActive(false);
    });
}

void TQSetTopText(eng::Label* label, const std::string& text) {
    if (!label) return;
    label->SetText(text);
    // The height is measured after the new text is set, while the width stays as built because the
    // line breaks depend on it.
    if (auto* rt = label->gameObject()->GetComponent<eng::RectTransform>())
        rt->SetSize({rt->size.x, label->PreferredHeight()});
}

namespace {
void DrawHeading(TQScene& scene, eng::Label* title, eng::Label* name, eng::Label* description) {
    if (title) title->SetText(scene.GetTitle());
    if (name) name->SetText(LSMTQ::S(scene.GetName()));
    TQSetTopText(description, LSMTQ::S(scene.GetDescrition()));
}
}  // namespace

void TQInterludeView::Show(TQQuest& q) {
    quest = &q;
    DrawHeading(*q.curScene, title, name, description);
    // A list of one kind fills the row's single button.
    if (actions) actions->UpdateView({TQActionKinds::Interlude_Run});
    isActive = true;
    TQShowPane(smoothlyShowControl, gameObject());
}

void TQInterludeView::Hide() {
    // Cleared before the fade starts, so a tap on the still visible pane is ignored.
    isActive = false;
    TQHidePane(smoothlyShowControl, gameObject());
}

void TQInterludeView::OnNextClick() {
    // The quest pointer is kept from the last Show(), so the scene is looked up afresh at each
    // tap.
    if (!isActive || !quest || !quest->curScene) return;
    PlaySound(Sounds::BookLookPage);
    if (quest->curScene->sceneType == TQSceneTypes::interlude) quest->curScene->ProcessAction(TQActionKinds::Interlude_Run);
}

void TQSceneViewActDetails::Show(TQScene& scene) {
    DrawHeading(scene, title, name, description);
    TQShowPane(smoothlyShowControl, gameObject());
}

void TQSceneViewActDetails::Hide() {
    TQHidePane(smoothlyShowControl, gameObject());
    // The act pane goes at once, whatever its panes' fades are doing.
    if (main) main->gameObject()->SetActive(false);
}

void TQSceneViewActPars::Draw(TQQuest& quest) {
    // Without a scene or a player the pane keeps what it showed before.
    if (!quest.curScene || !quest.player) return;
    if (actions) actions->UpdateView(quest.curScene->GetActions());
    const TQPlayerProps& props = quest.player->props;
    if (attack) attack->UpdateView(props.attack);
    if (health) health->UpdateView(props.health);
    if (bag) bag->UpdateView(quest.player->inv);
    if (vorlinName) {
        // A player kind without a row leaves the name empty.
        const TQsPlayer* row = TQManager::Instance ? TQManager::Instance->playerDictionary->GetSPlayer(props.kind) : nullptr;
        vorlinName->SetText(row ? LSMTQ::S(row->name) : "");
    }
}

void TQSceneViewActPars::Show() {
    isActive = true;
    TQShowPane(smoothlyShowControl, gameObject());
}

void TQSceneViewActPars::Hide() {
    isActive = false;
    TQHidePane(smoothlyShowControl, gameObject());
}

void TQSceneViewActPars::OnActionChosen(TQActionKinds action) {
    if (!isActive || !main) return;
    main->ShowRes(action);
}

void TQSceneViewActRes::Show(const std::string& text) {
    TQSetTopText(res, text);
    isActive = true;
    TQShowPane(smoothlyShowControl, gameObject());
}

void TQSceneViewActRes::Hide() {
    isActive = false;
    TQHidePane(smoothlyShowControl, gameObject());
}

void TQSceneViewActRes::OnNextClick() {
    if (!isActive || !main) return;
    PlaySound(Sounds::BookLookPage);
    main->ProcessAction();
}

void TQSceneViewAct::ShowActScene(TQQuest& quest) {
    // The parent goes on first, because the hiding of the result pane tests whether it is active
    // in the whole hierarchy.
    gameObject()->SetActive(true);
    if (details && quest.curScene) details->Show(*quest.curScene);
    ShowPars(quest);
}

void TQSceneViewAct::ShowPars(TQQuest& quest) {
    if (pars) {
        // Filled before it is shown, so the pane does not appear with the previous choices.
        pars->Draw(quest);
        pars->Show();
    }
    if (res) res->Hide();
}

// Remembers the choice and shows its text; the quest does not hear of the action until
// ProcessAction() runs from the Next tap. An action without a row gives an empty result that can
// still be confirmed.
void TQSceneViewAct::ShowRes(TQActionKinds action) {
    const TQsAction* row = TQManager::Instance ? TQManager::Instance->actionsDictionary->GetAction(action) : nullptr;
    selectedAction = action;
    if (res) res->Show(row ? LSMTQ::S(row->res) : "");
    if (pars) pars->Hide();
}

void TQSceneViewAct::ProcessAction() {
    if (scene) scene->ProcessAction(selectedAction);
    if (res) res->Hide();
    // After an ending the page takes no further choice: the quest has stopped. A move to an
    // interlude has switched this pane off, and its choice is the interlude's.
    TQQuest* quest = scene ? scene->quest : nullptr;
    // Evaluated after the action was delivered, so an ending or a scene change made during that
    // call is already visible here.
    const bool stillHere = quest && quest->isActive && quest->curScene && quest->curScene->sceneType == TQSceneTypes::action;
    if (pars && stillHere) {
        pars->Draw(*quest);
        pars->Show();
    }
}

// Both tap-taking panes are disarmed first. Details switches the act object off as well, and the
// last line covers an act pane built without details.
void TQSceneViewAct::Hide() {
    if (pars) pars->Hide();
    if (res) res->Hide();
    if (details) details->Hide();
    gameObject()->SetActive(false);
}

void TQSceneView::Initialize() {
    if (localizator) localizator->LocalizeViews();
    // Some panes are built switched off, so the search has to include inactive children for their
    // fades to be ready too.
    for (SmoothlyShowControl* fade : gameObject()->GetComponentsInChildren<SmoothlyShowControl>(true)) fade->Initialize();
}

void TQSceneView::UpdateView(TQQuest& q) {
    if (!q.isActive || !q.curScene) return;
    quest = &q;
    if (q.curScene->sceneType == TQSceneTypes::action) {
        if (actScene) actScene->ShowActScene(q);
        // The act pane is shown before the interlude starts to fade, so the two overlap; in the
        // other direction the act pane vanishes at once.
        if (interlude) interlude->Hide();
    } else {
        // Every scene type other than action gets the interlude face.
        if (interlude) interlude->Show(q);
        if (actScene) actScene->Hide();
    }
}

void TQSceneView::UpdateActPars(TQQuest& q) {
    if (actScene) actScene->ShowPars(q);
}

void TQSceneView::ProcessAction(TQActionKinds action) {
    if (TQManager::Instance)
        if (TQController* c = TQManager::Instance->controller.get()) c->NotifyAboutActionSelect(action);
}
