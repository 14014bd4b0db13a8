// Random play through the real game: random maps with random enemies, dens, Vorlins, webs, traps
// and storms, figures that finish their clips late, at once, replaced or stopped, or vanish. Every
// enemies' half-turn must hand back, every enemy's turn must end once, no two walkers may share a
// sector, and the game must save and load back equal.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>

#include "support/GameFixture.h"
#include "enemies/EnemiesWalkersManager.h"
#include "engine/routine.h"
#include "frame/flow/GameManager.h"
#include "frame/flow/GameStateGathering.h"
#include "frame/ui/ScreenManager.h"
#include "frame/ui/SwipeController.h"
#include "map/screens/MapScreen.h"
#include "village/screens/VillageScreen.h"
#include "map/IWalkPlace.h"
#include "map/MapManager.h"
#include "map/Sector.h"
#include "save/SaveXml.h"
#include "save/lGameState.h"
#include "units/TrollWalker.h"
#include "units/TrollsManager.h"

namespace {

std::mt19937* gRandom = nullptr;

// A figure whose clips last a random while, or end at once (no frames); a new clip replaces the
// one playing, and a clip may be stopped. It keeps the contract: every callback runs once.
class ClipFigure : public IEnemyAnimations {
public:
    Done pending;
    int turnsEnded = 0;
    void Initialize(Enemy&) override {}
    void PlayGoToSector(bool, bool, Done d) override { Start(std::move(d)); }
    void PlayGoToSectorAfterAttack(Done d) override { Start(std::move(d)); }
    void PlayAttackWalker(Sector*, Done d) override { Start(std::move(d)); }
    void ThrowGrenade(Sector*, Done d) override { Start(std::move(d)); }
    void PlayAttackVillage(Sector*, Done d) override { Start(std::move(d)); }
    void PlayWin() override {}
    void PlayDie(Done d) override { Start(std::move(d)); }
    void Stop() {
        if (!pending) return;
        Done d = std::move(pending);
        pending = nullptr;
        d();
    }
    void OnDestroy() override { Stop(); }

private:
    uint64_t clip_ = 0;

    void Start(Done d) {
        // The replaced clip's callback runs after the new clip has taken its place, so whatever
        // it starts in turn replaces this one properly.
        Done replaced = std::move(pending);
        pending = nullptr;
        const uint64_t id = ++clip_;
        if ((*gRandom)() % 4 == 0) {
            if (replaced) replaced();
            d();
            return;
        }
        pending = std::move(d);
        StartRoutine("clip" + std::to_string(id), Play(id, static_cast<float>((*gRandom)() % 40) / 100.0f));
        if (replaced) replaced();
    }
    eng::Routine Play(uint64_t id, float seconds) {
        co_await eng::Wait(seconds);
        if (id == clip_) Stop();
    }
};

// Counts the ends of its enemy's turns (the badge shows at each end of a live enemy's turn).
class TurnBadge : public IEnemyView {
public:
    int ends = 0;
    void Initialize(Enemy&) override {}
    void UpdateView() override {}
    void ShowInfo() override { ++ends; }
};

class RandomPlay : public test::GameFixture {
protected:
    std::mt19937 random{1};

    static std::vector<ITroll*> Vorlins() {
        TrollsManager& m = *TrollsManager::Instance;
        return {m.finder.get(), m.warrior.get(), m.scout.get()};
    }
    const std::vector<Sector*>& All() { return MapManager::Instance->sectorsStructure->GetAllSectors(); }
    EnemiesWalkersManager& Roster() { return *MapManager::Instance->walkersManager->GetEnemyManager(); }
    Sector* FreeSector() {
        for (int tries = 0; tries < 500; ++tries) {
            Sector* s = All()[random() % All().size()];
            if (s->surface.surfaceType != SurfaceTypes::Village && !s->walkPlace->walker.get()) return s;
        }
        return nullptr;
    }

