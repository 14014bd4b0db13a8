/*
 * Switches the book between its contents and its detail page, closing one as it shows the other,
 * and opens and leaves the book through the screen manager.
 */
#include "items/screens/BookOfRecipesDialog.h"

#include "frame/ui/ScreenManager.h"
#include "frame/services/SoundManager.h"
#include "items/screens/BookContents.h"
#include "items/screens/BookOfRecipesBookmarks.h"
#include "items/screens/BookPage.h"
#include "items/FindsDictionary.h"
#include "items/FindsManager.h"

void BookOfRecipesDialog::Initialize() {
    // Goes through the bookmarks, which call OpenContents on their dialog and then light the tab;
    // a direct call would leave the tabs as they were.
    if (bookmarks) bookmarks->OpenContents(FindTypes::INSTRUMENT);
}

void BookOfRecipesDialog::UpdateView() {
    if (contents) contents->UpdateView();
    if (page) page->UpdateView();
}

void BookOfRecipesDialog::OpenContents(FindTypes findType) {
    // Initialize also leads here, when the book need not be on screen, and must then stay silent.
    if (gameObject()->activeInHierarchy()) PlaySound(Sounds::BookNextPage);
    if (contents) {
        contents->Setup(findType);
        contents->Show();
    }
    if (page) page->Close();
}

void BookOfRecipesDialog::OpenPage(FindKinds kind) {
    auto* finds = FindsManager::Instance;
    // Tested before the sound and before the contents close, so an unknown kind changes nothing.
    if (kind == FindKinds::None || !finds || !finds->dictionary->GetSFind(kind)) return;
    PlaySound(Sounds::BookLookPage);
    if (contents) contents->Close();
    if (page) {
        page->Setup(kind);
        page->Show();
    }
}

bool BookOfRecipesDialog::ShowPage(FindKinds kind) {
    auto* sm = ScreenManager::Instance;
    if (!sm) return false;
    // The screen is opened first, so the page is then set up on a book already asked onto the
    // screen.
    sm->OpenScreen(this);
    OpenPage(kind);
    return true;
}

void BookOfRecipesDialog::CloseDialog() {
    PlaySound(Sounds::BookClose);
    ProcessBackButton();
}

void BookOfRecipesDialog::ProcessBackButton() {
    auto* sm = ScreenManager::Instance;
    // With no screen to return to, the call does nothing.
    if (sm && dialogFrom) sm->OpenScreen(dialogFrom, this);
}

bool BookOfRecipesDialog::IsPageShown() const { return page && page->gameObject()->activeSelf(); }
