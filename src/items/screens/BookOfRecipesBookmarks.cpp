/*
 * Keeps the tabs in step with the category shown. A tap goes from the tab to the bar, which opens
 * the contents in the dialog and then sets the tabs; SetupBookmarks alone moves the tabs without
 * changing what is open.
 */
#include "items/screens/BookOfRecipesBookmarks.h"

#include "items/screens/BookOfRecipesDialog.h"

void Bookmark::On() {
    isOn = true;
    if (image) image->SetPicture(spriteActive);
    if (imageTransform) imageTransform->SetLocalPosition(posOn);
}

void Bookmark::Off() {
    isOn = false;
    if (image) image->SetPicture(spritePassive);
    if (imageTransform) imageTransform->SetLocalPosition(posOff);
}

void Bookmark::OnTap(const eng::PointerEvent&) {
    if (bookmarks) bookmarks->OpenContents(findType);
}

void BookOfRecipesBookmarks::OpenContents(FindTypes findType) {
    if (dialog) dialog->OpenContents(findType);
    SetupBookmarks(findType);
}

void BookOfRecipesBookmarks::SetupBookmarks(FindTypes findType) {
    // Each tab is set every time, so the one that was on goes off without being remembered. The
    // list must hold no null.
    for (Bookmark* b : bookmarks) {
        if (b->findType == findType)
            b->On();
        else
            b->Off();
    }
}
