#pragma once
// Puts a room's own content on the three level cards of its upgrade page: the picture of what
// the level brings and its number.
#include <string>

#include "engine/object.h"
#include "engine/ui_builder.h"
#include "frame/ui/UiStyle.h"
#include "village/screens/BuildingRoomBonusViews.h"
#include "village/screens/BuildingUpgradeBlock.h"

// Every card of the page gets a bonus view of kind V with one picture per level, "<folder>/Bonus<l>".
template <class V>
void SetupRoomBonusCards(BuildingUpgradeBlock& page, const std::string& folder, int levels) {
    for (BuildingUpgradeCurrentLevelView* card : {page.curLevelView, page.nextLevelView, page.curLevelView1Pages}) {
        if (!card) continue;
        eng::GameObject* o = card->gameObject();
        auto* view = o->AddComponent<V>();
        view->image = eng::ui::Picture(o, "Bonus", {-30, -82}, {64, 64}, folder + "/Bonus0");
        view->image->preserveAspect = true;
        for (int l = 0; l < levels; ++l) view->images.push_back(folder + "/Bonus" + std::to_string(l));
        view->text = eng::ui::Text(o, "BonusValue", {34, -82}, {64, 48}, "", 32, style::kInk, eng::TextAlign::Left);
        view->text->SetBold(true);
        card->bonus = view;
    }
}
