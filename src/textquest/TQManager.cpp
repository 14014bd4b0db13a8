/*
 * Prepares the text quest's tables for a game and puts a new quest in charge, linking it with the
 * controller and page before it starts.
 */
#include "textquest/TQManager.h"

#include "engine/log.h"

void TQManager::Initialize() {
    isActiveQuest = false;
    isloaded = false;
    BecomeInstance();
    playerDictionary = std::make_unique<TQPlayerDictionary>();
    findsDictionary = std::make_unique<TQFindsDictionary>();
    actionsDictionary = std::make_unique<TQActionsDictionary>();
    StopBook();
    isloaded = true;
}

void TQManager::StartNewQuest(std::unique_ptr<TQQuest> quest) {
    if (!quest) return;
    curQuest = std::move(quest);
    isActiveQuest = true;
    TQController* c = controller.get();
    if (!c) eng::Log::Warning("The text quest has no controller: it runs without its page");
    // The move above destroyed the earlier quest, so the controller is pointed at the new one
    // before Initialize and StartQuest, which may already redraw through it.
    curQuest->controller = c;
    if (c) {
        c->quest = curQuest.get();
        c->sceneView = QuestPage();
    }
    curQuest->Initialize();
    curQuest->StartQuest();
    if (c) c->UpdateView();
}

