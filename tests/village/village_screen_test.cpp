// The village screen in the real game: the back button while level 1's scene dialog is up and
// after it, and a tap on a building in each game state.
#include <gtest/gtest.h>

#include "VillageGame.h"
#include "frame/flow/GameManager.h"
#include "frame/services/DialogManager.h"
#include "frame/ui/MainMenuScreen.h"
#include "village/screens/BuildingLiveHouseDialog.h"
#include "village/screens/BuildingView.h"
#include "village/screens/VillageScreen.h"

namespace {

using villagetest::VillageGame;

// Runs on the full game rather than the bare village, because the back button and taps go through
// the screen manager and the game state.
class VillageScreenInGame : public VillageGame {
protected:
    ScreenManager& SM() { return *ScreenManager::Instance; }
};

}  // namespace

TEST_F(VillageScreenInGame, BackWaitsForTheSceneDialogThenGoesToTheMenu) {
    SM().OpenScreen(SM().villageScreen);
    // Gives the dialog time to come up after the screen opens.
    engine->RunFor(0.5);
    ASSERT_EQ(GameManager::Instance->gameState, GameStates::SceneDialog) << "a new game opens level 1's dialog";
    ASSERT_TRUE(DialogManager::Instance->isActiveDialog);
    SM().villageScreen->ProcessBackButton();
    // The cast gives both sides the same pointer type for the comparison.
    EXPECT_EQ(SM().currentScreen, static_cast<DialogScreen*>(SM().villageScreen)) << "back does nothing meanwhile";
    FinishSceneDialog();
    // Clears boxes left after the dialog, so the second press is judged with nothing over the
    // village.
    SM().interfaceBlock->CloseAllModalDialogs();
    SM().villageScreen->ProcessBackButton();
    EXPECT_EQ(SM().currentScreen, static_cast<DialogScreen*>(SM().mainMenuScreen));
}

TEST_F(VillageScreenInGame, ATapOnAHouseOpensItsDialogInEveryGameState) {
    Building& house = B(BuildingTypes::BARRACKS);
    house.SwitchOn(true);
    // Marks the house as already described, so no first-opening description comes up.
    house.isLearnOpened = true;
    BuildingTouch* touch = dynamic_cast<BuildingView*>(house.buildingView.get())->gameObject()->GetComponent<BuildingTouch>();
    ASSERT_NE(touch, nullptr);
    for (GameStates state : {GameStates::PlayerTurn, GameStates::EnemyTurn, GameStates::SceneDialog}) {
        SM().OpenScreen(SM().villageScreen);
        // Set after OpenScreen, because opening the village can change the state itself, as the
        // test above shows.
        GameManager::Instance->gameState = state;
        touch->OnTouch();
        EXPECT_EQ(SM().currentScreen, static_cast<DialogScreen*>(SM().buildingWarriors)) << static_cast<int>(state);
        // Back to the village, so the next state starts from the same screen.
        SM().buildingWarriors->CloseToVillage();
    }
    // The loop ends on SceneDialog; this leaves an ordinary turn behind.
    GameManager::Instance->gameState = GameStates::PlayerTurn;
}
