#pragma once
// The book's detail page of one find kind: its picture, name, category, workshop level and texts
// (with the torches now on the map for the two torch kinds), what it helps to make, what makes
// it, which tool gathers it, and its four bonus numbers. Rebuilt at every showing.
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "items/kinds/FindKinds.h"
#include "items/screens/IBookPage.h"

class BookContentsFind;
class BookOfRecipesBookmarks;
class BookOfRecipesDialog;
class BuildingLevelView;
class sFind;

// The kind's name, kept vertically centred on its line however many lines it takes.
class BookPageRecipeName : public eng::Component {
public:
    void Setup(const std::string& name);

    eng::Label* text = nullptr;
    float startHeight = 36;
};

class BookPageFind : public eng::Component {
public:
    void Setup(FindKinds kind, const sFind& record);

    eng::Image* image = nullptr;
    eng::Label* categoryName = nullptr;
    eng::Label* description = nullptr;
    eng::Label* shortDescription = nullptr;
    BookPageRecipeName* name = nullptr;
    BuildingLevelView* levelView = nullptr;
    eng::Color colorPassive{0.25f, 0.25f, 0.25f, 0.3f};
    const sFind* findStruct = nullptr;
    FindKinds findKind = FindKinds::None;
    bool isReachedLevel = false;
    int level = 0;
};

// What the kind helps to make: one slot per recipe that uses it, on the current level.
class BookPageFindBase : public eng::Component {
public:
    void Setup(FindKinds kind);

    std::vector<BookContentsFind*> components;
    FindKinds findKind = FindKinds::None;
};

// What makes the kind: the one- or the two-component layout; hidden for a kind without recipe.
class BookPageFindRecipe : public eng::Component {
public:
    void Setup(FindKinds kind);

    BookContentsFind* component = nullptr;
    std::vector<BookContentsFind*> components;
    eng::GameObject* components1 = nullptr;
    eng::GameObject* components2 = nullptr;
    FindKinds findKind = FindKinds::None;
};

// Which tool gathers a kind that no recipe makes, or the mark for one picked up by hand.
class BookPageFindInstrument : public eng::Component {
public:
    void Setup(FindKinds kind, const sFind& record);

    BookContentsFind* find = nullptr;
    eng::GameObject* noInstrument = nullptr;
    FindKinds findKind = FindKinds::None;
};

class BookPageFindBonus : public eng::Component {
public:
    void Setup(int bonus);

    eng::Label* text = nullptr;
    eng::Color colorActive{0.13f, 0.28f, 0.0f, 1};
    eng::Color colorPassive{0.6f, 0.5f, 0.38f, 1};
};

class BookPageFindBonuses : public eng::Component {
public:
    // Reset, then food, potion, weapon and modifier in that order, a later one overwriting.
    void Setup(FindKinds kind, const sFind& record);

    BookPageFindBonus* bonusHealthView = nullptr;
    BookPageFindBonus* bonusDefenceView = nullptr;
    BookPageFindBonus* bonusAttackView = nullptr;
    BookPageFindBonus* bonusPowerView = nullptr;
    FindKinds findKind = FindKinds::None;
};

class BookPage : public IBookPage {
public:
    // Shows the kind; its category's bookmark comes on.
    void Setup(FindKinds kind);
    void UpdateView() override;
    // The page's back control: the contents of the kind's category.
    void BackToContents();

    BookOfRecipesDialog* dialog = nullptr;
    BookOfRecipesBookmarks* bookmarks = nullptr;
    BookPageFind* findView = nullptr;
    BookPageFindBase* baseView = nullptr;
    BookPageFindRecipe* recipeView = nullptr;
    BookPageFindBonuses* bonuses = nullptr;
    BookPageFindInstrument* instrument = nullptr;
    FindKinds findKind = FindKinds::None;
    const sFind* find = nullptr;
};

// How many sectors of the map now carry a torch, or a crystal torch.
int CountTorchesOnMap(bool crystal);
