// Pictures of what stood over what in the rooms, in both languages and at two screen sizes: the
// menu of a find in the workshop's chest stays off the title ribbon, the craft's flash leaves the
// crafted find in view from the moment it is made, the Tree's message does not let the page's
// text show through its own while it fades in, and the workshop's badge in the village stays off
// its chimney. Written when VORLINS_SHOTS_DIR names a folder.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "RoomsGame.h"
#include "campaign/LevelManager.h"
#include "engine/canvas.h"
#include "frame/ui/Interface.h"
#include "frame/ui/ScreenManager.h"
#include "engine/graphics_test_util.h"
#include "items/CellControllerUpgrade.h"
#include "items/screens/FindMenu.h"
#include "support/Pictures.h"
#include "village/Village.h"
#include "village/screens/BuildingTreeDialog.h"
#include "village/screens/VillageScreen.h"

namespace {

using namespace villagetest;
using K = FindKinds;

struct Shot {
    const char* lang;
    int w, h;
};

eng::Rect RectOf(const eng::GameObject& o) { return eng::UiScreenRect(o).value_or(eng::Rect{}); }

bool Meet(const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The frame drawn now, read back.
std::unique_ptr<gfx_test::Png> Frame(eng::Engine& engine, const std::string& name) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("vorlins-overlaps-" + std::to_string(::getpid()) + "-" + name + ".png");
    EXPECT_TRUE(engine.SaveScreenshot(file));
    auto png = std::make_unique<gfx_test::Png>(file);
    std::filesystem::remove(file);
    return png;
}

// The mean difference of two frames over a rectangle, 0 to 255.
float Difference(const gfx_test::Png& a, const gfx_test::Png& b, const eng::Rect& r) {
    double sum = 0;
    int n = 0;
    for (int y = int(r.y); y < int(r.y + r.h); ++y)
        for (int x = int(r.x); x < int(r.x + r.w); ++x) {
            const gfx_test::Rgb p = a.At(x, y), q = b.At(x, y);
            sum += (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b)) / 3.0;
            ++n;
        }
    return n ? float(sum / n) : 0;
}

class RoomOverlapsShots : public RoomsGame, public ::testing::WithParamInterface<Shot> {
protected:
    void SetUp() override { test::GameFixture::SetUp(); }

    void Start() {
        const Shot s = GetParam();
        Launch(eng::Backend::Software, s.w, s.h, s.lang);
        StartToNewGame();
        engine->RunFor(1.5);
        if (GameManager::Instance->gameState == GameStates::SceneDialog) FinishSceneDialog();
        for (BuildingTypes t : Village::kOrder) V().GetBuilding(t).SwitchOn(true);
        CloseBox();
    }
    void CloseBox() {
        ScreenManager::Instance->interfaceBlock->CloseAllModalDialogs();
        engine->RunFor(0.5);
    }
    std::string Name(const char* what) {
        const Shot s = GetParam();
        return std::string(what) + "_" + s.lang + "_" + std::to_string(s.w) + ".png";
    }
    void Check(const std::string& front, const char* what) { test::CheckPicture(*engine, front, Name(what)); }
};

