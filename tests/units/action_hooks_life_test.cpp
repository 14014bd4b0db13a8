// The actions' hooks live no longer than what set them: a headless world built after a whole game
// has gone meets the stand-ins instead of calling into the gone game's map screen and unit panel.
#include <gtest/gtest.h>

#include <vector>

#include "UnitsWorld.h"
#include "support/GameFixture.h"
#include "units/actions/ActionWorld.h"

namespace unitstest {
namespace {

class ActionHooksLife : public test::GameFixture {};

// The hooks the game's screens set, by name.
struct Named {
    const char* name;
    bool set;
};

std::vector<Named> ScreenHooks() {
    const ActionHooks& h = ActionWorld::hooks;
    return {{"closeActions", static_cast<bool>(h.closeActions)},
            {"showActionsIfSelected", static_cast<bool>(h.showActionsIfSelected)},
            {"showActionsForCurrentTroll", static_cast<bool>(h.showActionsForCurrentTroll)},
            {"centerMap", static_cast<bool>(h.centerMap)},
            {"showSelection", static_cast<bool>(h.showSelection)},
            {"openExchangeInventory", static_cast<bool>(h.openExchangeInventory)}};
}

TEST_F(ActionHooksLife, AHeadlessWorldAfterAWholeGameMeetsTheStandIns) {
    Launch();
    StartToNewGame();
    FinishSceneDialog();
    for (const Named& h : ScreenHooks()) EXPECT_TRUE(h.set) << h.name << ": the running game answers it";
    engine.reset();
    for (const Named& h : ScreenHooks()) EXPECT_FALSE(h.set) << h.name << " outlived its game";

    struct World : UnitsWorld {
        void TestBody() override {}
        using UnitsWorld::SetUp;
        using UnitsWorld::Finder;
        using UnitsWorld::Warrior;
        using UnitsWorld::Field;
    } world;
    world.SetUp();
    // Every call the gone screens answered, made in the new world.
    ActionWorld::CloseActions();
    ActionWorld::ShowActionsIfSelected(world.Finder());
    ActionWorld::ShowActionsForCurrentTroll();
    ActionWorld::CenterMap(world.Field());
    ActionWorld::ShowSelection(world.Field(), SelectionMarks::Go);
    ActionWorld::OpenExchangeInventory(world.Finder(), world.Warrior());
    ActionWorld::OpenQuestDialog(world.Field());
    for (const Named& h : ScreenHooks()) EXPECT_FALSE(h.set) << h.name;
}

TEST_F(ActionHooksLife, AHookSetDuringAnEngineEndsWithIt) {
    {
        eng::Engine first;
        ActionWorld::hooks.isLevelWithWeather = [] { return true; };
        EXPECT_TRUE(ActionWorld::hooks.isLevelWithWeather);
    }
    EXPECT_FALSE(ActionWorld::hooks.isLevelWithWeather) << "the stand-in answers again";
    // Set with no engine running, a hook stays until it is reset.
    ActionWorld::hooks.isLevelWithWeather = [] { return true; };
    EXPECT_TRUE(ActionWorld::hooks.isLevelWithWeather);
    ActionWorld::hooks.isLevelWithWeather = nullptr;
    EXPECT_FALSE(ActionWorld::hooks.isLevelWithWeather);
}

}  // namespace
}  // namespace unitstest
