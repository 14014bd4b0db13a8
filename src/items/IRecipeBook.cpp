/*
 * Sends a request for a kind's page to the registered book, and falls back to the message box when
 * the level lacks the book, none is registered or ShowPage gives false.
 */
#include "items/IRecipeBook.h"

#include "frame/base/ICurrentLevel.h"
#include "frame/base/IHud.h"
#include "frame/base/RegisteredHandle.h"
#include "items/FindsDictionary.h"
#include "items/FindsManager.h"

namespace RecipeBookLink {

void Register(eng::Handle<IRecipeBook> book) { RegisteredHandle<IRecipeBook>() = book; }

void ShowKind(FindKinds kind) {
    IRecipeBook* book = RegisteredHandle<IRecipeBook>().get();
    // ShowPage opens a screen as well as answering, so it is asked last, after the level check.
    if (CurrentLevel::IsAvBookOfRecipes() && book && book->ShowPage(kind)) return;
    const sFind* record = FindsManager::Instance ? FindsManager::Instance->dictionary->GetSFind(kind) : nullptr;
    if (record) HudLink::OpenModalDialog(record->fName(), record->fDescription(), nullptr, true);
}

}  // namespace RecipeBookLink
