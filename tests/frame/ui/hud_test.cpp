// The HUD in the running game: which parts each screen shows and how they look, the buttons'
// attention, the counter's shine and the plain scene button.
#include <gtest/gtest.h>

#include <string>

#include "campaign/Level.h"
#include "campaign/LevelManager.h"
#include "frame/services/DialogManager.h"
#include "engine/camera.h"
#include "frame/services/DonateManager.h"
#include "frame/ui/ButtonCounterController.h"
#include "frame/ui/CameraMoveController.h"
#include "frame/ui/SwipeController.h"
#include "frame/ui/SwipeControllerScene.h"
#include "map/MapManager.h"
#include "map/screens/SectorView.h"
#include "map/SectorsStructure.h"
#include "frame/ui/ButtonStatesController.h"
#include "frame/ui/HudButtonControllers.h"
#include "frame/ui/Interface.h"
#include "frame/ui/ModalDialog.h"
#include "frame/ui/ScreenManager.h"
#include "frame/ui/SimpleButton.h"
#include "map/screens/MapScreen.h"
#include "map/WorldManager.h"
#include "HudGame.h"
#include "village/screens/VillageScreen.h"

namespace {

// Works on a running game with the HUD up. The tests change manager state directly and then read
// the HUD's objects by their scene path.
class Hud : public test::HudGame {
protected:
    // The found object and its controller are used without a check, so the path must exist and
    // carry a ButtonStatesController.
    ButtonStates Look(const char* path) { return Find(path)->GetComponent<ButtonStatesController>()->state; }
};

// Screen flags x scene dialog x the level's switches, each part's shown, active and look, as
// the HUD's visibility table gives them.
TEST_F(Hud, EachPartFollowsTheScreenTheSceneDialogAndTheLevel) {
    // The rows fill these fields by position: three inputs, then nine shown flags, then five
    // active flags. A field added or moved here shifts the values in each row.
    struct Case {
        const char* name;
        bool dialog, levelClock, levelBook;
        // shown
        bool cells, clock, menu, village, map, book, sceneButton, center, shelf;
        // active
        bool clockActive, villageActive, mapActive, bookActive, sceneActive;
    };
    auto* level = LevelManager::Instance->curLevel.get();
    ASSERT_NE(level, nullptr);
    DialogScreen* map = sm->mapScreen;
    // In the scene dialog row the clock, book and shelf stay shown while the centre button goes
    // and the active flags turn false. In the last row the clock is still shown but inactive,
    // whereas the book button disappears altogether.
    const Case cases[] = {
        {"plain map", false, true, true, true, true, true, true, false, true, true, true, true, true, true, true, true, true},
        {"scene dialog", true, true, true, true, true, true, true, false, true, true, false, true, false, false, false, false, false},
        {"no clock, no book", false, false, false, true, true, true, true, false, false, true, true, true, false, true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The dialog flag and both level switches are set before SetupVisibility, because the
        // checks below read what that one call leaves behind.
        DialogManager::Instance->isActiveDialog = c.dialog;
        level->SwitchClock(c.levelClock);
        level->SwitchBook(c.levelBook);
        hud->SetupVisibility(map);
        EXPECT_EQ(IsOpen("Canvas/Interface/Cells"), c.cells);
        EXPECT_EQ(IsOpen("Canvas/Interface/Clock"), c.clock);
        EXPECT_EQ(IsOpen("Canvas/Interface/ButtonMenu"), c.menu);
        EXPECT_EQ(IsOpen("Canvas/Interface/ButtonVillage"), c.village);
        EXPECT_EQ(IsOpen("Canvas/Interface/ButtonMap"), c.map);
        EXPECT_EQ(IsOpen("Canvas/Interface/ButtonBook"), c.book);
        EXPECT_EQ(IsOpen("Canvas/Interface/ButtonSceneDialog"), c.sceneButton);
        EXPECT_EQ(IsOpen("Canvas/Interface/ButtonCenter"), c.center);
        EXPECT_EQ(IsOpen("Canvas/Interface/ButtonMagicShop"), c.shelf);
        EXPECT_FALSE(IsOpen("Canvas/Interface/Counter")) << "no level counts rescued folk yet";
        EXPECT_EQ(hud->clock.isActive, c.clockActive);
        // Turns an expected active flag into a look: true gives IsActive, false gives IsPassive. A
        // hidden button has a third look, so callers handle that case themselves.
        auto passive = [](bool active) { return active ? ButtonStates::IsActive : ButtonStates::IsPassive; };
        EXPECT_EQ(Look("Canvas/Interface/ButtonVillage"), passive(c.villageActive));
        // The map button has no place on the map screen, so its look is hidden in all three rows.
        EXPECT_EQ(Look("Canvas/Interface/ButtonMap"), ButtonStates::IsHidden);
        EXPECT_EQ(Look("Canvas/Interface/ButtonBook"), c.book ? passive(c.bookActive) : ButtonStates::IsHidden);
        // Just the passive look is pinned here; when the scene button is active, its exact look is
        // left open.
        if (!c.sceneActive) {
            EXPECT_EQ(Look("Canvas/Interface/ButtonSceneDialog"), ButtonStates::IsPassive);
        }
        // The look and the engine button's own interactable flag are separate, and a passive
        // village button must also refuse taps.
        EXPECT_EQ(Find("Canvas/Interface/ButtonVillage")->GetComponent<eng::Button>()->interactable, c.villageActive);
    }
    // The last row already leaves this false; resetting it keeps the flag down even if the rows
    // are reordered.
    DialogManager::Instance->isActiveDialog = false;
}

// Two separate gates are tried, the turn and the moving clock. Each is closed on its own, so a
// gate that stopped working can't hide behind the other.
TEST_F(Hud, CommandsActOnlyWhileThePlayerMayAct) {
    sm->OpenScreen(sm->mapScreen);
    auto& game = *GameManager::Instance;
    // Any of these commands getting through would show up as a changed screen or as an open shelf.
    auto tryAll = [&] {
        hud->OpenMainMenu();
        hud->OpenVillage();
        hud->OpenMagicShop();
        hud->OpenBook();
    };
    game.gameState = GameStates::EnemyTurn;
    tryAll();
    EXPECT_EQ(sm->currentScreen, static_cast<DialogScreen*>(sm->mapScreen));
    game.gameState = GameStates::PlayerTurn;
    // It is the player's turn now, so the moving clock alone has to hold the commands back.
    hud->clock.isMove = true;
    tryAll();
    EXPECT_EQ(sm->currentScreen, static_cast<DialogScreen*>(sm->mapScreen));
    // The shelf opens inside the HUD and isn't a screen, so the comparison of currentScreen
    // wouldn't reveal it.
    EXPECT_FALSE(IsOpen("Canvas/Interface/DonateDialogPlace/DonateDialogMagicShop"));
    hud->clock.isMove = false;
    // With both gates open the same command works, which shows that the earlier calls were held
    // back and not simply dead.
    hud->OpenVillage();
    EXPECT_EQ(sm->currentScreen, static_cast<DialogScreen*>(sm->villageScreen));
}

TEST_F(Hud, TheCentreButtonPansToTheVillageInAnyStateAndCloseAllShutsTheShelf) {
    SwipeController* camera = sm->mapScreen->swipeController;
    ASSERT_NE(camera, nullptr) << "the map screen's own camera hub";
    Sector* village = MapManager::Instance->sectorsStructure->GetCentralSector();
    eng::GameObject* o = engine->scene().root().CreateChild("VillageView");
    o->SetLocalPosition({1.5f, -2, 0});
    // The pan needs a view of the central sector to aim at. This one stands at x = 1.5, the number
    // expected as the glide's target below.
    o->AddComponent<SectorView>()->AttachTo(village);
    // The enemy's turn stops the other HUD commands, so a glide starting here proves that centring
    // doesn't depend on the turn.
    GameManager::Instance->gameState = GameStates::EnemyTurn;
    hud->CenterVillage();
    EXPECT_TRUE(camera->IsGliding());
    EXPECT_FLOAT_EQ(camera->cameraMoveController->targetPosition.x, 1.5f);
    // The shelf button obeys the turn, so the player's turn has to be back before the click.
    GameManager::Instance->gameState = GameStates::PlayerTurn;

    Click("Canvas/Interface/ButtonMagicShop");
    ASSERT_TRUE(DonateManager::Instance->isActiveDialogMagicShop);
    hud->CloseAllModalDialogs();
    // A frame passes before the checks, and the shelf must then be gone from the scene tree, not
    // merely hidden.
    engine->Step();
    EXPECT_FALSE(DonateManager::Instance->isActiveDialogMagicShop);
    EXPECT_EQ(Find("Canvas/Interface/DonateDialogPlace/DonateDialogMagicShop"), nullptr);
}

TEST_F(Hud, AttentionBadgesAndTheirSavedFlags) {
    // The map button is shown on the village screen but not on the map, so its badge is looked for
    // here.
    sm->OpenScreen(sm->villageScreen);
    hud->SwitchAttentionForMapButton(true);
    EXPECT_TRUE(IsOpen("Canvas/Interface/ButtonMap/Badge"));
    hud->clock.ShowAttention();
    auto flags = hud->GetSaveStructure();
    EXPECT_TRUE(flags->isMapButtonAttention);
    EXPECT_TRUE(flags->isClockAttention);
    EXPECT_FALSE(flags->isBookAttention);

    // A loaded flag lights the village badge until the village button is used.
    lInterface saved;
    saved.isVillageAttention = true;
    // Clearing first means that whatever is lit afterwards came from the loaded structure and not
    // from the calls above.
    hud->Initialize();
    EXPECT_FALSE(hud->GetSaveStructure()->isMapButtonAttention) << "initialising clears every flag";
    hud->Load(std::make_shared<lInterface>(saved));
    hud->UpdateView();
    // The village button is shown on the map screen, so the loaded badge can be seen there.
    sm->OpenScreen(sm->mapScreen);
    EXPECT_TRUE(IsOpen("Canvas/Interface/ButtonVillage/Badge"));
    hud->OpenVillage();
    hud->UpdateView();
    // The village button is hidden on the village screen, so the controller's flag is checked
    // instead of the badge.
    EXPECT_FALSE(hud->villageButtonController->isShowUntilView);
}

TEST_F(Hud, CounterExplainsItselfAndShinesForAMomentOnARescue) {
    ButtonCounterController& counter = *hud->counter;
    counter.OnClick();
    EXPECT_TRUE(hud->modalDialog->IsActiveDialog());
    EXPECT_EQ(hud->modalDialog->header->text(), "Rescued peasants");
    hud->CloseAllModalDialogs();
    // No level turns the counter on, so the test does it by hand before the rescue.
    counter.gameObject()->SetActive(true);
    hud->OnVorlinSaved();
    eng::GameObject* shine = counter.shine->gameObject();
    EXPECT_TRUE(shine->activeSelf());
    // Times add up from the rescue: at 0.9 s the shine is open or nearly opaque, at 1.2 s it is
    // fading but still active, and at 2.2 s it is switched off.
    engine->RunFor(0.9);
    EXPECT_TRUE(counter.shine->isOpen || counter.shine->transparency > 0.8f);
    engine->RunFor(0.3);
    EXPECT_TRUE(shine->activeSelf()) << "fading out";
    engine->RunFor(1.0);
    EXPECT_FALSE(shine->activeSelf());
}

TEST_F(Hud, SimpleButtonTintsWhilePressedAndCallsByNameOnRelease) {
    eng::GameObject* target = engine->scene().root().CreateChild("Target");
    int calls = 0;
    auto* receiver = target->AddComponent<SimpleButton>();
    // The receiver is itself a SimpleButton, and the name registered here must match the
    // actionName set on the pressing button.
    receiver->RegisterCall("OpenDoor", [&] { ++calls; });
    eng::GameObject* o = engine->scene().root().CreateChild("Button");
    auto* button = o->AddComponent<SimpleButton>();
    button->image = o->AddComponent<eng::SpriteRenderer>("UI/Hud/Badge");
    button->actionName = "OpenDoor";
    button->objectForNotification = target;
    // A release counts only after a press on the same button, so a finger that slid in from
    // elsewhere triggers nothing.
    button->Release();
    EXPECT_EQ(calls, 0) << "no press seen";
    button->Press();
    EXPECT_EQ(button->image->color(), SimpleButton::kPressed);
    button->Release();
    EXPECT_EQ(button->image->color(), eng::Color::White());
    EXPECT_EQ(calls, 1);
    // The step lets the destruction take effect. The next press and release then find no receiver,
    // and the count stays at 1.
    eng::Destroy(target);
    engine->Step();
    button->Press();
    button->Release();
    EXPECT_EQ(calls, 1) << "a receiver gone is skipped";
}

}  // namespace
