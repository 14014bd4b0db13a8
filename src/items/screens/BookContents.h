#pragma once
// The book's contents: the kinds of one category listed on the current level, a page of entry
// slots at a time, with arrows that wrap round. An entry also serves the detail page.
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/pointer.h"
#include "engine/ui.h"
#include "items/kinds/FindKinds.h"
#include "items/kinds/FindTypes.h"
#include "items/screens/IBookPage.h"

class BookContents;
class BookContentsFinds;
class BookOfRecipesDialog;
class BuildingLevelView;

// The current level's number, 0 before any level is set: what the book lists.
int BookLevelNum();

// One entry: a kind's picture, name and workshop level; greyed and nameless while the workshop
// is too low for its recipe.
class BookContentsFind : public eng::Component, public eng::PointerHandler {
public:
    void Setup(FindKinds kind);
    // A reachable kind opens its page; another explains the workshop level it needs.
    void OnTap(const eng::PointerEvent&) override { Select(); }
    void Select();
    bool IsReached() const;

    BookContentsFinds* finds = nullptr;
    eng::Label* text = nullptr;
    eng::Image* image = nullptr;
    BuildingLevelView* levelView = nullptr;
    FindKinds find = FindKinds::None;
    int level = 0;
    eng::Color colorPassive{0.25f, 0.25f, 0.25f, 0.3f};
};

class BookContentsPageSelector : public eng::Component {
public:
    // At least one page; the arrows only when there are more.
    void Setup(int newCount, int newCountOnPage);
    void Right();
    void Left();

    eng::GameObject* buttonLeft = nullptr;
    eng::GameObject* buttonRight = nullptr;
    BookContentsFinds* finds = nullptr;
    int currentPage = 1;
    int pagesCount = 1;
    int count = 0;
    int countOnPage = 0;
};

class BookContentsFinds : public eng::Component {
public:
    // The category's kinds for the current level, from page 1.
    void Setup(FindTypes findType);
    void ShowPage(int page);
    void SelectFind(FindKinds kind);

    BookContents* content = nullptr;
    std::vector<BookContentsFind*> finds;
    BookContentsPageSelector* pageSelector = nullptr;
    std::vector<FindKinds> findKinds;
};

class BookContents : public IBookPage {
public:
    // The title and the list, again from page 1.
    void UpdateView() override;
    void Setup(FindTypes newType);
    void SelectFind(FindKinds kind);

    BookOfRecipesDialog* dialog = nullptr;
    BookContentsFinds* finds = nullptr;
    eng::Label* title = nullptr;
    FindTypes findType = FindTypes::INSTRUMENT;
};
