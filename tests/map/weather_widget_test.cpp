// The HUD's weather widget in the real game: shown only on a level with weather, its tap message
// by weather with the wish and the days left, and the map brought to the wizard.
#include "enemies/Enemy.h"
#include "frame/ui/CameraBordersController.h"
#include "frame/ui/SwipeController.h"
#include "map/MapScreenGame.h"
#include "map/WeatherManager.h"
#include "map/screens/WeatherView.h"

namespace maptest {
namespace {

constexpr const char* kWidget = "Canvas/Interface/Weather";

class WeatherWidget : public MapScreenGame {
protected:
    ILevelSetup& Level() { return *LevelManager::Instance->curLevel->levelSetup; }
    void Refresh() {
        ScreenManager::Instance->interfaceBlock->UpdateVisibility();
        Step();
    }
};

TEST_F(WeatherWidget, ShowsOnlyOnALevelWithWeather) {
    Refresh();
    EXPECT_FALSE(IsOpen(kWidget));
    Level().isAvWeather = true;
    Refresh();
    EXPECT_TRUE(IsOpen(kWidget));
}

TEST_F(WeatherWidget, ATapTellsTheWishAndTheDaysLeftAndFindsTheWizard) {
    Level().isAvWeather = true;
    Refresh();
    Sector& far = At(6, 11);
    far.walkPlace->Fog();
    Foe(far, EnemyKinds::WizardEvil);
    auto saved = std::make_shared<lWeather>();
    saved->Setup(FindKinds::Candy, WeatherTypes::Storm, 3);
    WeatherManager::Instance->Setup(saved);
    Click(kWidget);
    ASSERT_TRUE(BoxShows(LocalStrings::MESSAGE_WeatherCounter_hBAD));
    EXPECT_TRUE(BoxIsGood());
    EXPECT_EQ(Box().description->text(), "Rozeze will improve the weather if he receives his gift: Candy. Left: 3 day(s)");
    EXPECT_FALSE(far.walkPlace->IsFog()) << "the wizard's sector is uncovered";
    engine->RunFor(2);
    // The wizard in the middle of what the HUD leaves clear.
    const eng::Vec3 camera = Screen()->camera->gameObject()->localPosition() +
                             Screen()->swipeController->cameraBordersController->ClearCentreOffset();
    const eng::Vec3 wizard = SectorsView::ViewOf(far)->GetLocalPosition();
    EXPECT_NEAR(camera.x, wizard.x, 0.6f);
}

TEST_F(WeatherWidget, ATapDoesNothingWhereTheWeatherNeverWorsens) {
    Level().isAvWeather = true;
    Level().isAlltimeGoodWeather = true;
    Refresh();
    Click(kWidget);
    EXPECT_FALSE(Box().IsActiveDialog());
}

}  // namespace
}  // namespace maptest
