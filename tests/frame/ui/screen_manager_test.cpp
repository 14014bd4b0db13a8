// Changing screens: each keeps its camera view, the HUD follows the screen's flags, the back key
// follows its table, and the canvas and the logo follow the display's shape.
#include <gtest/gtest.h>

#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/input.h"
#include "frame/ui/CanvasAutoScaleProcessor.h"
#include "frame/services/DialogManager.h"
#include "frame/ui/InterfaceTitles.h"
#include "frame/ui/LoadingScreen.h"
#include "frame/ui/MainMenuScreen.h"
#include "frame/ui/ScreenManager.h"
#include "frame/services/SoundManager.h"
#include "localisation/LSM.h"
#include "items/screens/BookOfRecipesDialog.h"
#include "map/screens/MapScreen.h"
#include "support/GameFixture.h"
#include "textquest/TQManager.h"
#include "textquest/screens/TQScreen.h"
#include "village/screens/BuildingFarmDialog.h"
#include "village/screens/BuildingMarketDialog.h"
#include "village/screens/BuildingWorkshopDialog.h"
#include "village/screens/BuildingScreenDialog.h"
#include "village/screens/BuildingTreeDialog.h"
#include "village/screens/VillageScreen.h"

namespace {

// Each test starts at the main menu, with the screen manager and the scene's main camera at hand.
class Screens : public test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Launch();
        StartToMainMenu();
        sm = ScreenManager::Instance;
        camera = eng::Camera::Main(engine->scene());
    }
    // The key is only queued by the input call; the step is the frame in which the game reacts to
    // it.
    void Back() {
        engine->input().Key("Escape");
        engine->Step();
    }
    ScreenManager* sm = nullptr;
    eng::Camera* camera = nullptr;
};

TEST_F(Screens, EachScreenGetsBackTheCameraViewItWasLeftWith) {
    StartNewGameFromMenu();
    sm->OpenScreen(sm->mapScreen);
    // A view the map keeps as it is: the whole of it over the map.
    camera->gameObject()->SetLocalPosition({1.5f, -1, -10});
    camera->size = 5.5f;
    sm->OpenScreen(sm->villageScreen);
    EXPECT_EQ(camera->gameObject()->localPosition(), (eng::Vec3{0, 0, -10})) << "the village's own first view";
    EXPECT_FLOAT_EQ(camera->size, 3.63f);
    // Moves the village view off its default, so the last check can tell a restored view from a
    // first one.
    camera->gameObject()->SetLocalPosition({-1, 0.5f, -10});
    // The camera is one object shared by both screens, so leaving the village has to store (-1,
    // 0.5) before the map's (1.5, -1) and size 5.5 are put back.
    sm->OpenScreen(sm->mapScreen);
    EXPECT_EQ(camera->gameObject()->localPosition(), (eng::Vec3{1.5f, -1, -10}));
    EXPECT_FLOAT_EQ(camera->size, 5.5f);
    sm->OpenScreen(sm->villageScreen);
    EXPECT_EQ(camera->gameObject()->localPosition(), (eng::Vec3{-1, 0.5f, -10}));
}

TEST_F(Screens, OpeningTheOpenScreenReopensItWithOneClick) {
    StartNewGameFromMenu();
    // Lets the sounds of starting the game end, so the count below belongs to the reopening alone.
    engine->RunFor(1.5);
    int clicks = PlaysOf("ButtonClick");
    sm->OpenScreen(sm->villageScreen);
    EXPECT_TRUE(IsOpen("Canvas/Village"));
    // Reopening goes through the usual change of screen, so the village is recorded as the screen
    // it was opened from.
    EXPECT_EQ(sm->villageScreen->dialogFrom, sm->villageScreen);
    EXPECT_EQ(PlaysOf("ButtonClick") - clicks, 1);
}

