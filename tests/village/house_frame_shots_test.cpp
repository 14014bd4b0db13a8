// The house dialog on its citizen page, its upgrade page and with its Vorlin out: every picture of
// the dialog (but the window itself and its close button, which sits on the corner) lies on the
// window's parchment, inside its wooden frame, and off the leaf sprigs in its lower corners (the
// room's backdrop behind the window aside).
// Each picture is also checked as a player looks at it, and written when VORLINS_SHOTS_DIR names
// a folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/GameFixture.h"
#include "engine/screen_rect.h"
#include "frame/ui/Interface.h"
#include "frame/ui/ScreenManager.h"
#include "items/FindsManager.h"
#include "map/MapManager.h"
#include "map/SectorsStructure.h"
#include "support/Pictures.h"
#include "units/ITroll.h"
#include "units/TrollWalker.h"
#include "units/TrollsManager.h"
#include "village/screens/BuildingLiveHouseDialog.h"
#include "village/screens/VillageScreen.h"

namespace {

struct Shot {
    const char* lang;
    int w, h;
};

bool Overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

std::string Str(const eng::Rect& r) {
    return "(" + std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " + std::to_string(int(r.w)) + "x" +
           std::to_string(int(r.h)) + ")";
}

// The pictures of `dialog` that leave the parchment of its window or lie on a corner sprig.
std::vector<std::string> OffTheParchment(eng::GameObject& dialog) {
    std::vector<std::string> out;
    eng::GameObject* window = dialog.Find("Window");
    EXPECT_NE(window, nullptr);
    if (!window) return out;
    const eng::Rect w = *eng::ScreenRectOf(*window);
    // UI/Dialog/Background (880x580, stretched to the window): the parchment starts 26 units in,
    // and the sprigs grow up and in from the lower corners, 101 units across and 48 high.
    const float sx = w.w / 880, sy = w.h / 580;
    const eng::Rect parchment{w.x + 26 * sx, w.y + 26 * sy, w.w - 52 * sx, w.h - 52 * sy};
    const eng::Rect sprigs[] = {{w.x + 44 * sx, w.y + 500 * sy, 57 * sx, 48 * sy},
                                {w.x + w.w - 101 * sx, w.y + 500 * sy, 57 * sx, 48 * sy}};
    dialog.Visit([&](eng::GameObject& o) {
        if (!o.activeSelf() || &o == window || o.name() == "ButtonClose") return false;
        auto* image = o.GetComponent<eng::Image>();
        if (!image || !image->enabled() || image->color().a <= 0) return true;
        const auto r = eng::ScreenRectOf(o);
        if (!r || r->w <= 0 || r->h <= 0) return true;
        // The room's backdrop behind the window.
        if (r->w >= w.w && r->h >= w.h) return true;
        const float slack = 1;
        if (r->x < parchment.x - slack || r->y < parchment.y - slack || r->x + r->w > parchment.x + parchment.w + slack ||
            r->y + r->h > parchment.y + parchment.h + slack)
            out.push_back(o.parent()->name() + "/" + o.name() + " " + Str(*r) + " past the parchment " + Str(parchment));
        for (const eng::Rect& s : sprigs)
            if (Overlap(*r, s)) out.push_back(o.parent()->name() + "/" + o.name() + " " + Str(*r) + " on a sprig " + Str(s));
        return true;
    });
    return out;
}

class HouseFrameShots : public test::GameFixture, public ::testing::WithParamInterface<Shot> {};

TEST_P(HouseFrameShots, EverythingLiesInsideTheFrame) {
    const Shot s = GetParam();
    Launch(eng::Backend::Software, s.w, s.h, s.lang);
    StartToNewGame();
    engine->RunFor(1.5);
    FinishSceneDialog();
    auto* sm = ScreenManager::Instance;
    sm->interfaceBlock->CloseAllModalDialogs();
    Village& v = WorldManager::Instance->village;
    for (BuildingTypes t : Village::kOrder) v.GetBuilding(t).SwitchOn(true);
    v.SetupBuilding(BuildingTypes::SCOUTS, 1, false);
    Building& scouts = v.GetBuilding(BuildingTypes::SCOUTS);
    scouts.isLearnOpened = true;
    ITroll& scout = *TrollsManager::Instance->GetTroll(TrollTypes::SCOUT);
    scout.inventory.AddFind(0, FindsManager::Instance->CreateFind(FindKinds::Rope));
    sm->OpenScreen(sm->buildingScouts, sm->villageScreen);
    engine->RunFor(1.5);
    sm->interfaceBlock->CloseAllModalDialogs();
    engine->RunFor(0.5);
    auto check = [&](const std::string& page) {
        for (const std::string& fault : OffTheParchment(*sm->buildingScouts->gameObject())) ADD_FAILURE() << page << ": " << fault;
        test::CheckPicture(*engine, sm->buildingScouts->gameObject()->Path(),
                           "house_frame_" + page + "_" + s.lang + "_" + std::to_string(s.w) + ".png");
    };
    check("bag");
    sm->buildingScouts->ShowUpgrade();
    engine->RunFor(0.5);
    check("upgrade");
    sm->buildingScouts->ShowCitizen();
    scout.walker->GoToSector(MapManager::Instance->sectorsStructure->GetSector(6, 7));
    sm->buildingScouts->UpdateView();
    engine->RunFor(0.5);
    check("out");
}

INSTANTIATE_TEST_SUITE_P(Sizes, HouseFrameShots,
                         ::testing::Values(Shot{"en", 1280, 720}, Shot{"ru", 1280, 720}, Shot{"en", 1920, 1080},
                                           Shot{"ru", 1920, 1080}),
                         [](const ::testing::TestParamInfo<Shot>& i) {
                             return std::string(i.param.lang) + "_" + std::to_string(i.param.w);
                         });

}  // namespace
