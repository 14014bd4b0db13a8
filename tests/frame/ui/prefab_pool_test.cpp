/*
 * Checks how view prefabs are made from registered templates and lent out by pools. A pool makes a
 * view from its template when none is free, hands it over under the caller's parent, and takes it
 * back under its own object for later lending. The shared tests run once for the selection pool
 * and once for the actions pool through small adapter types; further tests use ViewPool directly
 * with a counting view. The manager's static instance is also followed through creation,
 * destruction and the end of its engine.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/log.h"
#include "frame/ui/FrameTemplates.h"
#include "frame/base/PrefabLoader.h"
#include "frame/ui/PrefabManager.h"
#include "frame/ui/ViewPool.h"

using namespace eng;

namespace {

// The engine is declared before the scene reference, because members are initialised in this order
// and the reference is taken from the engine.
struct FramePrefabFixture : ::testing::Test {
    Engine engine;
    Scene& scene = engine.scene();
    PrefabManager* manager = nullptr;
    void SetUp() override {
        // The log is shared between tests, so it is emptied to make sure that a message found
        // later was written by the current one.
        Log::Clear();
        // Templates are registered before the manager is built, so they are known by the time a
        // pool has to make a view.
        RegisterFrameTemplates(engine.templates());
        manager = PrefabManager::Build(scene, nullptr);
        manager->Initialize();
    }
};

// The two pools behind one face, so every pool test runs on both.
struct SelectionPool {
    using View = SelectionView;
    static View* Get(PrefabManager& m, GameObject* parent) { return m.GetSelection(parent); }
    static void Free(PrefabManager& m, View* v) { m.FreeSelection(v); }
    static GameObject* PoolObject(PrefabManager& m) { return m.seletions->gameObject(); }
    static size_t FreeCount(PrefabManager& m) { return m.seletions->freeSelections.size(); }
    static size_t BusyCount(PrefabManager& m) { return m.seletions->busySelections.size(); }
};
// Offers the same names as SelectionPool, which is what lets one test body serve both. A further
// pool needs all six: View, Get, Free, PoolObject, FreeCount and BusyCount.
struct ActionsPool {
    using View = SectorActionsPrefab;
    static View* Get(PrefabManager& m, GameObject* parent) { return m.GetActions(parent); }
    static void Free(PrefabManager& m, View* v) { m.FreeAction(v); }
    static GameObject* PoolObject(PrefabManager& m) { return m.actions->gameObject(); }
    static size_t FreeCount(PrefabManager& m) { return m.actions->freeActions.size(); }
    static size_t BusyCount(PrefabManager& m) { return m.actions->busyActions.size(); }
};

// The base depends on the template parameter, so test bodies reach the helpers and the manager
// through this->, and the pool's static functions through TypeParam.
template <class Pool>
struct FramePoolTest : FramePrefabFixture {
    using View = typename Pool::View;
    View* Get(GameObject* parent) { return Pool::Get(*manager, parent); }
    void Free(View* v) { Pool::Free(*manager, v); }
};
using Pools = ::testing::Types<SelectionPool, ActionsPool>;
TYPED_TEST_SUITE(FramePoolTest, Pools);

}  // namespace

TEST_F(FramePrefabFixture, UnknownTemplatePathGivesNothingAndIsLogged) {
    EXPECT_EQ(PrefabLoader::GetPrefab("Effects/NoSuchEffect"), nullptr);
    EXPECT_TRUE(Log::Contains("Effects/NoSuchEffect"));
}

TEST_F(FramePrefabFixture, KnownTemplateIsMadeUnderTheSceneRoot) {
    GameObject* made = PrefabLoader::GetPrefab(kSelectionViewTemplate);
    ASSERT_NE(made, nullptr);
    // With no parent given, the object must hang under the root and not be left loose.
    EXPECT_EQ(made->parent(), &scene.root());
    EXPECT_NE(made->GetComponent<SelectionView>(), nullptr);
}

TEST_F(FramePrefabFixture, ManagerInstanceIsSetByInitializeAndClearedWithItsObject) {
    EXPECT_EQ(PrefabManager::Instance, manager);
    EXPECT_TRUE(manager->isloaded);
    EXPECT_FALSE(manager->HasInstance()) << "the base's own slot is never filled";
    Destroy(manager->gameObject());
    // Destruction takes effect during the step, so Instance is checked after it.
    engine.Step();
    EXPECT_EQ(PrefabManager::Instance, nullptr);
}

// Uses no fixture, because the engine has to end inside the test. The second run shows that a
// fresh engine can set Instance again after the first one cleared it.
TEST(FramePrefabLifetime, ManagerInstanceDoesNotOutliveItsEngine) {
    for (int run = 0; run < 2; ++run) {
        {
            Engine engine;
            PrefabManager::Build(engine.scene(), nullptr)->Initialize();
            ASSERT_NE(PrefabManager::Instance, nullptr);
        }
        EXPECT_EQ(PrefabManager::Instance, nullptr) << "run " << run;
    }
}

// Views are returned as a, then b, and must come back in that order; a pool working as a stack
// would give b first.
TYPED_TEST(FramePoolTest, ReturnedViewsAreLentAgainOldestFirst) {
    GameObject* parent = this->scene.CreateObject("Sector");
    auto* a = this->Get(parent);
    auto* b = this->Get(parent);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    this->Free(a);
    this->Free(b);
    EXPECT_EQ(this->Get(parent), a);
    EXPECT_EQ(this->Get(parent), b);
    EXPECT_EQ(TypeParam::BusyCount(*this->manager), 2u);
    EXPECT_EQ(TypeParam::FreeCount(*this->manager), 0u);
}

TYPED_TEST(FramePoolTest, ReturnedViewIsLentAgainUnderItsNewParent) {
    GameObject* first = this->scene.CreateObject("First");
    GameObject* second = this->scene.CreateObject("Second");
    // The new parent stands away from the origin, so a view that kept its world position would
    // show a local offset here.
    second->SetLocalPosition({4, -2, 1});
    auto* view = this->Get(first);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->gameObject()->parent(), first);
    // Moves the view off zero, so the zero expected after the return is the pool's doing.
    view->gameObject()->SetLocalPosition({1, 1, 0});

    this->Free(view);
    EXPECT_EQ(view->gameObject()->parent(), TypeParam::PoolObject(*this->manager));
    EXPECT_EQ(view->gameObject()->localPosition(), Vec3(0, 0, 0));

    EXPECT_EQ(this->Get(second), view);
    EXPECT_EQ(view->gameObject()->parent(), second);
    EXPECT_EQ(view->gameObject()->localPosition(), Vec3(0, 0, 0));
}

TYPED_TEST(FramePoolTest, LendingLeavesAViewShownOrHiddenAsItWasReturned) {
    GameObject* parent = this->scene.CreateObject("Sector");
    // The second round gets the same view again, the pool's single free one. It is hidden there,
    // and lending must not switch it back on.
    for (bool shown : {true, false}) {
        auto* view = this->Get(parent);
        ASSERT_NE(view, nullptr);
        view->gameObject()->SetActive(shown);
        this->Free(view);
        ASSERT_EQ(this->Get(parent), view);
        EXPECT_EQ(view->gameObject()->activeSelf(), shown);
        this->Free(view);
    }
}

TYPED_TEST(FramePoolTest, ViewNotLentOutIsIgnoredWhenReturned) {
    GameObject* parent = this->scene.CreateObject("Sector");
    auto* view = this->Get(parent);
    this->Free(view);
    // The log is cleared between the two returns, so the message can come only from the second.
    Log::Clear();
    this->Free(view);
    EXPECT_EQ(TypeParam::FreeCount(*this->manager), 1u);
    EXPECT_TRUE(Log::Contains("not lent out"));

    // One never lent: made straight from its template.
    auto* stranger = this->scene.CreateObject("Stranger")->template AddComponent<typename TypeParam::View>();
    // The pool keeps its one free view: a component of the right type isn't enough, it must have
    // been lent by this pool.
    this->Free(stranger);
    EXPECT_EQ(TypeParam::FreeCount(*this->manager), 1u);

    auto* first = this->Get(parent);
    // The first call used up the only free view, so this one has to make a new one. A double entry
    // in the free list would give the same view to two callers.
    auto* second = this->Get(parent);
    EXPECT_EQ(first, view);
    EXPECT_NE(second, view) << "the twice-returned view must not be lent out twice";
    EXPECT_NE(second, stranger);
}

namespace {
// Counts how often the pool initialises it, something the real views don't reveal.
struct CountingView : Component {
    int initializations = 0;
    void Initialize() { ++initializations; }
};
}  // namespace

TEST_F(FramePrefabFixture, PoolInitialisesANewViewOnceAndMakesItFromItsTemplate) {
    engine.templates().Register("Test/Counting", [](Scene& s, GameObject* parent) {
        GameObject* o = s.CreateObject("Counting", parent);
        o->AddComponent<CountingView>();
        return o;
    });
    auto* pool = scene.CreateObject("Pool")->AddComponent<ViewPool<CountingView>>();
    // The path must match the name registered above, since the pool finds its template by it.
    pool->prefabPath = "Test/Counting";
    pool->Initialize();
    GameObject* parent = scene.CreateObject("Sector");
    CountingView* view = pool->Lend(parent);
    ASSERT_NE(view, nullptr);
    // With the first lending this makes four in all, yet the view is initialised just once, when
    // it is made.
    for (int i = 0; i < 3; ++i) {
        pool->Return(view);
        ASSERT_EQ(pool->Lend(parent), view);
    }
    EXPECT_EQ(view->initializations, 1);
}

TEST_F(FramePrefabFixture, PoolWithoutItsTemplateLendsNothing) {
    auto* pool = scene.CreateObject("Pool")->AddComponent<ViewPool<CountingView>>();
    pool->prefabPath = "Test/Missing";
    EXPECT_EQ(pool->Lend(scene.CreateObject("Sector")), nullptr);
    EXPECT_TRUE(Log::Contains("Test/Missing"));
    // A failed lending must not leave an empty entry among the busy views.
    EXPECT_TRUE(pool->busyViews.empty());
}
