// The unit card's bag count at its widest, a full bag of twelve: one line inside the card's inner
// border and clear of the bag's button, at 1280x720 and 1920x1080 in English and Russian, each
// frame checked as a picture (written when VORLINS_SHOTS_DIR names a folder).
#include <string>

#include "campaign/MapShotGame.h"
#include "engine/canvas.h"
#include "items/FindsManager.h"
#include "localisation/text_fit.h"
#include "units/TrollsManager.h"

namespace {

// The card's picture is 300 px wide; the inside edge of its dashed inner border lies 284 px in.
constexpr float kCardWidth = 300, kInnerRight = 284;

class BagCountShots : public test::CampaignGame, public ::testing::WithParamInterface<test::MapShot> {
protected:
    eng::Rect RectOf(const std::string& path) {
        eng::GameObject* o = Find(path);
        EXPECT_NE(o, nullptr) << path;
        auto r = o ? eng::UiScreenRect(*o) : std::nullopt;
        EXPECT_TRUE(r.has_value()) << path;
        return r.value_or(eng::Rect{});
    }
};

TEST_P(BagCountShots, TwoDigitCountsStayOnOneLineInsideTheCard) {
    const test::MapShot shot = GetParam();
    Launch(eng::Backend::Software, shot.w, shot.h, shot.lang);
    StartToNewGame();
    engine->RunFor(1.5);
    FinishSceneDialog();
    CloseTask();
    ScreenManager::Instance->OpenScreen(ScreenManager::Instance->mapScreen);
    engine->RunFor(1);
    ITroll& finder = *TrollsManager::Instance->GetTroll(TrollTypes::FINDER);
    ASSERT_EQ(finder.GetInvSize(), 12);

    const std::string card = "Canvas/Map/TrollPanel/CardFinder";
    const std::string label = card + "/Properties/BagCount";
    const eng::Rect cardRect = RectOf(card + "/Tap/Bg");
    const eng::Rect bag = RectOf(card + "/Properties/ButtonBag");
    const float innerRight = cardRect.x + cardRect.w * kInnerRight / kCardWidth;
    for (int count : {11, 12}) {
        SCOPED_TRACE(std::to_string(count) + " finds");
        while (finder.inventory.GetFindsCount() < count)
            ASSERT_TRUE(finder.inventory.AddFindAtFreeCell(FindsManager::Instance->CreateFind(FindKinds::Wood)));
        TrollsManager::Instance->UpdateView();
        engine->RunFor(0.2);
        const eng::Label* text = Find(label)->GetComponent<eng::Label>();
        ASSERT_NE(text, nullptr);
        ASSERT_EQ(text->text(), std::to_string(count) + "/12");
        EXPECT_TRUE(test::LabelFits(*text)) << "one line, within its box";
        const eng::Rect box = RectOf(label);
        EXPECT_LE(box.x + box.w, innerRight) << "the count's box ends inside the card's inner border";
        EXPECT_GE(box.x, bag.x + bag.w) << "the count starts right of the bag's button";
        EXPECT_GE(box.y, cardRect.y);
        EXPECT_LE(box.y + box.h, cardRect.y + cardRect.h);
        test::SaveShot(*engine, shot, "units", "bag_count_" + std::to_string(count));
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, BagCountShots, test::kMapShotSizes, test::MapShotName);

}  // namespace