TEST_F(Screens, TheHudShowsWhatEachScreenAsksFor) {
    // The three flags are the expected visibility of the menu, village and map buttons.
    struct Case {
        const char* name;
        DialogScreen* screen;
        bool menu, village, map;
    };
    StartNewGameFromMenu();
    // The screens are opened one after another in the same game, so a button left over from the
    // previous screen would fail the next row. The village and the map each hide their own button,
    // while the market and the book show both.
    for (const Case& c : {Case{"village", sm->villageScreen, true, false, true}, Case{"map", sm->mapScreen, true, true, false},
                          Case{"market", sm->buildingMarket, true, true, true}, Case{"book", sm->bookOfRecipes, true, true, true},
                          Case{"text quest", sm->tqScreen, true, false, false},
                          Case{"main menu", sm->mainMenuScreen, false, false, false}}) {
        sm->OpenScreen(c.screen);
        EXPECT_EQ(IsOpen("Canvas/Interface/ButtonMenu"), c.menu) << c.name;
        EXPECT_EQ(IsOpen("Canvas/Interface/ButtonVillage"), c.village) << c.name;
        EXPECT_EQ(IsOpen("Canvas/Interface/ButtonMap"), c.map) << c.name;
    }
    // While a scene dialog is open the village and map buttons stay in place but take no taps.
    sm->OpenScreen(sm->buildingMarket);
    DialogManager::Instance->isActiveDialog = true;
    // The flag is set by hand and nothing announces it, so the market is opened again to make the
    // HUD take it in.
    sm->OpenScreen(sm->buildingMarket);
    EXPECT_TRUE(IsOpen("Canvas/Interface/ButtonMap"));
    EXPECT_FALSE(Find("Canvas/Interface/ButtonMap")->GetComponent<eng::Button>()->interactable);
    DialogManager::Instance->isActiveDialog = false;
}

TEST_F(Screens, TheBackKeyFollowsEachScreensRule) {
    StartNewGameFromMenu();
    // The back key does nothing while a scene dialog is open, so the one from the new game is
    // finished first.
    FinishSceneDialog();
    // The farm's first opening would show its description, which the back key closes first.
    WorldManager::Instance->village.GetBuilding(BuildingTypes::FARM).isLearnOpened = true;
    // The from screen is opened first and open on top of it; after is where one back key must
    // lead.
    struct Case {
        const char* name;
        DialogScreen* open;
        DialogScreen* from;
        DialogScreen* after;
    };
    // The book returns to the map it came from, while the text quest and the village go to the
    // main menu although they were opened from elsewhere. So the previous screen alone doesn't
    // decide the result.
    for (const Case& c : {Case{"map", sm->mapScreen, sm->villageScreen, sm->villageScreen},
                          Case{"building", sm->buildingFarm, sm->villageScreen, sm->villageScreen},
                          Case{"book from the map", sm->bookOfRecipes, sm->mapScreen, sm->mapScreen},
                          Case{"text quest", sm->tqScreen, sm->villageScreen, sm->mainMenuScreen},
                          Case{"village", sm->villageScreen, sm->mapScreen, sm->mainMenuScreen}}) {
        sm->OpenScreen(c.from);
        sm->OpenScreen(c.open);
        Back();
        EXPECT_EQ(sm->currentScreen, c.after) << c.name;
        EXPECT_TRUE(c.after->gameObject()->activeSelf()) << c.name;
    }
    // Several rows end on the main menu, but one key press must not both go there and quit.
    EXPECT_FALSE(engine->platform().QuitRequested());

    sm->OpenScreen(sm->villageScreen);
    DialogManager::Instance->isActiveDialog = true;
    // The village would normally go to the main menu, so staying put shows that the dialog blocks
    // the key.
    Back();
    EXPECT_EQ(sm->currentScreen, sm->villageScreen) << "not while a scene dialog is open";
    DialogManager::Instance->isActiveDialog = false;

    // Seen before, so no description box takes the back key first.
    WorldManager::Instance->village.GetBuilding(BuildingTypes::TREE).isLearnOpened = true;
    sm->OpenScreen(sm->buildingTree);
    EXPECT_TRUE(IsOpen("Canvas/DialogBG")) << "the building dialogs' backdrop";
    Back();
    // The backdrop is an object of its own beside the dialogs, so leaving by the back key has to
    // switch it off too.
    EXPECT_FALSE(IsOpen("Canvas/DialogBG"));

    sm->OpenScreen(sm->mainMenuScreen);
    Back();
    EXPECT_TRUE(engine->platform().QuitRequested()) << "the main menu's back key quits";
}

