// Pictures of the end of the game: the closing level's dialog read to its end, then the titles
// over the village a second later, at 1280x720 and 1920x1080, in English and Russian, checked as
// a player would look at them, and the scroll whole: nothing of it drawn past its rollers.
#include <SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/canvas.h"
#include "engine/graphics.h"
#include "engine/ui.h"

#include "campaign/CampaignGame.h"
#include "frame/base/IHud.h"
#include "frame/ui/InterfaceTitles.h"
#include "support/Pictures.h"

namespace {

struct FreeSurface {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, FreeSurface>;

uint32_t Pixel(SDL_Surface& s, int x, int y) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(&s, SDL_PIXELFORMAT_RGBA32, 0);
    uint32_t v = 0;
    if (rgba && x >= 0 && y >= 0 && x < rgba->w && y < rgba->h)
        v = static_cast<const uint32_t*>(rgba->pixels)[y * rgba->pitch / 4 + x];
    SDL_FreeSurface(rgba);
    return v;
}

struct Shot {
    int w, h;
    const char* lang;
};

class EndTitlesShots : public test::CampaignGame, public ::testing::WithParamInterface<Shot> {};

TEST_P(EndTitlesShots, TitlesAfterTheClosingDialog) {
    const Shot shot = GetParam();
    Launch(eng::Backend::Software, shot.w, shot.h, shot.lang);
    StartToNewGame();
    engine->RunFor(1.5);
    FinishSceneDialog();
    CloseTask();
    engine->RunFor(1.1);
    Levels().SetupLevel(32);
    HudLink::ShowCurrentDialog();
    FinishSceneDialog();
    // The step a second after the dialog, the flash and the titles' fade-in.
    engine->RunFor(1.1 + 2.5);
    ASSERT_TRUE(Hud().titles->isTitles);
    const std::string tag = std::to_string(shot.w) + "x" + std::to_string(shot.h) + "_" + shot.lang;
    test::CheckPicture(*engine, "Canvas/Interface/TitlesPlace/Titles", "end_titles_" + tag + ".png");

    // The scroll is whole: where its picture draws nothing (the corners beside the rollers' knobs,
    // below the bottom roller), the village shows through just as it does with the scroll gone.
    eng::GameObject* scroll = Find("Canvas/Interface/TitlesPlace/Titles/Scroll");
    ASSERT_NE(scroll, nullptr);
    const eng::Rect at = *eng::UiScreenRect(*scroll);
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / ("titles_" + tag);
    auto frame = [&](const char* name) {
        engine->scene().MarkDirty();
        engine->graphics().Draw(engine->scene());
        EXPECT_TRUE(engine->SaveScreenshot(dir / name));
        return SurfacePtr(IMG_Load((dir / name).string().c_str()));
    };
    SurfacePtr with = frame("with.png");
    scroll->GetComponent<eng::Image>()->SetAlpha(0);
    SurfacePtr without = frame("without.png");
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(with && without);
    // Points of the 940x680 picture outside every shape of the scroll.
    for (eng::Vec2 p : {eng::Vec2{8, 6}, {60, 4}, {40, 72}, {92, 674}, {470, 676}, {8, 676}, {932, 6}, {848, 674}}) {
        const int x = static_cast<int>(at.x + p.x / 940 * at.w), y = static_cast<int>(at.y + p.y / 680 * at.h);
        EXPECT_EQ(Pixel(*with, x, y), Pixel(*without, x, y)) << "the scroll draws at (" << p.x << ", " << p.y << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, EndTitlesShots,
                         ::testing::Values(Shot{1280, 720, "en"}, Shot{1280, 720, "ru"}, Shot{1920, 1080, "en"},
                                           Shot{1920, 1080, "ru"}),
                         [](const ::testing::TestParamInfo<Shot>& i) { return std::string(i.param.lang) + "_" + std::to_string(i.param.w); });

}  // namespace
