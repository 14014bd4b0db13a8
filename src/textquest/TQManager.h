#pragma once
// The text quest's manager: its fixed tables, the quest last started, whether one runs, and the
// book that opens and closes around it. Nothing of a quest is saved: a load on the quest's level
// starts it again from its prologue.
#include <memory>

#include "engine/handle.h"
#include "frame/base/IManager.h"
#include "textquest/TQDictionaries.h"
#include "textquest/TQQuest.h"

class TQOpeningBookAnimation;

class TQManager : public ManagerInstance<TQManager> {
public:
    // The three tables built anew; the quest, the controller, the book and a page left on the
    // screen by an earlier quest stay for reuse. A book still opening or closing for the quest
    // of the game that ends here is stopped, so it changes no screen of the next one.
    void Initialize() override;

    // Makes `quest` the running one and draws its prologue on the page (the screen may be closed).
    void StartNewQuest(std::unique_ptr<TQQuest> quest);
    // The book effect, then the text-quest screen.
    void OpenBook();
    // The book effect, then the village screen; the quest stops being active at the effect's end.
    void CloseBook();
    void FinalizeQuest();

    std::unique_ptr<TQPlayerDictionary> playerDictionary;
    std::unique_ptr<TQFindsDictionary> findsDictionary;
    std::unique_ptr<TQActionsDictionary> actionsDictionary;
    // Replaced by the next start, never cleared.
    std::unique_ptr<TQQuest> curQuest;
    eng::Handle<TQController> controller;
    eng::Handle<TQOpeningBookAnimation> bookOpening;
    bool isActiveQuest = false;

private:
    // The screen's part (screens/TQManagerBook.cpp, with the book's opening and closing): a book
    // still opening or closing stopped; the page on the text-quest screen, empty without one.
    void StopBook();
    eng::Handle<ITQQuestView> QuestPage() const;
};
