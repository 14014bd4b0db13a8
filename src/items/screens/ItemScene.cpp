/*
 * Builds the find menu's objects under the HUD, wires the background and both items to the menu,
 * and leaves it hidden until FindMenu::Show activates it.
 */
#include "items/screens/ItemScene.h"

#include "items/screens/FindMenu.h"

using namespace eng;

namespace {

template <class Item>
Item* MakeItem(GameObject* menu, FindMenu* owner, const char* name, Vec2 position, const char* picture) {
    Image* image = ui::Picture(menu, name, position, {84, 84}, picture);
    image->raycastTarget = true;
    auto* item = image->gameObject()->AddComponent<Item>();
    // Without this link the item's Close does nothing and the menu stays open.
    item->menu = owner;
    return item;
}

}  // namespace

FindMenu* BuildFindMenu(GameObject* hud) {
    GameObject* o = ui::Node(hud, "FindMenu", {0, 0}, {200, 104});
    auto* menu = o->AddComponent<FindMenu>();
    // Above the find, clear of its cell, so the find itself stays in view.
    menu->offset = {0, 98, 0};
    Image* bg = ui::Picture(o, "Bg", {0, 0}, {200, 104}, "UI/FindMenu/Bg");
    bg->raycastTarget = true;
    menu->bg = bg;
    menu->twoDown = {"UI/FindMenu/Bg", 200};
    menu->oneDown = {"UI/FindMenu/BgOne", 108};
    menu->twoUp = {"UI/FindMenu/BgUp", 200};
    menu->oneUp = {"UI/FindMenu/BgOneUp", 108};
    menu->itemGap = 96;
    menu->itemYDown = 2;
    menu->itemYUp = -4;
    // The starting positions equal what Layout gives two items above the find: half the gap of 96
    // to each side, at itemYDown.
    menu->openBook = MakeItem<FindMenuItemOpenBook>(o, menu, "OpenBook", {-48, 2}, "UI/FindMenu/OpenBook");
    menu->drop = MakeItem<FindMenuItemDrop>(o, menu, "Drop", {48, 2}, "UI/FindMenu/Drop");
    o->SetActive(false);
    return menu;
}
