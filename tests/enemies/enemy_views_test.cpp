// The enemy and den figures on the real map screen: the chain's pulse when an enemy is tamed,
// the master's portrait on a peasant's chain, letting a peasant go through the message box, taps
// under fog, the wish bubble's texts by weather, the look and the badge.
#include <gtest/gtest.h>

#include "enemies/screens/EnemyBadgeNumber.h"
#include "enemies/EnemyFiguresGame.h"
#include "enemies/screens/EnemyViewMarks.h"
#include "engine/camera.h"
#include "engine/input.h"
#include "frame/ui/ModalDialog.h"
#include "items/FindRecords.h"
#include "items/FindsDictionary.h"
#include "map/WeatherManager.h"
#include "save/lWeather.h"

namespace enemytest {
namespace {

// Taps here go through the engine's input, so the figure's touch area, the fog and the game state
// all have a say. Tests that call OnClick or AskForFree directly skip that path and check just
// what follows the tap.
class EnemyViews : public EnemyFiguresGame {
protected:
    // A tap as a player makes it: the camera over the point, a press and a release there.
    void TapAt(eng::Vec3 world) {
        // The camera keeps its own z and moves in x and y alone. A frame passes after the move,
        // after the press and after the release, so each is handled before the next, and the
        // screen point is worked out from the camera's new place.
        eng::Camera& cam = *Screen()->camera;
        cam.gameObject()->SetLocalPosition({world.x, world.y, cam.gameObject()->localPosition().z});
        Step();
        engine->input().PressAt(cam.WorldToScreen(world));
        Step();
        engine->input().Release();
        Step();
    }
    void TapFigure(Enemy& e) { TapAt(At(e) + eng::Vec3{0, 0.3f, 0}); }
    bool AnyBox() { return Box().IsActiveDialog(); }
};

TEST_F(EnemyViews, TamingPulsesTheChainOnceFromOneToOneAndAHalfAndBackInHalfASecond) {
    Enemy& e = Make(Near(0), EnemyKinds::Spider);
    EnemyViewChain& chain = *View(e).info->chain;
    EXPECT_FALSE(chain.IsShown()) << "a free enemy has no chain";

    e.properties.Slave();
    e.UpdateView();
    ASSERT_TRUE(chain.IsShown());
    float top = 0;
    // The value -1 means the pulse has not ended. If isScale never drops, it stays -1 and the
    // check against 0.5 fails.
    double ended = -1;
    const double start = engine->time();
    // The loop runs on after the pulse has ended, so the largest scale covers that time too, and
    // the final scale of 1 shows that the chain came to rest.
    for (int i = 0; i < 60; ++i) {
        Step();
        top = std::max(top, chain._transform->localScale().x);
        if (ended < 0 && !chain.isScale) ended = engine->time() - start;
    }
    EXPECT_NEAR(top, 1.5f, 0.05f);
    EXPECT_NEAR(ended, 0.5, 3.0 / 60) << "one pulse takes half a second, to the frame it overshoots by";
    EXPECT_FLOAT_EQ(chain._transform->localScale().x, 1);

    // A redraw of an enemy already led does not pulse again; a new taming does.
    e.UpdateView();
    // The pulse belongs to the change from free to led, not to the redraw. That is why the enemy
    // is freed and redrawn before the second taming, which hides the chain and lets it pulse
    // again.
    EXPECT_FALSE(chain.isScale);
    e.properties.FreeFromSlave();
    e.UpdateView();
    EXPECT_FALSE(chain.IsShown());
    e.properties.Slave();
    e.UpdateView();
    EXPECT_TRUE(chain.isScale);
}

// The princess has no portrait of her own on the chain: a peasant led by her shows the Finder's
// face, so the last two cases expect the same picture.
TEST_F(EnemyViews, APeasantsChainShowsItsMastersPortraitAndThePrincessLeadsUnderTheFinders) {
    struct Case {
        TrollTypes master;
        const char* portrait;
    } cases[] = {
        {TrollTypes::SCOUT, "Vorlins/SCOUT/Face"},
        {TrollTypes::WARRIOR, "Vorlins/WARRIOR/Face"},
        {TrollTypes::FINDER, "Vorlins/FINDER/Face"},
        {TrollTypes::PRINCESS, "Vorlins/FINDER/Face"},
    };
    for (const Case& c : cases) {
        Enemy& e = Make(Near(1), EnemyKinds::PeasantFemale);
        e.properties.SetMaster(Of(c.master));
        e.properties.Slave();
        e.UpdateView();
        // The figure's info holds the chain by its general type; the master's portrait exists on
        // the peasant's kind alone, hence the cast and the null check before it is used.
        auto* chain = dynamic_cast<EnemyViewChainPeasant*>(View(e).info->chain);
        ASSERT_NE(chain, nullptr) << "a peasant's figure carries the peasant's chain";
        EXPECT_TRUE(chain->IsShown());
        EXPECT_EQ(chain->masterImage->picture(), c.portrait) << static_cast<int>(c.master);
        // The cases share one sector, so each peasant has to leave it before the next one is made
        // there.
        MapManager::Instance->walkersManager->DestroyEnemy(&e);
        Step();
    }
}

TEST_F(EnemyViews, TappingAPeasantsChainAsksAndOkLetsItGoWhenItIsStillThereAndStillLed) {
    Enemy& e = Make(Near(2), EnemyKinds::PeasantMale);
    e.properties.SetMaster(Of(TrollTypes::WARRIOR));
    e.properties.Slave();
    e.UpdateView();
    auto* chain = dynamic_cast<EnemyViewChainPeasant*>(View(e).info->chain);
    ASSERT_NE(chain, nullptr);
    Step();
    TapAt(chain->_transform->position() + eng::Vec3{0, 0.15f, 0});
    ASSERT_TRUE(BoxShows(LocalStrings::MESSAGE_FreePeasant_h));
    EXPECT_TRUE(BoxIsGood());
    Box().OK();
    // OK does not act at once, because the box fades first; the run gives it time to finish before
    // the peasant is looked at.
    engine->RunFor(2);
    EXPECT_FALSE(e.properties.isSlave);
    EXPECT_EQ(e.properties.master, TrollTypes::NONE);
    EXPECT_FALSE(chain->IsShown());

    // The box fades before its OK runs: a peasant gone meanwhile is not touched, nor the one
    // standing there now.
    Enemy& gone = Make(Near(3), EnemyKinds::PeasantMale);
    gone.properties.SetMaster(Of(TrollTypes::SCOUT));
    gone.properties.Slave();
    gone.UpdateView();
    dynamic_cast<EnemyViewChainPeasant*>(View(gone).info->chain)->AskForFree();
    ASSERT_TRUE(BoxShows(LocalStrings::MESSAGE_FreePeasant_h));
    MapManager::Instance->walkersManager->DestroyEnemy(&gone);
    Step();
    Enemy& other = Make(Near(3), EnemyKinds::PeasantMale);
    // The newcomer matches the lost peasant in kind, sector, master and led state. Only its
    // identity differs, so an answer that looked up whoever stands on the sector would free the
    // wrong one.
    other.properties.SetMaster(Of(TrollTypes::SCOUT));
    other.properties.Slave();
    Box().OK();
    engine->RunFor(2);
    EXPECT_TRUE(other.properties.isSlave) << "the OK of another peasant's question freed this one";

    // Freed in between (its master died, say): the OK changes nothing more.
    auto* otherChain = dynamic_cast<EnemyViewChainPeasant*>(View(other).info->chain);
    otherChain->AskForFree();
    other.properties.FreeFromSlave();
    // A master is set on a peasant that is no longer led, as a marker. Freeing resets the master
    // to NONE, as the first part of this test shows, so FINDER surviving the OK proves that
    // nothing was freed a second time.
    other.properties.SetMaster(Of(TrollTypes::FINDER));
    Box().OK();
    engine->RunFor(2);
    EXPECT_EQ(other.properties.master, TrollTypes::FINDER) << "a peasant no longer led is left as it is";
}

TEST_F(EnemyViews, TapsOnFiguresNameThemButUnderFogNothingAnswers) {
    Enemy& e = Make(Near(0), EnemyKinds::Scorpion);
    Den* d = MakeDen(Near(3), 20);
    ASSERT_NE(d, nullptr);
    Step();
    const sEnemy& row = MapManager::Instance->walkersManager->GetEnemyManager()->GetSEnemy(EnemyKinds::Scorpion);
    const sDen& den = MapManager::Instance->walkersManager->GetEnemyManager()->GetSDen(EnemyKinds::Ant);
    struct Case {
        const char* what;
        bool fog;
    } cases[] = {{"in the open", false}, {"under fog", true}};
    for (const Case& c : cases) {
        // Both figures stay where they are and just the fog on their sectors changes, so a missing
        // box in the second case can be put down to the fog.
        for (Sector* s : {&Near(0), &Near(3)}) {
            if (c.fog) s->walkPlace->Fog();
            else s->walkPlace->ClearFog();
        }
        // Boxes are closed before each tap; one left open by the tap before would pass for an
        // answer to this one.
        ScreenManager::Instance->interfaceBlock->CloseAllModalDialogs();
        TapFigure(e);
        if (c.fog) {
            EXPECT_FALSE(AnyBox()) << "enemy " << c.what;
        } else {
            ASSERT_TRUE(AnyBox()) << "enemy " << c.what;
            EXPECT_EQ(Box().header->text(), row.Name());
            EXPECT_EQ(Box().description->text(), row.Description());
            // Boxes that name an enemy or a den are not of the good kind, unlike the peasant's
            // question and the wish.
            EXPECT_FALSE(BoxIsGood());
        }
        ScreenManager::Instance->interfaceBlock->CloseAllModalDialogs();
        TapAt(d->gameObject()->position() + eng::Vec3{0, 0.2f, 0});
        if (c.fog) {
            EXPECT_FALSE(AnyBox()) << "den " << c.what;
        } else {
            ASSERT_TRUE(AnyBox()) << "den " << c.what;
            EXPECT_EQ(Box().header->text(), den.Name());
            EXPECT_FALSE(BoxIsGood());
        }
    }
    // The enemies' turn takes no taps.
    ScreenManager::Instance->interfaceBlock->CloseAllModalDialogs();
    // The last case left the sector under fog. It is cleared first, so that the silence comes from
    // the enemies' turn and not from the fog.
    Near(0).walkPlace->ClearFog();
    GameManager::Instance->gameState = GameStates::EnemyTurn;
    TapFigure(e);
    EXPECT_FALSE(AnyBox());
    GameManager::Instance->gameState = GameStates::PlayerTurn;
}

TEST_F(EnemyViews, TheWishBubbleTellsTheWeatherTheWishedFindAndTheDaysLeft) {
    Enemy& wizard = Make(Near(4), EnemyKinds::WizardEvil);
    EnemyViewWish* wish = View(wizard).info->wish;
    ASSERT_NE(wish, nullptr) << "the evil wizard carries the wish bubble";
    // The find's name is taken from the same dictionary and language table as the game's texts, so
    // the expected sentence does not depend on the language loaded.
    const std::string find = LSM::S(FindsManager::Instance->dictionary->GetSFind(FindKinds::Flower)->lName);
    struct Case {
        int weather;
        LocalStrings header, first;
    } cases[] = {
        {static_cast<int>(WeatherTypes::Sun), LocalStrings::MESSAGE_WeatherCounter_hGOOD, LocalStrings::MESSAGE_WeatherCounter_d1GOOD},
        {static_cast<int>(WeatherTypes::Clouds), LocalStrings::MESSAGE_WeatherCounter_hNORM, LocalStrings::MESSAGE_WeatherCounter_d1NORM},
        {static_cast<int>(WeatherTypes::Storm), LocalStrings::MESSAGE_WeatherCounter_hBAD, LocalStrings::MESSAGE_WeatherCounter_d1BAD},
    };
    for (const Case& c : cases) {
        auto w = std::make_shared<lWeather>();
        w->wish = static_cast<int>(FindKinds::Flower);
        w->weather = c.weather;
        w->days = 4;
        WeatherManager::Instance->Setup(w);
        ScreenManager::Instance->interfaceBlock->CloseAllModalDialogs();
        // Called directly, so the bubble need not be on for its texts to be checked; the redraw at
        // the end of this test turns it off.
        wish->OnClick();
        ASSERT_TRUE(BoxShows(c.header)) << c.weather;
        // The description is put together from five pieces in a fixed order: the opening for this
        // weather, the find, a joining text, the days and the ending. The 4 is the days value set
        // above.
        EXPECT_EQ(Box().description->text(), LSM::S(c.first) + find + LSM::S(LocalStrings::MESSAGE_WeatherCounter_d2) + "4" +
                                                  LSM::S(LocalStrings::MESSAGE_WeatherCounter_d3));
        EXPECT_TRUE(BoxIsGood());
    }
    // A weather the game does not know: the tap does nothing.
    auto w = std::make_shared<lWeather>();
    // The value 7 matches none of the three weathers above, and the tap must then open no box at
    // all, not one with empty or leftover texts.
    w->weather = 7;
    WeatherManager::Instance->Setup(w);
    ScreenManager::Instance->interfaceBlock->CloseAllModalDialogs();
    wish->OnClick();
    EXPECT_FALSE(AnyBox());
    // Without a wish on a level with weather the bubble is off.
    wizard.UpdateView();
    EXPECT_FALSE(wish->gameObject()->activeSelf());
}

TEST_F(EnemyViews, TheBadgeShowsAttackAndHealthAndTheFigureMirrorsTowardLargerX) {
    Enemy& e = Make(Near(0), EnemyKinds::Ant, 7, 0);
    e.properties.attack = 0;
    e.UpdateView();
    EnemyInfo& info = *View(e).info;
    EXPECT_EQ(info.health->Text(), "7");
    // The badge shows the attack with its bonus, so the expected text comes from
    // GetAttackWithBonus and not from the 0 written to the raw attack.
    EXPECT_EQ(info.attack->Text(), std::to_string(e.properties.GetAttackWithBonus()));
    struct Case {
        int dir;
        bool mirrored;
    } looks[] = {{-1, false}, {0, false}, {1, true}, {2, true}};
    // The sign decides, not the size: 2 mirrors just as 1 does, while 0 and -1 leave the figure
    // unmirrored.
    for (const Case& c : looks) {
        View(e).Look(c.dir);
        EXPECT_EQ(View(e).image->IsMirrored(), c.mirrored) << c.dir;
    }
    // The frozen mark follows the stop; a dead enemy's picture is not reset by a redraw.
    e.properties.Stop();
    e.UpdateView();
    EXPECT_TRUE(info.isStopped->activeSelf());
    e.properties.FreeOfStop();
    e.UpdateView();
    EXPECT_FALSE(info.isStopped->activeSelf());
    // Die4 is the last of the ant's four death frames, put in place by hand. A redraw that went
    // back to the still picture would stand the dead ant up again, so with health at 0 UpdateView
    // has to leave the picture alone.
    View(e).image->image->SetPicture("Enemies/Ant/Die4");
    e.properties.health = 0;
    e.UpdateView();
    EXPECT_EQ(Picture(e), "Enemies/Ant/Die4");
}

}  // namespace
}  // namespace enemytest
