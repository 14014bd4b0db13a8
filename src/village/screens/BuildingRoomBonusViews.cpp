/*
 * Fills a card for a level; a level outside images keeps the previous picture.
 */
#include "village/screens/BuildingRoomBonusViews.h"

void BuildingRoomBonusView::Setup(Building*, int level) {
    if (image && level >= 0 && static_cast<size_t>(level) < images.size()) image->SetPicture(images[static_cast<size_t>(level)]);
    if (text) text->SetText(TextFor(level));
}
