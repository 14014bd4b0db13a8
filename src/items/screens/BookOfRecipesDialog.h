#pragma once
// The recipe book screen: bookmarks switch the category listed on the paged contents, and the
// detail page shows one find kind. It keeps its category, its page and which of the two is shown
// between openings, and rebuilds both at every opening from the level and the workshop of now.
#include "frame/ui/DialogScreen.h"
#include "items/IRecipeBook.h"
#include "items/kinds/FindKinds.h"
#include "items/kinds/FindTypes.h"

class BookContents;
class BookOfRecipesBookmarks;
class BookPage;

class BookOfRecipesDialog : public DialogScreen, public IRecipeBook {
public:
    // Start-up, new game and load: the instrument contents, its bookmark on.
    void Initialize() override;
    void UpdateView() override;
    // The category's contents from page 1 (with the page sound while the book is on screen).
    void OpenContents(FindTypes findType);
    // The kind's detail page, its category's bookmark on. A kind the item table does not know
    // keeps the page shown.
    void OpenPage(FindKinds kind);
    // Opened over the screen now open, at the kind's page; false with no screen manager.
    bool ShowPage(FindKinds kind) override;
    // The close control: its sound, then back where the book was opened from.
    void CloseDialog();
    // The back key: back, silently.
    void ProcessBackButton() override;
    // Whether the detail page, not the contents, is shown.
    bool IsPageShown() const;

    BookOfRecipesBookmarks* bookmarks = nullptr;
    BookContents* contents = nullptr;
    BookPage* page = nullptr;
};
