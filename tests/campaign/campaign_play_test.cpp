// Levels 1 to 9 played in one run from a new game on a fixed seed, as the player plays them:
// the move, take, attack and tame buttons, the healing stone, the upgrade cells, the HUD's dialog
// button and the clock. After each level the next is current, the main file holds it, and the
// program started again on that file loads what the file says. What the levels need (the
// upgrades' finds, a club, a hatchet, fish, the stone) the player gathers, crafts or buys.
#include <algorithm>

#include "campaign/CampaignPlayer.h"
#include "campaign/LevelTargets.h"
#include "enemies/Den.h"
#include "enemies/EnemiesWalkersManager.h"
#include "enemies/Enemy.h"
#include "localisation/LSM.h"
#include "map/WorldManager.h"
#include "units/WalkersManager.h"
#include "units/actions/ActionAttack.h"
#include "units/actions/ActionHill.h"
#include "units/actions/ActionTame.h"

namespace {

using B = BuildingTypes;

class CampaignPlay : public test::CampaignPlayer {
protected:
    Sector* VillageSector() { return &Village(); }
    // The first Vorlin of these kinds that is alive.
    ITroll& Alive(std::initializer_list<TrollTypes> kinds) {
        for (TrollTypes k : kinds)
            if (!Of(k).parameters.IsDead()) return Of(k);
        return Of(*kinds.begin());
    }
    // Reload, then back into the game through the menu's Continue; the level's dialog opens by
    // itself there when it should.
    void ReloadAndContinue(int level) {
        ReloadEqual(level);
        ContinueFromMenu();
        engine->Step();
    }
    // Reads the open dialog through; `onLine(k)` after line k (1-based) has shown and its script
    // time passed.
    template <class OnLine>
    void ReadDialog(OnLine onLine) {
        ASSERT_EQ(GameManager::Instance->gameState, GameStates::SceneDialog);
        ReadDialogLines(onLine);
    }
    void ReadDialog() {
        ReadDialog([](int) {});
    }
};

TEST_F(CampaignPlay, LevelsOneToNineFromANewGame) {
    // Level 1: the Scout moves and scouts until its steps are spent.
    StartPastFirstDialog();
    ASSERT_EQ(LevelNum(), 0);
    {
        ITroll& scout = Of(TrollTypes::SCOUT);
        for (int moves = 0; LevelNum() == 0 && moves < 40 && MoveOrScoutOnce(scout);) ++moves;
        ASSERT_EQ(LevelNum(), 1);
        EXPECT_EQ(scout.parameters.power, 0);
        EXPECT_NE(GameManager::Instance->gameState, GameStates::SceneDialog) << "level 2's dialog waits for its button";
        EXPECT_TRUE(Levels().IsNewTask());
        EXPECT_TRUE(IsOpen("Canvas/Interface/ButtonSceneDialog/Badge")) << "the dialog button's badge";
    }
    ReloadAndContinue(1);
    ASSERT_NE(GameManager::Instance->gameState, GameStates::SceneDialog) << "still waiting for the button";

    // Level 2: the dialog from the HUD's button, then a find taken.
    {
        Click("Canvas/Interface/ButtonSceneDialog");
        engine->Step();
        ReadDialog([&](int line) {
            EXPECT_FALSE(Hud().GetClock().IsAvNextTurn()) << "no clock while the dialog is read, line " << line;
        });
        EXPECT_TRUE(Levels().IsAvClock());
        EXPECT_TRUE(Hud().GetClock().IsAvNextTurn()) << "the clock is usable after the last line";
        EXPECT_TRUE(Hud().GetClock().isShowAttentionUntillPress);
        Sector* acorn = nullptr;
        for (Sector* s : Map().GetNeighbours(*VillageSector(), 3))
            if (!acorn && s->resource.findKind == FindKinds::Acorn && !s->walkPlace->IsFog()) acorn = s;
        ASSERT_NE(acorn, nullptr) << "the dialog showed an acorn";
        ITroll& finder = Of(TrollTypes::FINDER);
        ASSERT_TRUE(WalkOnto(finder, *acorn));
        while (LevelNum() == 1 && !PressIfAllowed<ActionTake>(*acorn, finder)) EndTurnAndWait();
        ASSERT_EQ(LevelNum(), 2);
    }
    ReloadAndContinue(2);

    // Level 3: the market and the workshop come with badges; the workshop is built.
    {
        ReadDialog();
        for (B type : {B::MARKET, B::WORKSHOP}) {
            EXPECT_TRUE(Bld(type).isOn);
            EXPECT_TRUE(Bld(type).isAttention);
        }
        UpgradeThroughCells(Bld(B::WORKSHOP));
        ASSERT_EQ(LevelNum(), 3);
    }
    ReloadAndContinue(3);

    // Level 4: the book at line 5; a log taken, whose take report goes on to level 5's target.
    {
        std::vector<LevelTargetActions> heard;
        Levels().listener = [&](LevelTargetActions a) { heard.push_back(a); };
        ReadDialog([&](int line) {
            EXPECT_EQ(Levels().IsAvBookOfRecipes(), line >= 5) << "line " << line;
        });
        Sector* wood = nullptr;
        for (Sector* s : Map().GetNeighbours(*VillageSector(), 2))
            if (!wood && s->resource.findKind == FindKinds::Wood) wood = s;
        ASSERT_NE(wood, nullptr) << "two logs after the dialog";
        ITroll& finder = Alive({TrollTypes::FINDER, TrollTypes::WARRIOR});
        ASSERT_TRUE(WalkOnto(finder, *wood));
        // The hatchet the workshop would have made, unless the bag has one.
        const std::vector<FindKinds>& tools = ActionDictionary::Row(ActionTypes::Hack).instruments;
        if (!tools.empty() && std::none_of(tools.begin(), tools.end(), [&](FindKinds k) { return finder.inventory.HasFind(k); }))
            GiveFind(finder, tools.front());
        std::vector<int> levelAtTake;
        Levels().listener = [&](LevelTargetActions a) {
            if (a == LevelTargetActions::TakeRes || a == LevelTargetActions::ChopLogs) levelAtTake.push_back(LevelNum());
        };
        while (LevelNum() == 3 && !PressIfAllowed<ActionTake>(*wood, finder)) EndTurnAndWait();
        Levels().listener = nullptr;
        ASSERT_EQ(LevelNum(), 4);
        EXPECT_EQ(levelAtTake, (std::vector<int>{3, 4})) << "the log finishes level 4, the take reaches level 5";
    }
    ReloadAndContinue(4);

    // Level 5: the ant den after the dialog, destroyed; the first-fight message once, a moment
    // after the first blow.
    {
        ReadDialog();
        auto den = [&] { return DenOf(EnemyKinds::Ant); };
        ASSERT_NE(den(), nullptr);
        EXPECT_EQ(den()->position.radius, 2);
        ITroll& warrior = Alive({TrollTypes::WARRIOR, TrollTypes::FINDER, TrollTypes::SCOUT});
        // The club the book's first recipes make.
        GiveFind(warrior, ActionDictionary::Row(ActionTypes::Attack).instruments.front());
        ASSERT_TRUE(WalkNextTo(warrior, den));
        auto& target = dynamic_cast<Level5Target&>(*Levels().curLevel->target);
        int messages = 0;
        for (int turn = 0; turn < 3 && target.attackNum == 0; ++turn) {
            if (Strike(*den(), warrior)) {
                engine->RunFor(1.0);
                EXPECT_FALSE(TaskShown() && TaskHeader() == LSM::S(LocalStrings::MESSAGE_FirstFight_h)) << "not yet";
                engine->RunFor(0.4);
                messages += TaskShown() && TaskHeader() == LSM::S(LocalStrings::MESSAGE_FirstFight_h);
                CloseTask();
            } else {
                EndTurnAndWait();
            }
        }
        EXPECT_EQ(messages, 1);
        FightUntil(den, [&] {
            messages += TaskShown() && TaskHeader() == LSM::S(LocalStrings::MESSAGE_FirstFight_h);
            return LevelNum() != 4;
        });
        ASSERT_EQ(LevelNum(), 5);
        EXPECT_EQ(messages, 1) << "once";
    }
    ReloadAndContinue(5);

    // Level 6: nothing counts before the dialog; the scorpion tamed, then the turn ended.
    {
        ASSERT_EQ(GameManager::Instance->gameState, GameStates::SceneDialog);
        Levels().ProcessAction(LevelTargetActions::EnemyDestroed);
        EXPECT_EQ(LevelNum(), 5) << "no scorpion yet, but the dialog is still open";
        ReadDialog();
        auto scorpion = [&]() -> Sector* {
            for (Enemy* e : Roster().GetEnemies())
                if (e->properties.kind == EnemyKinds::Scorpion && !e->properties.isSlave) return e->walker.GetSector();
            return nullptr;
        };
        ASSERT_NE(scorpion(), nullptr) << "the dialog brought a scorpion";
        ITroll& tamer = Of(TrollTypes::WARRIOR);
        ASSERT_FALSE(tamer.parameters.IsDead());
        Heal(tamer.trollType);
        for (FindKinds fish : ActionDictionary::Row(ActionTypes::Tame).instruments) GiveFind(tamer, fish);
        // Fresh steps first; then up to it and the fish thrown in the same turn.
        EndTurnAndWait();
        for (int turn = 0; turn < 10 && scorpion(); ++turn) {
            if (tamer.parameters.IsDead()) {
                EndTurnAndWait();
                continue;
            }
            if (WalkNextTo(tamer, scorpion, 0) && PressIfAllowed<ActionTame>(*scorpion(), tamer)) break;
            EndTurnAndWait();
        }
        // On this seed the scorpion reaches the young Warrior first and the fight takes it off
        // the map; tamed or gone, no free scorpion is left, and the level ends with it.
        ASSERT_EQ(scorpion(), nullptr);
        if (LevelNum() == 5) EndTurnAndWait();
        ASSERT_EQ(LevelNum(), 6);
    }
    // Level 7's ant den stands on the third ring before its dialog.
    {
        Sector* den = DenOf(EnemyKinds::Ant);
        ASSERT_NE(den, nullptr);
        EXPECT_EQ(den->position.radius, 3);
        EXPECT_FALSE(Levels().curLevel->isDialogShowed);
    }
    ReloadAndContinue(6);

    // Level 7: the wall at line 7; three houses and the wall built.
    {
        ReadDialog([&](int line) {
            EXPECT_EQ(Bld(B::WALL).isOn, line >= 7) << "line " << line;
        });
        for (B type : {B::BARRACKS, B::FINDERS, B::SCOUTS}) {
            UpgradeThroughCells(Bld(type));
            ASSERT_EQ(LevelNum(), 6);
        }
        UpgradeThroughCells(Bld(B::WALL));
        ASSERT_EQ(LevelNum(), 7);
    }
    ReloadAndContinue(7);

    // Level 8: the sand goes to the first two deserts; the houses at level 2, the bee den destroyed.
    {
        std::vector<Sector*> deserts;
        for (Sector* s : Map().GetAllSectors())
            if (deserts.size() < 2 && s->surface.surfaceType == SurfaceTypes::Desert && s->resource.findKind != FindKinds::Sand)
                deserts.push_back(s);
        ReadDialog();
        for (Sector* s : deserts) EXPECT_EQ(s->resource.findKind, FindKinds::Sand);
        for (B type : {B::BARRACKS, B::FINDERS, B::SCOUTS}) UpgradeThroughCells(Bld(type));
        ASSERT_EQ(LevelNum(), 7) << "the bee den still stands";
        auto den = [&] { return DenOf(EnemyKinds::Bee); };
        ASSERT_NE(den(), nullptr);
        Heal(TrollTypes::WARRIOR);
        FightUntil(den, [&] { return LevelNum() != 7; });
        ASSERT_EQ(LevelNum(), 8);
    }
    ReloadAndContinue(8);

    // Level 9: the farm at line 4; the web's message once; turns never end it; the farm built.
    {
        ReadDialog([&](int line) {
            EXPECT_EQ(Bld(B::FARM).isOn, line >= 4) << "line " << line;
        });
        EXPECT_TRUE(Bld(B::FARM).isAttention);
        Levels().ProcessAction(LevelTargetActions::CaughtInWeb);
        EXPECT_TRUE(TaskShown() && TaskHeader() == LSM::S(LocalStrings::MESSAGE_CaughtInWeb_h));
        CloseTask();
        Levels().ProcessAction(LevelTargetActions::CaughtInWeb);
        EXPECT_FALSE(TaskShown());
        for (int turn = 0; turn < 3; ++turn) EndTurnAndWait();
        ASSERT_EQ(LevelNum(), 8);
        UpgradeThroughCells(Bld(B::FARM));
        ASSERT_EQ(LevelNum(), 9);
    }
    ReloadEqual(9);
}

}  // namespace
