#pragma once
// Plays a level as the player does: the Vorlins act through the action buttons' own calls on
// the sectors around them, and the clock waits until each action's pictures have played.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <sstream>
#include <string>
#include <map>
#include <vector>

#include "map/IWalkPlace.h"
#include "map/MapManager.h"
#include "map/Sector.h"
#include "map/SectorsStructure.h"
#include "campaign/CampaignGame.h"
#include "frame/flow/GameStateGathering.h"
#include "items/FindsManager.h"
#include "save/SaveXml.h"
#include "save/lEnemies.h"
#include "units/ActionDictionary.h"
#include "village/Building.h"
#include "units/TrollWalker.h"
#include "units/TrollsManager.h"
#include "units/actions/ActionButtonCalls.h"
#include "units/actions/ActionGo.h"
#include "units/actions/ActionGoToFog.h"
#include "units/actions/ActionResearch.h"
#include "units/actions/ActionTake.h"
#include "units/actions/IAction.h"
#include "units/actions/SectorActions.h"

namespace test {

class LevelPlay : public CampaignGame {
protected:
    SectorsStructure& Map() { return *MapManager::Instance->sectorsStructure; }
    ITroll& Of(TrollTypes kind) { return *TrollsManager::Instance->GetTroll(kind); }
    int LevelNum() { return Levels().curLevel ? Levels().curLevel->num : -1; }

    // The panel of every action, bound to a sector, as a sector's buttons are; one per run of
    // the game, so a long play does not pile up scene objects.
    SectorActions& Panel(Sector& s) {
        SectorActions* p = nullptr;
        if (eng::GameObject* o = Find("LevelPlayPanel")) p = o->GetComponent<SectorActions>();
        if (!p) {
            p = engine->scene().CreateObject("LevelPlayPanel")->AddComponent<SectorActions>();
            p->Initialize();
        }
        p->Setup(&s);
        return *p;
    }
    // Presses the action of class T on the sector when its button would be allowed; the clock
    // then runs until the action's pictures are done.
    template <class T>
    bool PressIfAllowed(Sector& s, ITroll& t) {
        T& a = *Panel(s).Get<T>();
        if (!ActionButtonCalls::Refresh(a, &t) || a.state != ActionStates::Allowed) return false;
        ActionButtonCalls::Press(a, &t);
        engine->RunFor(1.5);
        AfterPress();
        return true;
    }
    // What a play waits for after each press beyond the action's own pictures.
    virtual void AfterPress() {}
    // One move onto a known neighbouring sector, else scouting or walking into a fogged one;
    // false when nothing is allowed.
    bool MoveOrScoutOnce(ITroll& t) {
        Sector* at = t.walker->GetSector();
        if (!at) return false;
        for (Sector* n : Map().GetNeighbours(*at))
            if (n && PressIfAllowed<ActionGo>(*n, t)) return true;
        for (Sector* n : Map().GetNeighbours(*at))
            if (n && (PressIfAllowed<ActionResearch>(*n, t) || PressIfAllowed<ActionGoToFog>(*n, t))) return true;
        return false;
    }

