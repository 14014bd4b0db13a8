/*
 * Reports and closes the shared menu only when it is open on this view's own find, and gives both
 * renderers the same picture.
 */
#include "items/screens/FindView.h"

#include "items/screens/FindMenu.h"

bool FindView::IsOpenedMenu() const {
    FindMenu* menu = FindMenu::Current();
    return menu && find && menu->IsOpenOn(*find);
}

void FindView::SetPicture(const std::string& picture) {
    if (mainSprite) mainSprite->SetPicture(picture);
    if (image) image->SetPicture(picture);
}

void FindView::CloseMenu() {
    if (FindMenu* menu = FindMenu::Current(); menu && find && menu->IsOpenOn(*find)) menu->Close();
}
