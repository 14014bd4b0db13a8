// The text quest manager's screen half: the book effect around the quest, the page a new quest
// draws on, and the game's dialog shown again once the book has closed.
#include "textquest/TQManager.h"

#include "engine/log.h"
#include "frame/ui/Interface.h"
#include "frame/ui/ScreenManager.h"
#include "textquest/screens/TQOpeningBookAnimation.h"
#include "textquest/screens/TQSceneView.h"
#include "textquest/screens/TQScreen.h"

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

void TQManager::StopBook() {
    if (TQOpeningBookAnimation* book = bookOpening.get()) book->Cancel();
}

eng::Handle<ITQQuestView> TQManager::QuestPage() const {
    ScreenManager* sm = ScreenManager::Instance;
    TQSceneView* page = sm && sm->tqScreen ? sm->tqScreen->GetQuestView() : nullptr;
    return page ? eng::Handle<ITQQuestView>(page, *page) : eng::Handle<ITQQuestView>();
}
