#include "textquest/TQManager.h"

#include "engine/log.h"
#include "frame/ui/Interface.h"
#include "frame/ui/ScreenManager.h"
#include "textquest/screens/TQOpeningBookAnimation.h"
#include "textquest/screens/TQSceneView.h"
#include "textquest/screens/TQScreen.h"

void TQManager::Initialize() {
    isActiveQuest = false;
    isloaded = false;
    BecomeInstance();
    playerDictionary = std::make_unique<TQPlayerDictionary>();
    findsDictionary = std::make_unique<TQFindsDictionary>();
    actionsDictionary = std::make_unique<TQActionsDictionary>();
    if (TQOpeningBookAnimation* book = bookOpening.get()) book->Cancel();
    isloaded = true;
}

void TQManager::StartNewQuest(std::unique_ptr<TQQuest> quest) {
    if (!quest) return;
    curQuest = std::move(quest);
    isActiveQuest = true;
    TQController* c = controller.get();
    if (!c) eng::Log::Warning("The text quest has no controller: it runs without its page");
    curQuest->controller = c;
    if (c) {
        c->quest = curQuest.get();
        ScreenManager* sm = ScreenManager::Instance;
        TQSceneView* page = sm && sm->tqScreen ? sm->tqScreen->GetQuestView() : nullptr;
        c->sceneView = page ? eng::Handle<ITQQuestView>(page, *page) : eng::Handle<ITQQuestView>();
    }
    curQuest->Initialize();
    curQuest->StartQuest();
    if (c) c->UpdateView();
}

void TQManager::OpenBook() {
    if (TQOpeningBookAnimation* book = bookOpening.get())
        book->OpenBook();
    else
        eng::Log::Warning("The text quest has no book effect");
}

void TQManager::CloseBook() {
    if (TQOpeningBookAnimation* book = bookOpening.get())
        book->CloseBook([] {
            if (TQManager::Instance) TQManager::Instance->FinalizeQuest();
        });
    else
        FinalizeQuest();
}

void TQManager::FinalizeQuest() {
    isActiveQuest = false;
    ScreenManager* sm = ScreenManager::Instance;
    if (sm && sm->interfaceBlock) sm->interfaceBlock->ShowCurrentDialog();
}