TEST_P(RoomOverlapsShots, WorkshopMenuAndCraft) {
    Start();
    auto* sm = ScreenManager::Instance;
    LevelManager::Instance->SwitchBook(true);
    V().SetupBuilding(BuildingTypes::WORKSHOP, 2, false);
    B(BuildingTypes::WORKSHOP).isLearnOpened = true;
    sm->OpenScreen(&WorkshopDialog(), sm->villageScreen);
    CloseBox();
    const std::string front = WorkshopDialog().gameObject()->Path();
    const eng::Rect title = RectOf(*WorkshopDialog().gameObject()->Find("Title"));

    // The menu of a find in each of the chest's top cells keeps off the title ribbon and the
    // screen's edge; the bottom row's menus too.
    for (int i = 0; i < 6; ++i) {
        Give(K::Acorn, 0);
        Drag(HudCell(0), ChestCell(i));
    }
    for (int i = 0; i < 6; ++i) {
        sm->interfaceBlock->OpenFindMenu(ChestCell(i).GetFind());
        engine->Step();
        const eng::Rect menu = RectOf(*FindMenu::Current()->gameObject()->Find("Bg"));
        EXPECT_FALSE(Meet(menu, title)) << "the menu of chest cell " << i << " covers the title";
        EXPECT_FALSE(Meet(menu, RectOf(*ChestCell(i).gameObject()))) << "the menu of chest cell " << i << " covers its find";
        if (i == 1) {
            engine->RunFor(0.1);
            Check(FindMenu::Current()->gameObject()->Path(), "workshop_menu_top");
        }
        if (i == 4) {
            engine->RunFor(0.1);
            Check(FindMenu::Current()->gameObject()->Path(), "workshop_menu_bottom");
        }
    }
    sm->interfaceBlock->CloseFindMenu();

    // The craft: made at 0.4 s, and in view from then on, though the flash plays to 2.3 s.
    Give(K::Wood, 0);
    Drag(HudCell(0), RecipeCell(0));
    Give(K::Wood, 0);
    Drag(HudCell(0), RecipeCell(1));
    engine->RunFor(0.3);
    Table().Craft();
    engine->RunFor(0.35);
    Check(front, "workshop_craft_flash");
    engine->RunFor(0.25);
    ASSERT_TRUE(RecipeCell(0).HasFind());
    EXPECT_EQ(RecipeCell(0).GetFind()->kind, K::Board);
    const eng::Rect made = RectOf(*RecipeCell(0).gameObject());
    std::vector<std::pair<float, std::unique_ptr<gfx_test::Png>>> during;
    float elapsed = 0.6f;
    for (float t : {0.6f, 1.2f, 2.0f}) {
        engine->RunFor(t - elapsed);
        elapsed = t;
        during.emplace_back(t, Frame(*engine, "craft"));
        if (t == 1.2f) Check(front, "workshop_craft_made");
    }
    engine->RunFor(1.0);
    const auto after = Frame(*engine, "craft_after");
    for (const auto& [t, frame] : during)
        EXPECT_LT(Difference(*frame, *after, made), 6) << "the crafted find is hidden " << t << " s after the craft began";
    Check(front, "workshop_craft_done");
}

TEST_P(RoomOverlapsShots, TreeMessage) {
    Start();
    auto* sm = ScreenManager::Instance;
    V().SetupBuilding(BuildingTypes::TREE, 0, false);
    B(BuildingTypes::TREE).isLearnOpened = true;
    sm->OpenScreen(sm->buildingTree, sm->villageScreen);
    CloseBox();
    const std::string box = std::string(kModalBox) + "/Box";
    const eng::GameObject* text = sm->buildingTree->gameObject()->Find("Pearls/Description");
    ASSERT_NE(text, nullptr);
    Give(K::Pearl, 0);
    ICellController& pearl = *sm->buildingTree->description->inventory->cells[0];
    Drag(HudCell(0), pearl);
    ASSERT_EQ(B(BuildingTypes::TREE).level, 1) << "the pearl did not raise the Tree";
    const eng::Rect boxText = RectOf(*engine->scene().Find(std::string(kModalBox) + "/Box/Description"));
    ASSERT_TRUE(Meet(boxText, RectOf(*text))) << "the case needs the message over the page's text";
    // While it fades in, the page's text does not show through the message's.
    const eng::Rect page = RectOf(*text);
    const float x = std::max(boxText.x, page.x), y = std::max(boxText.y, page.y);
    const eng::Rect both{x, y, std::min(boxText.x + boxText.w, page.x + page.w) - x, std::min(boxText.y + boxText.h, page.y + page.h) - y};
    float elapsed = 0;
    for (float t : {0.15f, 0.3f, 0.6f}) {
        engine->RunFor(t - elapsed);
        elapsed = t;
        const auto with = Frame(*engine, "tree_with");
        eng::GameObject* label = sm->buildingTree->gameObject()->Find("Pearls/Description");
        label->SetActive(false);
        const auto without = Frame(*engine, "tree_without");
        label->SetActive(true);
        EXPECT_LT(Difference(*with, *without, both), 2) << "the page's text shows through the message " << t << " s after it opened";
        if (t == 0.3f) Check(box, "tree_message_fading");
    }
    engine->RunFor(1.0);
    Check(box, "tree_message");
}

