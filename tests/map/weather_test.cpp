// The weather's turns: the countdown, the stages, the steps they give, the widget's label, the
// wizard's wishes, and the levels where the weather stands still or does not exist.
#include "WeatherWorld.h"
#include "enemies/Enemy.h"
#include "engine/ui_builder.h"
#include "map/screens/WeatherView.h"
#include "units/WalkersManager.h"

namespace {

using W = WeatherTypes;
using Weather = maptest::WeatherWorld;

// One row of the table: a start stage and a number of turns to play, then the stage, days left,
// step buff and label expected afterwards. The level matters because the last battle's weather
// never worsens and early levels have none.
struct TurnsCase {
    const char* name;
    int level;  // 1-based
    W start;
    int turns;
    W weather;
    int days;
    int buff;
    const char* label;  // empty: the widget is hidden
};

class WeatherTurns : public maptest::WeatherWorld, public ::testing::WithParamInterface<TurnsCase> {};

// The view is built before the weather is set up and the turns are played, so its label has to
// follow the later changes by itself.
TEST_P(WeatherTurns, CountDownAndWorsenOneStageAtZero) {
    const TurnsCase& c = GetParam();
    OnLevel(c.level);
    Countdown(5);
    eng::GameObject* hud = engine.scene().CreateObject("Hud");
    hud->AddComponent<eng::RectTransform>(eng::Vec2{1280, 720});
    WeatherView* view = WeatherView::Build(hud);
    weather->weather.Setup(c.start);
    // Taking the buff in force off the present steps leaves the steps without weather. A start
    // under Sun has one step more, so the 1 is taken off here and a Storm at the end must show
    // that base less 1.
    const int stepsWithoutWeather = Finder().parameters.powerBase - weather->GetStepBuff();
    // The countdown starts again whenever it runs out, even under Storm. Twelve turns of Storm use
    // up 5 and 5 days and then 2 of the next 5, which leaves 3. Ten turns from Sun pass through
    // Clouds at the fifth and reach Storm at the tenth.
    for (int i = 0; i < c.turns; ++i) weather->ProcessTurn();
    EXPECT_EQ(weather->weather.weatherType, c.weather);
    EXPECT_EQ(weather->weather.daysUntillBadWeather, c.days);
    EXPECT_EQ(weather->GetStepBuff(), c.buff);
    EXPECT_EQ(Finder().parameters.powerBase, stepsWithoutWeather + c.buff) << "the steps per turn follow the weather";
    // The row without weather has no text to compare, so its label is skipped.
    if (*c.label) {
        EXPECT_EQ(view->text->text(), c.label);
    }
}

// With a countdown of 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, WeatherTurns,
    ::testing::Values(TurnsCase{"CloudsHoldForFourTurns", 27, W::Clouds, 4, W::Clouds, 1, 0, "+0"},
                      TurnsCase{"CloudsTurnToStormOnTheFifth", 27, W::Clouds, 5, W::Storm, 5, -1, "-1"},
                      TurnsCase{"StormStaysStorm", 27, W::Storm, 12, W::Storm, 3, -1, "-1"},
                      TurnsCase{"SunTurnsToCloudsOnTheFifth", 30, W::Sun, 5, W::Clouds, 5, 0, "+0"},
                      TurnsCase{"SunHoldsForFourTurns", 30, W::Sun, 4, W::Sun, 1, 1, "+1"},
                      TurnsCase{"TenTurnsFromSunToStorm", 31, W::Sun, 10, W::Storm, 5, -1, "-1"},
                      TurnsCase{"NeverWorsensOnTheLastBattle", 32, W::Clouds, 9, W::Clouds, 5, 0, "+0"},
                      TurnsCase{"NoWeatherOnAnEarlyLevel", 20, W::Storm, 9, W::Storm, 5, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// With a countdown of 2, three rounds of two turns go Sun to Clouds, Clouds to Storm, and Storm to
// Storm. The last round changes no stage but still draws a new wish.
TEST_F(Weather, EveryChangeOfStageDrawsTheOtherOfTwoListedWishes) {
    OnLevel(28);
    Countdown(2);
    // With two kinds listed and the present one left out of the draw, the result is certain and
    // the test needs no seeded randomness.
    LevelSwitches().weatherWishes = std::vector<FindKinds>{FindKinds::Acorn, FindKinds::Candy};
    weather->weather.Setup(W::Sun);
    weather->wishes.Setup(FindKinds::Acorn);
    std::vector<FindKinds> seen;
    for (int i = 0; i < 3; ++i) {
        weather->ProcessTurn();
        weather->ProcessTurn();
        seen.push_back(weather->wishes.wish);
    }
    // Improving goes back one stage, from Storm to Clouds, and draws the fourth wish.
    weather->weather.ImproveWeather();
    seen.push_back(weather->wishes.wish);
    EXPECT_EQ(seen, (std::vector<FindKinds>{FindKinds::Candy, FindKinds::Acorn, FindKinds::Candy, FindKinds::Acorn}));
    EXPECT_EQ(weather->weather.weatherType, W::Clouds);
}

// Two turns bring the countdown from 5 to 3 first, so the 5 found at the end shows a restart and
// not an untouched counter.
TEST_F(Weather, AGrantedWishUnderSunKeepsSunButStartsTheCountdownAgain) {
    OnLevel(28);
    // Without a list of its own the level falls back to candy. The wish starts as an acorn so that
    // the change can be seen.
    LevelSwitches().weatherWishes.reset();
    Countdown(5);
    weather->weather.Setup(W::Sun);
    weather->ProcessTurn();
    weather->ProcessTurn();
    weather->wishes.Setup(FindKinds::Acorn);
    weather->weather.ImproveWeather();
    EXPECT_EQ(weather->weather.weatherType, W::Sun);
    EXPECT_EQ(weather->weather.daysUntillBadWeather, 5);
    EXPECT_EQ(weather->wishes.wish, FindKinds::Candy) << "a level listing no wishes wishes for candy";
}

// Neither list offers a second kind, though one has two entries. Drawing until a different kind
// comes up would not end here.
TEST_F(Weather, TheWishOfALevelListingOneKindRepeatedStaysThatKind) {
    OnLevel(28);
    for (auto list : {std::vector<FindKinds>{FindKinds::Acorn}, std::vector<FindKinds>{FindKinds::Acorn, FindKinds::Acorn}}) {
        LevelSwitches().weatherWishes = list;
        weather->wishes.Setup(FindKinds::Acorn);
        weather->wishes.GenerateWish();
        EXPECT_EQ(weather->wishes.wish, FindKinds::Acorn);
    }
}

// The wizard is looked up on the map both by InitWizard and when a wish is finished, so one that
// arrives late is still found.
TEST_F(Weather, TheWizardIsFoundOnTheMapAndForgottenOnceDestroyed) {
    OnLevel(28);
    weather->wishes.InitWizard();
    EXPECT_FALSE(weather->wishes.wizard) << "no wizard on the map yet";
    WalkersManager& walkers = *MapManager::Instance->walkersManager;
    Enemy* wizard = walkers.CreateEnemy(&At(3, 7), EnemyKinds::WizardEvil);
    ASSERT_NE(wizard, nullptr);
    weather->wishes.OnWishFinished();
    EXPECT_EQ(weather->wishes.wizard.get(), wizard);
    walkers.DestroyEnemy(wizard);
    // A frame passes before the check, so that an object removed at the end of the frame is gone
    // too.
    engine.Step();
    EXPECT_FALSE(weather->wishes.wizard);
    // Looking again must not bring the destroyed wizard back.
    weather->wishes.OnWishFinished();
    EXPECT_FALSE(weather->wishes.wizard);
}

// The record is compared by value after a round trip through Setup and GetSaveStructure.
TEST_F(Weather, TheWeatherAndTheWishTravelInTheirRecord) {
    OnLevel(29);
    auto saved = std::make_shared<lWeather>();
    saved->Setup(FindKinds::Acorn, W::Clouds, 4);
    weather->Setup(saved);
    EXPECT_EQ(weather->GetSaveStructure(), *saved);
    EXPECT_EQ(weather->weather.weatherType, W::Clouds);
    weather->Setup(nullptr);
    EXPECT_EQ(weather->GetSaveStructure(), *saved) << "no record changes nothing";
}

}  // namespace
