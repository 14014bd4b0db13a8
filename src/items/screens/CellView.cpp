/*
 * Looks up the cell's background and the picture of the kind it asks for anew at each update, and
 * switches off an image whose picture name is empty.
 */
#include "items/screens/CellView.h"

#include "items/CellsAssets.h"
#include "items/CellsManager.h"
#include "items/FindsManager.h"
#include "items/ICellController.h"

void CellView::UpdateView() {
    if (!cellController) return;
    if (mainSprite) {
        std::string picture = CellsAssets::Current().GetSprite(cellController->cellType, cellController->state);
        // A portrait cell shows no background in most states.
        mainSprite->SetEnabled(!picture.empty());
        // Comes after the emptiness test because the move leaves the string's content unspecified.
        mainSprite->SetPicture(std::move(picture));
    }
    if (requirementsFindSprite) {
        std::string picture = FindsManager::Instance ? FindsManager::Instance->GetFindSprite(cellController->requFind) : "";
        requirementsFindSprite->SetEnabled(!picture.empty());
        requirementsFindSprite->SetPicture(std::move(picture));
        requirementsFindSprite->SetColor(transp);
    }
}