TEST_P(RoomOverlapsShots, VillageWorkshopBadge) {
    Start();
    auto* sm = ScreenManager::Instance;
    for (int level : {2, 3}) {
        V().SetupBuilding(BuildingTypes::WORKSHOP, level, true);
        sm->OpenScreen(sm->villageScreen);
        CloseBox();
        const eng::GameObject* figure = sm->villageScreen->gameObject()->Find("Buildings/WORKSHOP");
        ASSERT_NE(figure, nullptr);
        const eng::GameObject* badge = figure->Find("Attention");
        ASSERT_TRUE(badge && badge->activeInHierarchy()) << "the workshop asks for no attention";
        // The chimney of the workshop's pictures from its second level, in the pictures' own
        // 256 x 256 box (y down): its cap from x 164 to 204 at y 37, the pipe down to the roof.
        const eng::Rect picture = RectOf(*figure->Find("Main"));
        const float k = picture.w / 256;
        const eng::Rect chimney{picture.x + 164 * k, picture.y + 37 * k, 40 * k, 70 * k};
        EXPECT_FALSE(Meet(RectOf(*badge), chimney)) << "the badge sits on the chimney at level " << level;
        if (level == 2) Check(sm->villageScreen->gameObject()->Path(), "village_workshop_badge");
    }
}

TEST_P(RoomOverlapsShots, VillageBadgesStandApartFromTheClocks) {
    // Every building asking for attention at once, and the clock's mark lit over the village.
    Start();
    auto* sm = ScreenManager::Instance;
    for (BuildingTypes type : Village::kOrder) V().SetupBuilding(type, 1, true);
    sm->OpenScreen(sm->villageScreen);
    CloseBox();
    sm->interfaceBlock->ShowClockAttention();
    engine->RunFor(1.0);
    std::vector<std::pair<std::string, eng::Rect>> badges;
    const eng::GameObject* buildings = sm->villageScreen->gameObject()->Find("Buildings");
    ASSERT_NE(buildings, nullptr);
    for (const auto& figure : buildings->children())
        if (const eng::GameObject* badge = figure->Find("Attention"); badge && badge->activeInHierarchy())
            badges.emplace_back(figure->name(), RectOf(*badge));
    ASSERT_GE(badges.size(), 5u) << "the buildings ask for no attention";
    const eng::GameObject* clock = sm->interfaceBlock->GetClock().attentionMarker.get()
                                       ? sm->interfaceBlock->GetClock().attentionMarker->gameObject()
                                       : nullptr;
    ASSERT_TRUE(clock && clock->activeInHierarchy()) << "the clock's mark is not lit";
    badges.emplace_back("the clock", RectOf(*clock));
    for (size_t i = 0; i < badges.size(); ++i)
        for (size_t j = i + 1; j < badges.size(); ++j)
            EXPECT_FALSE(Meet(badges[i].second, badges[j].second)) << badges[i].first << "'s mark meets " << badges[j].first << "'s";
    Check(sm->villageScreen->gameObject()->Path(), "village_all_badges");
}

INSTANTIATE_TEST_SUITE_P(Sizes, RoomOverlapsShots,
                         ::testing::Values(Shot{"en", 1280, 720}, Shot{"ru", 1280, 720}, Shot{"en", 1920, 1080},
                                           Shot{"ru", 1920, 1080}),
                         [](const ::testing::TestParamInfo<Shot>& i) {
                             return std::string(i.param.lang) + "_" + std::to_string(i.param.w);
                         });

}  // namespace