TEST_F(Screens, ContinuingGoesWhereTheMenuWasOpenedFrom) {
    StartNewGameFromMenu();
    // Read, so no level dialog waits to open before the book.
    FinishSceneDialog();
    sm->OpenScreen(sm->mapScreen);
    // Opening the menu from the map records the map as its origin, and continuing reads that.
    sm->OpenScreen(sm->mainMenuScreen);
    ContinueFromMenu();
    EXPECT_EQ(sm->currentScreen, sm->mapScreen);
    sm->OpenScreen(sm->mainMenuScreen);
    // The menu was again opened from the map, so the quest flag has to win over the remembered
    // screen.
    TQManager::Instance->isActiveQuest = true;
    ContinueFromMenu();
    EXPECT_EQ(sm->currentScreen, sm->tqScreen) << "a running text quest comes first";
    TQManager::Instance->isActiveQuest = false;

    // Right after start-up the menu came from the loading screen: continuing opens the village.
    Launch();
    StartToMainMenu();
    // The launch made a new ScreenManager, so the old pointer must be replaced before it is used.
    sm = ScreenManager::Instance;
    EXPECT_EQ(sm->mainMenuScreen->dialogFrom, sm->loadingScreen);
    ContinueFromMenu();
    EXPECT_EQ(sm->currentScreen, sm->villageScreen);
}

TEST_F(Screens, TheCanvasMatchesHeightFromAnAspectOf1Point8) {
    // The limit is inclusive: 1.8 already matches the height, while 1.79 still matches the width.
    EXPECT_EQ(CanvasAutoScaleProcessor::MatchFor(1.8f), 1);
    EXPECT_EQ(CanvasAutoScaleProcessor::MatchFor(1.79f), 0);
    // Tries the same rule through the camera and the canvas, with an aspect forced on the camera
    // in place of the display's own.
    for (auto [aspect, match] : {std::pair{2.2f, 1.f}, {1.8f, 1.f}, {1.79f, 0.f}, {1.33f, 0.f}}) {
        camera->fixedAspect = aspect;
        sm->scaleProcessor->Scale();
        EXPECT_EQ(sm->mainCanvas->match, match) << aspect;
    }
    // Zero lifts the forced aspect, so the display's own shape counts: 1280 / 720 is about 1.78,
    // below the limit, which gives 0.
    camera->fixedAspect = 0;
    sm->scaleProcessor->Scale();
    EXPECT_EQ(sm->mainCanvas->match, 0) << "1280 x 720 is narrower than 1.8";
}

TEST_F(Screens, TheLogoTakesThePlaceOfTheDisplaysShape) {
    MainMenuLogo* logo = sm->mainMenuScreen->logo.get();
    // The places follow bands of aspect: 1.78 and 1.7 share one, 1.65 and 1.6 the next, and 1.33
    // has its own. The narrower 1.25 falls outside them and takes place720 again.
    for (auto [aspect, place] : {std::pair{1.78f, logo->place720.get()}, {1.7f, logo->place720.get()}, {1.65f, logo->place800.get()},
                                 {1.6f, logo->place800.get()}, {1.33f, logo->place960.get()}, {1.25f, logo->place720.get()}}) {
        camera->fixedAspect = aspect;
        sm->mainMenuScreen->UpdateView();
        EXPECT_EQ(logo->logo->parent(), place) << aspect;
        // Changing the parent must not leave the logo with a scale or offset from its former
        // place.
        EXPECT_EQ(logo->logo->localScale(), (eng::Vec3{100, 100, 1}));
        EXPECT_EQ(logo->logo->localPosition(), (eng::Vec3{0, 0, 0}));
    }
}

TEST_F(Screens, ASaveErrorStaysOnTheMenu) {
    sm->mainMenuScreen->ShowError("disk full");
    // Leaving and reopening the menu refreshes it, and that must not wipe the error text.
    sm->OpenScreen(sm->villageScreen);
    sm->OpenScreen(sm->mainMenuScreen);
    EXPECT_EQ(Find("Canvas/MainMenu/ErrorLabel")->GetComponent<eng::Label>()->text(), "disk full");
}

