/*
 * Exercises the ways an enemy or a den leaves the map and checks that each removal takes effect
 * and is reported once. A den normally goes when its fade-out ends, but the enemies' turn can
 * sweep a dead den first, so the tests run the two in both orders. To control that moment, the
 * fixture registers a den template whose view stores the end-of-fade callback, and a test calls it
 * when it wants. The last test covers creation that fails and must leave the roster and the sector
 * empty.
 */
#include <gtest/gtest.h>

#include <functional>

#include "EnemiesWorld.h"
#include "engine/log.h"

namespace {

using K = EnemyKinds;

// A den view whose fade-out ends only when the test says so.
class FadingDenView : public IDenView {
public:
    int shown = 0;
    // Kept instead of run, so the den stays in mid-fade until a test calls it. A second PlayEnd
    // would overwrite the first callback.
    std::function<void()> pendingEnd;
    void Initialize(Den&) override {}
    void UpdateView() override {}
    void Show() override { ++shown; }
    void PlayEnd(std::function<void()> AfterEnd) override { pendingEnd = std::move(AfterEnd); }
};

class EnemyRemoval : public enemiestest::EnemiesWorld {
protected:
    void SetUp() override {
        EnemiesWorld::SetUp();
        engine.templates().Register("Test/FadingDen", [](eng::Scene& scene, eng::GameObject* parent) {
            eng::GameObject* o = scene.CreateObject("FadingDen", parent);
            o->AddComponent<Den>();
            o->AddComponent<FadingDenView>();
            return o;
        });
        // Dens made through front() are then built from the template above, which is why ViewOf
        // can dereference the component without a check.
        roster().enemyBuilder->denTemplate = "Test/FadingDen";
    }
    FadingDenView& ViewOf(Den& d) { return *d.gameObject()->GetComponent<FadingDenView>(); }
};

}  // namespace

TEST_F(EnemyRemoval, RemovingTwiceReportsOnce) {
    Enemy* ant = front().CreateEnemy(&Ground(4, 4), K::Ant);
    Den* den = front().CreateDen(&Ground(4, 5), K::Ant);
    EXPECT_EQ(ViewOf(*den).shown, 1) << "a new den fades in";
    EXPECT_TRUE(front().DestroyEnemy(ant));
    // The same pointer is offered again, to the front and then to the roster, and both must answer
    // false without a second report.
    EXPECT_FALSE(front().DestroyEnemy(ant));
    EXPECT_FALSE(roster().DestroyEnemy(ant));
    EXPECT_TRUE(front().DestroyDen(den));
    EXPECT_FALSE(front().DestroyDen(den));
    EXPECT_EQ(At(4, 4).walkPlace->walker.get(), nullptr);
    EXPECT_EQ(At(4, 5).walkPlace->walker.get(), nullptr);
    EXPECT_EQ(heard, (std::vector<R>{R::EnemyDestroed, R::DenDestroed}));
    engine.Step();
    EXPECT_EQ(roster().GetEnemiesCount() + roster().GetDensCount(), 0);
}

TEST_F(EnemyRemoval, AFadeOutEndingAfterTheSweepTouchesNothing) {
    Den* den = front().CreateDen(&Ground(4, 5), K::Spider);
    den->walker.Hurt(100);
    den->walker.CheckDead();
    den->walker.CheckDead();
    // Copied out of the view, because the view goes with the den's object and the test calls this
    // after the sweep.
    std::function<void()> end = ViewOf(*den).pendingEnd;
    ASSERT_TRUE(end) << "the den fades out before it goes";
    EXPECT_EQ(roster().GetDensCount(), 1) << "still on the map while it fades";

    // A Vorlin steps onto the fading den's sector: the den's removal leaves it there.
    ITroll& w = Warrior();
    w.SetupPosition(&At(4, 5));
    ASSERT_EQ(At(4, 5).walkPlace->walker.get(), w.walker.get());

    // The enemies' turn sweeps it quietly; the fade's end then finds it gone, in the frame and after.
    ASSERT_TRUE(RunEnemyTurn());
    EXPECT_EQ(roster().GetDensCount(), 0);
    EXPECT_EQ(At(4, 5).walkPlace->walker.get(), w.walker.get()) << "the Vorlin keeps its place";
    end();
    engine.Step();
    end();
    EXPECT_EQ(At(4, 5).walkPlace->walker.get(), w.walker.get());
    EXPECT_TRUE(heard.empty()) << "swept quietly, and the late fade reports nothing";
}

TEST_F(EnemyRemoval, AFadeOutEndingFirstRemovesTheDenOnce) {
    Den* den = front().CreateDen(&Ground(4, 5), K::Bee);
    den->walker.Hurt(100);
    den->walker.CheckDead();
    // No enemy turn has run, so the callback itself takes the den off the roster and reports it.
    ViewOf(*den).pendingEnd();
    EXPECT_EQ(roster().GetDensCount(), 0);
    EXPECT_FALSE(front().DestroyDen(den)) << "already gone: nothing is reported again";
    EXPECT_EQ(heard, std::vector<R>{R::DenDestroed});
}

TEST_F(EnemyRemoval, AMissingTemplateOrRowMakesNothing) {
    roster().enemyBuilder->pathBee = "Test/NoSuchTemplate";
    eng::Log::Clear();
    EXPECT_EQ(front().CreateEnemy(&Ground(4, 4), K::Bee), nullptr);
    EXPECT_TRUE(eng::Log::Contains("no enemy of kind 3 made"));
    EXPECT_EQ(front().CreateEnemy(&Ground(4, 4), K::None), nullptr);
    EXPECT_EQ(front().CreateDen(&Ground(4, 4), K::Trader), nullptr) << "no den row";
    EXPECT_EQ(roster().GetEnemiesCount() + roster().GetDensCount(), 0);
    EXPECT_EQ(At(4, 4).walkPlace->walker.get(), nullptr);
    // Ants do have a den row, as the first test shows, so here it is the unknown template that
    // stops the den.
    roster().enemyBuilder->denTemplate = "Test/NoSuchDen";
    EXPECT_EQ(front().CreateDen(&Ground(4, 4), K::Ant), nullptr);
    engine.Step();
}