    // How the walking helpers end a turn when the steps run out; a campaign that starts the game
    // again at every turn puts its own here.
    virtual void NextTurn() { EndTurnAndWait(); }
    // The player's turn is back, the moon at rest and any message of the turn closed.
    void EndTurnAndWait() {
        EndTurn();
        ASSERT_TRUE(engine->RunUntil(
            [&] { return GameManager::Instance->IsPlayerTurn() && !Hud().GetClock().isMove; }, 120))
            << "the enemies' turn did not hand back";
        CloseTask();
    }
    // Steps over walkable ground from every sector to `to`, walkers not counted.
    std::map<const Sector*, int> Distances(const Sector& to) {
        return Distances(to, [](const Sector& s) { return s.surface.IsAvForVorlinMoving(); });
    }
    // Ground a Vorlin may step onto as the walk's own rule has it: no web, poison or storm on it.
    static bool IsOpenGround(const Sector& s) {
        const IWalkPlace& place = *s.walkPlace;
        return s.surface.IsAvForVorlinMoving() && !place.isWeb && !place.isPoison && !s.storm.isStorm;
    }
    // Steps from every sector to `to` over the sectors `open` accepts (`to` itself counts as 0).
    template <class Open>
    std::map<const Sector*, int> Distances(const Sector& to, Open open) {
        std::map<const Sector*, int> d{{&to, 0}};
        std::deque<const Sector*> queue{&to};
        while (!queue.empty()) {
            const Sector* s = queue.front();
            queue.pop_front();
            for (Sector* n : Map().GetNeighbours(*s))
                if (n && !d.count(n) && open(*n)) {
                    d[n] = d[s] + 1;
                    queue.push_back(n);
                }
        }
        return d;
    }
    bool IsNextTo(ITroll& t, const Sector& s) {
        const Sector* at = t.walker->GetSector();
        for (Sector* n : Map().GetNeighbours(s))
            if (n == at) return true;
        return false;
    }
    // Walks `t` step by step, through the move buttons, until it stands next to `target()` (which
    // may move), ending up to `turns` turns when its steps run out; false when it cannot get there.
    // The Vorlin and the target are looked up again after every turn, which may have started the
    // game again.
    template <class Target>
    bool WalkNextTo(ITroll& who, Target target, int turns = 12) {
        const TrollTypes kind = who.trollType;
        for (int turn = 0; turn <= turns; ++turn) {
            for (int step = 0; step < 16; ++step) {
                ITroll& t = Of(kind);
                Sector* to = target();
                if (!to) return false;
                if (IsNextTo(t, *to)) return true;
                const auto d = Distances(*to, IsOpenGround);
                Sector* at = t.walker->GetSector();
                if (!at) return false;
                const int here = d.count(at) ? d.at(at) : 1000;
                bool moved = false;
                for (Sector* n : Map().GetNeighbours(*at)) {
                    if (!n || !d.count(n) || d.at(n) >= here || n->walkPlace->walker) continue;
                    if (PressIfAllowed<ActionGo>(*n, t) || PressIfAllowed<ActionGoToFog>(*n, t)) {
                        moved = true;
                        break;
                    }
                }
                if (!moved) break;
            }
            if (target() && IsNextTo(Of(kind), *target())) return true;
            if (turn == turns) return false;
            NextTurn();
            if (::testing::Test::HasFatalFailure()) return false;
        }
        return false;
    }
    // Onto the sector itself, next to it first.
    bool WalkOnto(ITroll& who, Sector& onto) {
        const TrollTypes kind = who.trollType;
        const SectorCoord at = onto.position;
        auto sector = [this, at] { return Map().GetSector(at.x, at.y); };
        if (Of(kind).walker->GetSector() == sector()) return true;
        if (!WalkNextTo(who, sector)) return false;
        for (int turn = 0; turn < 3; ++turn) {
            if (PressIfAllowed<ActionGo>(*sector(), Of(kind)) || PressIfAllowed<ActionGoToFog>(*sector(), Of(kind))) return true;
            NextTurn();
            if (::testing::Test::HasFatalFailure()) return false;
        }
        return false;
    }
    // A find of `kind` in the Vorlin's bag, as one made in the workshop or bought would be.
    bool GiveFind(ITroll& t, FindKinds kind) { return t.inventory.AddFindAtFreeCell(FindsManager::Instance->CreateFind(kind)); }
    // The building's next step, its three finds dropped into its upgrade cells as the page does.
    void UpgradeThroughCells(Building& b) {
        const int level = b.GetLevel();
        for (int i = 0; i < BuildingUpgradeInventory::kCells; ++i) {
            const FindKinds need = b.upgradeInventory.cells[i].requFind;
            if (need == FindKinds::None) continue;
            ASSERT_TRUE(b.upgradeInventory.PlaceFind(i, *FindsManager::Instance->CreateFind(need)))
                << "cell " << i << " of building " << static_cast<int>(b.buildingType);
        }
        engine->RunFor(1.5);
        ASSERT_EQ(b.GetLevel(), level + 1) << "building " << static_cast<int>(b.buildingType);
    }
    // A save marks a removed walker's slot inactive and leaves its old values, which no load
    // reads; a fresh run's gathering starts from clean slots.
    static lGameState ActiveSlotsOnly(lGameState tree) {
        if (tree.enemies) {
            auto copy = std::make_shared<lEnemies>(*tree.enemies);
            for (lEnemy& e : copy->enemies)
                if (!e.isActive) e = lEnemy{};
            for (lDen& d : copy->dens)
                if (!d.isActive) d = lDen{};
            tree.enemies = copy;
        }
        return tree;
    }
    // The first line where the two trees' files differ, after the lines before it; empty when equal.
    static std::string FirstDifference(const lGameState& a, const lGameState& b) {
        return FirstDifferentLine(GameStateToXml(ActiveSlotsOnly(a), XmlLayout::Indented),
                                  GameStateToXml(ActiveSlotsOnly(b), XmlLayout::Indented));
    }
    static std::string FirstDifferentLine(const std::string& a, const std::string& b) {
        std::istringstream x(a), y(b);
        std::string lx, ly;
        std::deque<std::string> before;
        for (int line = 1; std::getline(x, lx); ++line) {
            if (!std::getline(y, ly) || lx != ly) {
                std::string context;
                for (const std::string& l : before) context += l + "\n";
                return context + std::to_string(line) + ": " + lx + " | " + ly;
            }
            before.push_back(lx);
            if (before.size() > 12) before.pop_front();
        }
        return std::getline(y, ly) ? "longer: " + ly : "";
    }
    // The program started again on the same files: what it loads equals the main file.
    void ReloadEqual(int level) {
        const lGameState written = test::ReadSaveTree(Main());
        ASSERT_EQ(written.level->numLevel, level) << "the main file holds the new level";
        Launch();
        StartToMainMenu();
        ASSERT_EQ(LevelNum(), level);
        lGameState reloaded;
        GatherGameState(reloaded);
        EXPECT_EQ(*reloaded.level, *written.level);
        lGameState expected = written;
        // A building saved between its step's last find and the refill of its cells loads with
        // the next step's cells.
        ASSERT_EQ(expected.buildings.size(), reloaded.buildings.size());
        for (size_t i = 0; i < expected.buildings.size(); ++i) {
            std::vector<int>& cells = expected.buildings[i].UpgradeState;
            const bool awaitingRefill = std::all_of(cells.begin(), cells.end(), [](int c) {
                return c == static_cast<int>(FindKinds::None);
            });
            if (!awaitingRefill || cells == reloaded.buildings[i].UpgradeState) continue;
            cells = reloaded.buildings[i].UpgradeState;
        }
        EXPECT_EQ(FirstDifference(reloaded, expected), "") << "a reload is equal to the file, level " << level + 1;
    }
};

}  // namespace test
