#pragma once
// The book's tabs, one per category: the active one stands up, the others lie back.
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/pointer.h"
#include "engine/ui.h"
#include "items/kinds/FindTypes.h"

class BookOfRecipesBookmarks;
class BookOfRecipesDialog;

class Bookmark : public eng::Component, public eng::PointerHandler {
public:
    void On();
    void Off();
    void OnTap(const eng::PointerEvent&) override;

    FindTypes findType = FindTypes::NONE;
    BookOfRecipesBookmarks* bookmarks = nullptr;
    eng::Image* image = nullptr;
    std::string spriteActive, spritePassive;
    eng::GameObject* imageTransform = nullptr;
    eng::Vec3 posOn{0, 0, -1};
    eng::Vec3 posOff{0, -10, 0.5f};
    bool isOn = false;
};

class BookOfRecipesBookmarks : public eng::Component {
public:
    // The category's contents, and its tab on.
    void OpenContents(FindTypes findType);
    void OpenBookmark(FindTypes findType) { OpenContents(findType); }
    void SetupBookmarks(FindTypes findType);

    BookOfRecipesDialog* dialog = nullptr;
    std::vector<Bookmark*> bookmarks;
};
