/*
 * Moves the player's choice from the controller to the current scene, and changes from the quest
 * back to the page. Every step towards the page tests its handle first, so a missing controller or
 * view just skips the drawing.
 */
#include "textquest/TQQuest.h"

#include "frame/base/ICurrentLevel.h"
#include "engine/log.h"
#include "localisation/LSM.h"
#include "textquest/TQManager.h"

std::string TQScene::GetTitle() { return LSMTQ::S(TQLocalStrings::chapter) + chapterNum; }

void TQController::NotifyAboutActionSelect(TQActionKinds action) {
    // The action may switch curScene while it runs; the scene itself stays alive because the
    // quest's scenes table owns it.
    if (quest && quest->curScene) quest->curScene->ProcessAction(action);
}

void TQController::UpdateView() {
    if (ITQQuestView* view = sceneView.get(); view && quest) view->UpdateView(*quest);
}

void TQController::UpdatePars() {
    if (ITQQuestView* view = sceneView.get(); view && quest) view->UpdateActPars(*quest);
}

// Leaves player, curScene and isActive as they are.
void TQQuest::Reset() {
    attributes = TQQuestAttributes{};
    for (auto& [kind, scene] : scenes) scene->Initialize(this);
}

TQScene* TQQuest::GetScene(TQSceneKinds kind) const {
    const std::unique_ptr<TQScene>* scene = scenes.Get(kind);
    return scene ? scene->get() : nullptr;
}

void TQQuest::OpenScreen(TQSceneKinds screenKind) {
    TQScene* scene = GetScene(screenKind);
    if (!scene) {
        eng::Log::Warning("The text quest has no scene " + std::to_string(static_cast<int>(screenKind)));
        return;
    }
    // Set before Open and the redraw, so both see the new scene; an unknown kind returned earlier
    // and kept the old one.
    curScene = scene;
    curScene->Open();
    if (TQController* c = controller.get()) c->UpdateView();
}

void TQQuest::UpdateCurScene() {
    if (TQController* c = controller.get()) c->UpdateView();
}

void TQQuest::UpdateCurScenePars() {
    if (TQController* c = controller.get()) c->UpdatePars();
}

void TQQuest::FinishQuest() {
    isActive = false;
    CurrentLevel::Report(LevelTargetActions::QuestFinished);
    if (TQManager::Instance) TQManager::Instance->CloseBook();
}
