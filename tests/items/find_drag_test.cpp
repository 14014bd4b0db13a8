// Dragging finds with the pointer: taps, holds, second touches, the put-down sound, and a long
// random run in which no find is ever lost or duplicated.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "CellsWorld.h"
#include "engine/audio.h"
#include "engine/canvas.h"
#include "engine/input.h"
#include "frame/services/SoundManager.h"
#include "items/screens/FindDrag.h"

namespace cellstest {
namespace {

using K = FindKinds;
using S = CellStates;

// Adds to the cells world a pointer that presses, drags and lifts, a second finger, and a count of
// the put-down sounds. The tests step the engine after each input and read cell and drag states
// only then.
class FindDragWorld : public CellsWorld {
protected:
    // The base sets up the world first; the sound manager then joins the same scene, so that the
    // put-down clips are there to count.
    void SetUp() override {
        CellsWorld::SetUp();
        SoundManager::Build(engine.scene().CreateObject("Sound"))->Initialize();
    }
    eng::Vec2 At(const ICellController* c) { return eng::UiScreenRect(*c->gameObject())->Center(); }
    // Counts over everything played so far, so a test either compares with an earlier count or
    // relies on its fresh world. Each comparison adds 1 for a match and 0 otherwise.
    int PutDowns() {
        int n = 0;
        for (const auto& p : engine.audio().Played()) n += p.clip == "CellPutDown";
        return n;
    }
    // Press on `from`, move to `to` over `seconds`, release.
    void Drag(eng::Vec2 from, eng::Vec2 to, float seconds) {
        auto& in = engine.input();
        in.PressAt(from);
        engine.Step();
        // 0.1 seconds makes 6 moves and 0.4 makes 24. There is at least one, so the pointer
        // reaches `to` however short the time.
        int frames = std::max(1, static_cast<int>(seconds * 60));
        // Starts at 1 because the press already had its frame at `from`; at i == frames t is 1, so
        // the last move lands on `to`.
        for (int i = 1; i <= frames; ++i) {
            float t = static_cast<float>(i) / frames;
            in.MoveTo({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            engine.Step();
        }
        in.Release();
        engine.Step();
    }
    // SDL gives finger positions as fractions of the window, from 0 to 1, unlike the pointer
    // positions above. The ids are fixed so that the finger lifted is the one put down. No frame
    // runs here; the caller steps.
    void Finger(Uint32 type, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 7;
        e.tfinger.fingerId = 1;
        e.tfinger.x = x;
        e.tfinger.y = y;
        engine.input().HandleSdlEvent(e);
    }
};

TEST_F(FindDragWorld, AHoldLightsTheCellsAndTheReleaseMovesTheFind) {
    auto* a = Plain("A", {-200, 0});
    auto* b = Plain("B", {0, 0});
    auto* c = Plain("C", {200, 0});
    Put(c, K::Stone);
    Find* f = Put(a, K::Wood);
    Register();
    auto& in = engine.input();
    in.PressAt(At(a));
    engine.Step();
    EXPECT_EQ(static_cast<FindDrag*>(f->drag)->dragState, DragStates::Touch);
    EXPECT_FLOAT_EQ(f->gameObject()->localPosition().z, -60) << "lifted";
    // The pointer stays still, so it is the holding time alone that turns the touch into a drag.
    engine.RunFor(0.25);
    EXPECT_EQ(static_cast<FindDrag*>(f->drag)->dragState, DragStates::Drag);
    EXPECT_EQ(b->state, S::AVAILABLE);
    EXPECT_EQ(c->state, S::AVAILABLE) << "an occupied plain cell lights for an exchange";
    in.MoveTo(At(b));
    engine.Step();
    // Taken just before the release, so the one extra sound must come from putting the find down.
    int sounds = PutDowns();
    in.Release();
    engine.Step();
    EXPECT_EQ(PutDowns(), sounds + 1);
    EXPECT_EQ(b->GetFind(), f);
    EXPECT_TRUE(a->IsFree());
    // The find's object moves under the new cell's object, and its z goes from the lifted -60 to
    // the resting -10.
    EXPECT_EQ(f->gameObject()->parent(), b->gameObject());
    EXPECT_FLOAT_EQ(f->gameObject()->localPosition().z, -10);
    EXPECT_EQ(b->state, S::BUSY);
    EXPECT_EQ(a->state, S::FREE);
}

TEST_F(FindDragWorld, AShortPressGoesBackWithoutLightingAnything) {
    auto* a = Plain("A", {-200, 0});
    auto* b = Plain("B", {0, 0});
    Find* f = Put(a, K::Wood);
    Register();
    // Six moves are too few for a hold, although the pointer ends right over the free cell.
    Drag(At(a), At(b), 0.1f);
    EXPECT_EQ(a->GetFind(), f) << "a tap is no drag, even though the find followed";
    // Zero in its parent's coordinates: the find is centred in its cell again, not left where the
    // pointer was.
    EXPECT_EQ(f->gameObject()->localPosition().x, 0);
    EXPECT_EQ(b->state, S::FREE);
    // Going back to the old cell also plays the sound, once.
    EXPECT_EQ(PutDowns(), 1);
}

TEST_F(FindDragWorld, AFindReleasedBelowACellIsOfferedToTheCellStraightAbove) {
    auto* a = Plain("A", {-200, -200});
    auto* above = Plain("Above", {0, 100});
    Find* f = Put(a, K::Wood);
    Register();
    // Keeps the x of the cell and changes only y, so the release point is in the cell's column but
    // well away from its centre.
    eng::Vec2 below = At(above);
    below.y += 250;  // screen y grows downwards
    Drag(At(a), below, 0.4f);
    EXPECT_EQ(above->GetFind(), f);
}

TEST_F(FindDragWorld, ASecondTouchCancelsAndTheLiftingOpensNothingLit) {
    auto* a = Plain("A", {-200, 0});
    auto* b = Plain("B", {0, 0});
    Find* f = Put(a, K::Wood);
    Register();
    auto& in = engine.input();
    in.PressAt(At(a));
    engine.Step();
    engine.RunFor(0.3);
    // Without lit cells here, finding them FREE after the second touch would prove nothing.
    ASSERT_EQ(b->state, S::AVAILABLE);
    Finger(SDL_FINGERDOWN, 0.9f, 0.9f);
    engine.Step();
    EXPECT_EQ(static_cast<FindDrag*>(f->drag)->dragState, DragStates::Release);
    EXPECT_EQ(b->state, S::FREE) << "cells restored";
    // The first pointer is still down. Moving it over a free cell and lifting it there must not
    // move the find, since the drag is already cancelled.
    in.MoveTo(At(b));
    engine.Step();
    in.Release();
    Finger(SDL_FINGERUP, 0.9f, 0.9f);
    engine.Step();
    EXPECT_EQ(a->GetFind(), f);
    // One sound for the cancel and the later release together.
    EXPECT_EQ(PutDowns(), 1);
}

TEST_F(FindDragWorld, AScreenClosingUnderADragCancelsIt) {
    eng::GameObject* screen = eng::ui::Node(canvas, "Screen", {0, 0}, {1280, 720});
    // Only the source cell is placed on the screen, so closing the screen takes away the cell from
    // which the find is being dragged.
    auto* a = Ready(MakeCell<CellController>(screen, "A", {-200, 0}, CellTypes::Inventory));
    auto* b = Plain("B", {0, 0});
    Find* f = Put(a, K::Wood);
    Register();
    engine.input().PressAt(At(a));
    engine.Step();
    engine.RunFor(0.3);
    ASSERT_EQ(b->state, S::AVAILABLE);
    screen->SetActive(false);
    engine.Step();
    EXPECT_EQ(static_cast<FindDrag*>(f->drag)->dragState, DragStates::Release);
    EXPECT_EQ(b->state, S::FREE);
    EXPECT_EQ(a->GetFind(), f);
    // The screen returns while the pointer is still down; the late release must leave the find
    // where it is.
    screen->SetActive(true);
    engine.input().Release();
    engine.Step();
    EXPECT_EQ(a->GetFind(), f);
}

// Thousands of random presses, drags, second touches, screen changes and new games over HUD
// cells, two bags, a portrait, an upgrade cell and a seed cell: after every step each live find
// lies in exactly one cell, each bag matches its slots, and every find gone was eaten, consumed
// or planted.
TEST_F(FindDragWorld, NoFindIsEverLostOrDuplicated) {
    eng::GameObject* screen = eng::ui::Node(canvas, "Screen", {0, 0}, {1280, 720});
    // The order matters: the four HUD cells come first, and refill() reaches them by index 0 to 3.
    std::vector<ICellController*> all;
    for (int i = 0; i < 4; ++i) all.push_back(Plain("Hud" + std::to_string(i), {-450.f + 130 * i, -250}));
    std::vector<CellControllerTrollInventory*> slots;
    for (int i = 0; i < 3; ++i) {
        auto* s = Add<CellControllerTrollInventory>("W" + std::to_string(i), {-450.f + 130 * i, 0}, CellTypes::TrollInventory);
        s->index = i;
        // The warrior's slots stay in view while the scout's lie on the screen, so hiding the
        // screen affects one bag and not the other.
        s->inventory = warriorBag;
        slots.push_back(Ready(s));
        auto* t = MakeCell<CellControllerTrollInventory>(screen, "S" + std::to_string(i), {150.f + 130 * i, 0},
                                                         CellTypes::TrollInventory);
        t->index = i;
        t->inventory = scoutBag;
        slots.push_back(Ready(t));
    }
    for (auto* s : slots) all.push_back(s);
    auto* face = Portrait(warriorBag, {-450, 220});
    auto* up = UpgradeCell(K::Board, {-200, 220});
    auto* seed = SeedCell({50, 220});
    all.push_back(face);
    all.push_back(up);
    all.push_back(seed);
    Register();
    const K kinds[] = {K::Wood, K::Board, K::Acorn, K::Blueberry, K::PotionHealth, K::FishingRod, K::Stone, K::SwordSteel};
    // The fixed seed gives the same sequence on each run, so a failing step number can be
    // reproduced.
    std::mt19937 rng(20);
    int made = 0;
    // Fills only free HUD cells and counts what it makes. After 400 finds it makes no more, and
    // the remaining steps move what is left.
    auto refill = [&] {
        for (int i = 0; i < 4; ++i)
            if (all[static_cast<size_t>(i)]->IsFree() && made < 400) {
                Put(all[static_cast<size_t>(i)], kinds[rng() % std::size(kinds)]);
                ++made;
            }
    };
    refill();
    auto check = [&](int step) {
        SCOPED_TRACE("step " + std::to_string(step));
        int live = 0;
        for (Find* f : engine.scene().root().GetComponentsInChildren<Find>(true)) {
            // A find taken out of play stays in the tree until its frame ends; it already counts
            // as gone.
            if (f->gameObject()->IsDestroyQueued()) continue;
            ++live;
            // 0 holders would be a lost find and 2 a duplicated one.
            int holders = 0;
            for (auto* c : all) holders += c->GetFind() == f;
            ASSERT_EQ(holders, 1) << FindKindName(f->kind);
            ASSERT_EQ(f->cell->GetFind(), f);
        }
        // The bag keeps its own record of each slot, which must agree with what the cell shows,
        // empty slots included.
        for (auto* s : slots) ASSERT_EQ(s->inventory->GetTroll()->inventory.GetFind(s->index), s->GetFind());
        // With 10 made, 7 lying in cells, 2 eaten and 1 planted, live is 7 and gone is 3, which
        // balances.
        int gone = static_cast<int>(warriorBag->eaten.size()) + upgrade->added + static_cast<int>(garden->planted.size());
        ASSERT_EQ(live + gone, made);
    };
    auto& in = engine.input();
    for (int step = 0; step < 3000; ++step) {
        ICellController* from = all[rng() % all.size()];
        eng::Vec2 start = At(from);
        in.PressAt(start);
        engine.Step();
        // From 0 to 29 moves. With 0 the loop is skipped, so the step is a plain press and release
        // and t is not computed.
        int frames = static_cast<int>(rng() % 30);
        ICellController* to = all[rng() % all.size()];
        // One drag in five ends at y 650 with x from 340 to 939, a point not taken from a cell;
        // the others end on a cell, possibly the one they began on.
        eng::Vec2 end = rng() % 5 == 0 ? eng::Vec2{640.f + (rng() % 600) - 300.f, 650} : At(to);
        // Each of the three disturbances has a chance of 1 in 40 and strikes halfway. Drags of 0
        // or 1 moves have no halfway frame, as frames / 2 is 0 and i starts at 1.
        int event = static_cast<int>(rng() % 40);
        for (int i = 1; i <= frames; ++i) {
            float t = static_cast<float>(i) / frames;
            in.MoveTo({start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t});
            if (i == frames / 2 && event == 0) Finger(SDL_FINGERDOWN, 0.95f, 0.05f);
            if (i == frames / 2 && event == 1) screen->SetActive(!screen->activeSelf());
            if (i == frames / 2 && event == 2) {
                cells->InitializeCells();
                Register();
            }
            engine.Step();
        }
        in.Release();
        if (event == 0) Finger(SDL_FINGERUP, 0.95f, 0.05f);
        engine.Step();
        // A hidden screen returns with a chance of 1 in 3 per step, so some presses and drops are
        // aimed at hidden cells.
        if (!screen->activeSelf() && rng() % 3 == 0) screen->SetActive(true);
        // A blocked upgrade cell would accept nothing more; it is opened again and given its
        // requirement so that the run goes on using it.
        if (up->state == S::BLOCKED) {
            up->SetState(S::FREE);
            up->SetRequirementFind(K::Board);
        }
        if (seed->state == S::BLOCKED) seed->SetState(S::FREE);
        engine.Step();
        check(step);
        // The ASSERTs in the lambda leave only the lambda, so the loop has to stop itself at the
        // first broken step.
        if (HasFatalFailure()) return;
        refill();
        engine.Step();
    }
    // Shows that the run really used each way for a find to leave play; otherwise the balance
    // could hold with nothing ever gone.
    EXPECT_GT(upgrade->added, 0);
    EXPECT_GT(garden->planted.size(), 0u);
    EXPECT_GT(warriorBag->eaten.size(), 0u);
}

}  // namespace
}  // namespace cellstest
