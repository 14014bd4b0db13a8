/*
 * Back reopens the screen kept in dialogFrom, when there is one.
 */
#include "items/BookOfRecipesDialog.h"

#include "frame/ui/ScreenManager.h"

void BookOfRecipesDialog::ProcessBackButton() {
    auto* sm = ScreenManager::Instance;
    if (sm && dialogFrom) sm->OpenScreen(dialogFrom);
}
