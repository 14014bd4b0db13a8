#pragma once
// What the items' models ask of the recipe book without knowing its screen: to be opened at one
// find kind's page. The book registers itself when it is built; with none registered (a model
// alone, or after the book is gone) a kind is only ever described in the message box.
#include "engine/handle.h"
#include "items/kinds/FindKinds.h"

class IRecipeBook {
public:
    virtual ~IRecipeBook() = default;
    // Opens the book on screen at the kind's page; false when it cannot be opened now.
    virtual bool ShowPage(FindKinds kind) = 0;
};

namespace RecipeBookLink {
void Register(eng::Handle<IRecipeBook> book);
// The kind's page in the recipe book when the level has the book, or else the kind's name and
// description in the message box. Nothing for a kind the item table does not know.
void ShowKind(FindKinds kind);
}  // namespace RecipeBookLink