TEST_F(Screens, TheMenuOpensTheStoreAndPrivacyPagesAndSwitchesSound) {
    Click("Canvas/MainMenu/ButtonReview");
    Click("Canvas/MainMenu/ButtonPrivacy");
    ASSERT_EQ(engine->platform().OpenedUrls().size(), 2u);
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // address begins with https.
    EXPECT_EQ(engine->platform().OpenedUrls()[0].rfind("https://", 0), 0u);
    EXPECT_NE(engine->platform().OpenedUrls()[0], engine->platform().OpenedUrls()[1]);
    EXPECT_FALSE(IsOpen("Canvas/MainMenu/ButtonAchievements")) << "no game service is ever connected";

    auto* image = Find("Canvas/MainMenu/ButtonSound")->GetComponent<eng::Image>();
    EXPECT_EQ(image->picture(), "UI/Icons/SoundOn");
    // Two clicks are made, so both directions of the switch are seen and sound is on again at the
    // end.
    Click("Canvas/MainMenu/ButtonSound");
    EXPECT_FALSE(SoundManager::Instance->isSound);
    EXPECT_EQ(image->picture(), "UI/Icons/SoundOff");
    Click("Canvas/MainMenu/ButtonSound");
    EXPECT_TRUE(SoundManager::Instance->isSound);

    Click("Canvas/MainMenu/ButtonAuthors");
    // The credits use the common message box and not a window of their own, so its parts are
    // looked up under the same path.
    EXPECT_TRUE(IsOpen(kModalBox));
    EXPECT_FALSE(IsOpen(std::string(kModalBox) + "/Box/ButtonOk")) << "the credits carry no action";
    std::string text = Find(std::string(kModalBox) + "/Box/Description")->GetComponent<eng::Label>()->text();
    EXPECT_EQ(text, LSM::S(LocalStrings::MESSAGE_Autors_d1) + "\n" + LSM::S(LocalStrings::MESSAGE_Autors_d2) + "\n" +
                        LSM::S(LocalStrings::MESSAGE_Autors_d3));
    EXPECT_NE(LSM::S(LocalStrings::MESSAGE_Autors_d1), "N_T");
}

TEST_F(Screens, TheEndTitlesPlayOnceAndCloseToTheMenu) {
    StartNewGameFromMenu();
    Interface* hud = sm->interfaceBlock;
    hud->OpenTitles();
    engine->RunFor(1);
    hud->OpenTitles();  // within the five seconds: nothing more
    std::string place = "Canvas/Interface/TitlesPlace";
    EXPECT_TRUE(IsOpen(place + "/BoomTitles"));
    EXPECT_TRUE(IsOpen(place + "/Titles"));
    // Two children, the flash and the window, mean that the second call added nothing.
    EXPECT_EQ(Find(place)->ChildCount(), 2u);
    EXPECT_EQ(sm->currentScreen, sm->villageScreen);
    // Also counts the sound, as a repeated call could replay it without adding any object.
    EXPECT_EQ(PlaysOf("tqOpen"), 1);
    EXPECT_EQ(Find(place + "/Titles/Scroll/Heading1")->GetComponent<eng::Label>()->text(),
              LSM::S(LocalStrings::LABEL_Titles_h1));
    // With the second before it this is 5.5 s, past the five seconds during which further calls
    // are ignored.
    engine->RunFor(4.5);
    EXPECT_FALSE(hud->titles->isTitles);
    EXPECT_FALSE(IsOpen(place + "/BoomTitles")) << "the flash is switched off";
    EXPECT_NE(Find(place + "/BoomTitles"), nullptr) << "and kept";
    Click(place + "/Titles/Scroll/ButtonClose");
    // The screen changes at the click itself, while the titles window still has its fade to
    // finish.
    EXPECT_EQ(sm->currentScreen, sm->mainMenuScreen);
    engine->RunFor(1.2);
    EXPECT_EQ(Find(place + "/Titles"), nullptr) << "the window goes once faded out";
    // The kept flash object must not stop a new start; what decides is isTitles, which has been
    // false since the five seconds ran out.
    hud->OpenTitles();
    engine->RunFor(0.5);
    EXPECT_TRUE(IsOpen(place + "/Titles")) << "a later call plays them again";
}

}  // namespace