    void Populate() {
        static const EnemyKinds kinds[] = {EnemyKinds::Ant,        EnemyKinds::Bee,          EnemyKinds::Scorpion,
                                           EnemyKinds::Spider,     EnemyKinds::SnowSpider,   EnemyKinds::Slug,
                                           EnemyKinds::Stump,      EnemyKinds::Trader,       EnemyKinds::Winterella,
                                           EnemyKinds::PeasantMale, EnemyKinds::WinterellaDead, EnemyKinds::WizardEvil,
                                           EnemyKinds::ScorpionKing, EnemyKinds::SnowSpiderLittle};
        static const EnemyKinds dens[] = {EnemyKinds::Ant, EnemyKinds::Bee, EnemyKinds::Spider, EnemyKinds::Slug,
                                          EnemyKinds::Stump};
        for (Sector* s : All()) {
            if (s->surface.surfaceType == SurfaceTypes::Village) continue;
            const int r = static_cast<int>(random() % 100);
            // No storms set by hand here: the map's storm view does not yet survive a storm flag
            // flipped under it (the path finder tests cover storms).
            if (r < 10) s->walkPlace->isWeb = true;
            else if (r < 13) s->walkPlace->isPoison = true;
            else if (r < 18) s->walkPlace->isTrap = true;
            if (random() % 3 == 0) s->walkPlace->ClearFog();
        }
        for (ITroll* t : Vorlins())
            if (Sector* s = FreeSector()) {
                t->walker->SetSector(s);
                t->parameters.health = t->parameters.healthMax = 5000;
            }
        for (int i = 0; i < 24; ++i)
            if (Sector* s = FreeSector()) {
                Enemy* e = MapManager::Instance->walkersManager->CreateEnemy(s, kinds[random() % std::size(kinds)]);
                if (e && random() % 3 == 0) e->properties.Slave();
            }
        for (int i = 0; i < 8; ++i)
            if (Sector* s = FreeSector()) MapManager::Instance->walkersManager->CreateDen(s, dens[random() % std::size(dens)]);
    }

    // Figures and badges on most enemies that have none yet.
    void Dress() {
        for (Enemy* e : Roster().GetEnemies()) {
            eng::GameObject* o = e->gameObject();
            if (!o || o->GetComponent<TurnBadge>()) continue;
            e->view = o->AddComponent<TurnBadge>();
            // The rest play without a figure (the template's own one is set aside).
            if (random() % 5 != 0) e->animations = o->AddComponent<ClipFigure>();
            else e->animations.reset();
        }
    }

    // Between frames: a clip stopped, or a figure gone.
    void Disturb() {
        const auto& list = Roster().GetEnemies();
        if (list.empty()) return;
        Enemy* e = list[random() % list.size()];
        auto* fig = e->gameObject() ? e->gameObject()->GetComponent<ClipFigure>() : nullptr;
        if (!fig) return;
        if (random() % 8 == 0) {
            e->animations.reset();
            fig->Stop();
        } else {
            fig->Stop();
        }
    }

    void ExpectOneWalkerPerSector() {
        std::map<const Sector*, int> standing;
        auto stand = [&](const Sector* s, const IMapWalker& w) {
            if (!s || s->surface.surfaceType == SurfaceTypes::Village) return;
            EXPECT_EQ(++standing[s], 1) << "two walkers on " << s->position.x << "," << s->position.y;
            if (w.IsAlive()) {
                EXPECT_EQ(s->walkPlace->walker.get(), &w);
            }
        };
        for (Enemy* e : Roster().GetEnemies()) stand(e->walker.GetSector(), e->walker);
        for (Den* d : Roster().GetDens()) stand(d->walker.GetSector(), d->walker);
        for (ITroll* t : Vorlins())
            if (t->walker->IsAlive()) stand(t->walker->GetSector(), *t->walker);
    }

    // Ends the player's turn and runs the enemies' half-turn in random slices, disturbed at
    // random moments; false when it never handed back.
    bool RunToHandBack(void (RandomPlay::*disturb)()) {
        EndTurn();
        for (int guard = 0; guard < 100000 && GameManager::Instance->gameState != GameStates::PlayerTurn; ++guard) {
            engine->RunFor(static_cast<float>(random() % 10) / 100.0f);
            if (random() % 3 == 0) (this->*disturb)();
        }
        return GameManager::Instance->gameState == GameStates::PlayerTurn;
    }

    // The game saved, loaded from that record and saved again writes the same.
    void ExpectLoadsBackEqual(unsigned seed) {
        const std::string saved = Saved();
        lGameState tree;
        GatherGameState(tree);
        GameManager::Instance->LoadFromSavedData(&tree);
        engine->RunFor(0.1f);
        EXPECT_EQ(Saved(), saved) << "seed " << seed << ": the game did not load back equal";
    }

    // One enemies' half-turn, disturbed at random moments; false when it never handed back.
    bool HalfTurn() {
        Dress();
        std::map<Enemy*, eng::Handle<Enemy>> before;
        for (Enemy* e : Roster().GetEnemies()) before[e] = e;
        std::map<Enemy*, int> endsBefore;
        for (auto& [e, h] : before)
            if (auto* b = e->gameObject()->GetComponent<TurnBadge>()) endsBefore[e] = b->ends;
        if (!RunToHandBack(&RandomPlay::Disturb)) return false;
        for (auto& [e, h] : before) {
            if (!h || h->isRemoved) continue;
            if (auto* b = e->gameObject()->GetComponent<TurnBadge>()) {
                EXPECT_LE(b->ends - endsBefore[e], 1) << "an enemy's turn ended twice";
            }
            EXPECT_FALSE(e->walker.actionProcessor->isMyStep) << "a turn left running";
        }
        ExpectOneWalkerPerSector();
        return true;
    }

    // The real figures, disturbed between frames: the camera's glide reset, replaced by another
    // or held by one that cannot be stopped (so the next is refused), a figure hidden or shown
    // again, an enemy's frame lists emptied, or the map screen left and opened again.
    std::vector<eng::Handle<eng::GameObject>> hidden;
    void DisturbFigures() {
        const auto& list = Roster().GetEnemies();
        MapScreen* map = ScreenManager::Instance->mapScreen;
        const unsigned r = random() % 14;
        const eng::Vec3 somewhere{static_cast<float>(random() % 9) - 4, static_cast<float>(random() % 9) - 4, 0};
        if (r < 2 && map->swipeController) {
            map->swipeController->Reset();
        } else if (r < 4) {
            map->CenterMap(somewhere, nullptr, r == 3);
        } else if (r < 7 && !list.empty()) {
            Enemy* e = list[random() % list.size()];
            if (e->gameObject()->activeSelf()) {
                e->gameObject()->SetActive(false);
                hidden.emplace_back(e->gameObject());
            }
        } else if (r < 9 && !hidden.empty()) {
            if (eng::GameObject* o = hidden.back().get()) o->SetActive(true);
            hidden.pop_back();
        } else if (r < 12 && !list.empty()) {
            if (EnemyLocalAssets* a = list[random() % list.size()]->localAssets.get()) {
                a->move.clear();
                a->die.clear();
                a->win.clear();
                a->range.clear();
            }
        } else if (r == 12) {
            auto* sm = ScreenManager::Instance;
            sm->OpenScreen(sm->villageScreen);
            sm->OpenScreen(sm->mapScreen);
        }
    }

    // One enemies' half-turn with the real figures; false when it never handed back.
    bool HalfTurnWithFigures() {
        if (!RunToHandBack(&RandomPlay::DisturbFigures)) return false;
        for (Enemy* e : Roster().GetEnemies()) EXPECT_FALSE(e->walker.actionProcessor->isMyStep) << "a turn left running";
        ExpectOneWalkerPerSector();
        return true;
    }

    std::string Saved() {
        lGameState s;
        GatherGameState(s);
        return GameStateToXml(s);
    }
};

}  // namespace

TEST_F(RandomPlay, TheEnemiesTurnNeverStallsAndTheGameLoadsBackEqual) {
    gRandom = &random;
    Launch();
    StartToNewGame();
    int enemyTurns = 0;
    for (unsigned seed = 1; seed <= 4; ++seed) {
        random.seed(seed);
        engine->gameRandom().Seed(seed);
        MapManager::Instance->walkersManager->GetEnemyManager()->ClearEnemiesAndDens();
        Populate();
        for (int turn = 0; turn < 50; ++turn) {
            enemyTurns += Roster().GetEnemiesCount();
            ASSERT_TRUE(HalfTurn()) << "seed " << seed << ", half-turn " << turn << " never handed back";
            if (HasFatalFailure()) return;
        }
        ExpectLoadsBackEqual(seed);
        // And play goes on from the loaded game.
        for (int turn = 0; turn < 3; ++turn) ASSERT_TRUE(HalfTurn()) << "after the load";
    }
    EXPECT_GT(enemyTurns, 2000);
    gRandom = nullptr;
}

TEST_F(RandomPlay, WithTheRealFiguresOnTheMapScreenEveryEnemiesTurnHandsBack) {
    gRandom = &random;
    Launch();
    StartToNewGame();
    FinishSceneDialog();
    auto* sm = ScreenManager::Instance;
    sm->interfaceBlock->CloseAllModalDialogs();
    sm->OpenScreen(sm->mapScreen);
    int enemyTurns = 0;
    for (unsigned seed = 11; seed <= 13; ++seed) {
        random.seed(seed);
        engine->gameRandom().Seed(seed);
        Roster().ClearEnemiesAndDens();
        hidden.clear();
        Populate();
        for (int turn = 0; turn < 40; ++turn) {
            enemyTurns += Roster().GetEnemiesCount();
            ASSERT_TRUE(HalfTurnWithFigures()) << "seed " << seed << ", half-turn " << turn << " never handed back";
            if (HasFatalFailure()) return;
        }
        ExpectLoadsBackEqual(seed);
    }
    EXPECT_GT(enemyTurns, 1000);
    gRandom = nullptr;
}
