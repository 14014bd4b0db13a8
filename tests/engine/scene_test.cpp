/*
 * Checks the object tree and the services around it: deferred destruction, hierarchy queries,
 * update order, reparenting, calls by name, events and templates. Small component types record
 * what the engine does to them, and the tests drive whole frames with Step and then read the
 * records. Anything that depends on the end of a frame, such as a handle turning empty, is checked
 * on both sides of a Step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"

using namespace eng;

namespace {

struct Recorder : Component {
    std::vector<std::string>* order = nullptr;
    int updates = 0;
    bool throwOnUpdate = false;
    void Update(float) override {
        // Counted before the possible throw, so a failing update still shows that it was called.
        ++updates;
        if (order) order->push_back(gameObject()->name());
        if (throwOnUpdate) throw std::runtime_error("update failed");
    }
};

struct Marker : Component {};

// An interface that some component classes carry ahead of their component part, some after it,
// each class with its own number, so that an answer kept for the wrong class shows.
struct Numbered {
    virtual ~Numbered() = default;
    virtual int Number() const = 0;
};
template <int N>
struct Plain : Component {};
template <int N>
struct NumberedFirst : Numbered, Component {
    // 1, 9, 17, 25 or 33 bytes depending on N, so the classes differ in size as well as in number.
    char pad[N % 5 * 8 + 1] = {};
    int Number() const override { return N; }
};
template <int N>
struct NumberedAfter : Component, Numbered {
    int Number() const override { return N; }
};

struct SceneFixture : ::testing::Test {
    Engine engine;
    Scene& scene = engine.scene();
};

}  // namespace

TEST_F(SceneFixture, HandleReadsEmptyOnlyAfterTheFrame) {
    GameObject* a = scene.CreateObject("A");
    GameObject* child = a->CreateChild("Child");
    Handle<GameObject> ha(a), hc(child);
    Handle<Marker> hm(child->AddComponent<Marker>());
    Destroy(a);
    EXPECT_TRUE(ha) << "destruction waits for the end of the frame";
    EXPECT_TRUE(ha->IsDestroyQueued());
    // From here the raw pointers a and child no longer lead to live objects, and just the handles
    // may be asked.
    engine.Step();
    EXPECT_FALSE(ha);
    EXPECT_FALSE(hc) << "children go with their parent";
    EXPECT_FALSE(hm);
    EXPECT_EQ(scene.Find("A"), nullptr);
}

TEST_F(SceneFixture, DestroyingAComponentLeavesItsObject) {
    GameObject* a = scene.CreateObject("A");
    Handle<Marker> m(a->AddComponent<Marker>());
    Destroy(m.get());
    engine.Step();
    EXPECT_FALSE(m);
    EXPECT_EQ(a->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(scene.Find("A"), a);
}

TEST_F(SceneFixture, HierarchyQueriesIncludeInactiveObjectsInDepthFirstOrder) {
    GameObject* root = scene.CreateObject("Root");
    GameObject* a = root->CreateChild("A");
    GameObject* a1 = a->CreateChild("A1");
    GameObject* b = root->CreateChild("B");
    for (GameObject* o : {root, a, a1, b}) o->AddComponent<Marker>()->gameObject();
    // Also takes A1 out of the active hierarchy while leaving its own flag set, so the active-only
    // query finds Root and B.
    a->SetActive(false);
    auto all = root->GetComponentsInChildren<Marker>();
    ASSERT_EQ(all.size(), 4u);
    std::vector<std::string> names;
    for (auto* m : all) names.push_back(m->gameObject()->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Root", "A", "A1", "B"}));
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(false).size(), 2u);
    EXPECT_FALSE(a1->activeInHierarchy());
    EXPECT_TRUE(a1->activeSelf());
    EXPECT_EQ(scene.Find("Root/A/A1"), a1);
    EXPECT_EQ(a1->Path(), "Root/A/A1");
}

TEST_F(SceneFixture, UpdatesRunParentsFirstAndStopWhenDeactivated) {
    std::vector<std::string> order;
    GameObject* p = scene.CreateObject("P");
    GameObject* c = p->CreateChild("C");
    // The child's component is added before the parent's, so the order P, C can come from the tree
    // but not from the order of creation.
    auto* rc = c->AddComponent<Recorder>();
    auto* rp = p->AddComponent<Recorder>();
    rc->order = rp->order = &order;
    engine.Step();
    EXPECT_EQ(order, (std::vector<std::string>{"P", "C"}));
    p->SetActive(false);
    engine.Step();
    EXPECT_EQ(rc->updates, 1);
    // Disabled while its parent is inactive: when the parent returns, P updates a second time and
    // C stays at one.
    rc->SetEnabled(false);
    p->SetActive(true);
    engine.Step();
    EXPECT_EQ(rp->updates, 2);
    EXPECT_EQ(rc->updates, 1);
}

TEST_F(SceneFixture, ExceptionInAnUpdateIsLoggedAndTheNextFrameRuns) {
    Log::Clear();
    // Created before Fine, so the exception is thrown ahead of the other update in the same frame,
    // which must still run. Faulty itself is called again in the next frame.
    auto* r = scene.CreateObject("Faulty")->AddComponent<Recorder>();
    auto* ok = scene.CreateObject("Fine")->AddComponent<Recorder>();
    r->throwOnUpdate = true;
    engine.Step();
    engine.Step();
    EXPECT_EQ(r->updates, 2);
    EXPECT_EQ(ok->updates, 2);
    EXPECT_TRUE(Log::Contains("Update of Faulty: update failed"));
}

TEST_F(SceneFixture, ReparentingKeepsWorldPositionOrLocalValues) {
    GameObject* a = scene.CreateObject("A");
    a->SetLocalPosition({10, 0, 0});
    a->SetLocalScale({2, 2, 1});
    GameObject* b = scene.CreateObject("B");
    b->SetLocalPosition({1, 1, 0});
    // Keeping the world place solves 10 + 2 × x = 1, giving x = −4.5. Keeping local values, as
    // with C below, puts 1 at 10 + 2 × 1 = 12.
    b->SetParent(a, true);
    EXPECT_NEAR(b->position().x, 1, 1e-5);
    EXPECT_NEAR(b->localPosition().x, -4.5, 1e-5);
    GameObject* c = scene.CreateObject("C");
    c->SetLocalPosition({1, 1, 0});
    c->SetParent(a, false);
    EXPECT_NEAR(c->position().x, 12, 1e-5);
}

TEST_F(SceneFixture, CallsByNameReachEveryHandlerOfThatName) {
    GameObject* o = scene.CreateObject("O");
    int hits = 0;
    o->AddComponent<Marker>()->RegisterCall("DoAction", [&] { ++hits; });
    o->AddComponent<Marker>()->RegisterCall("DoAction", [&] { hits += 10; });
    o->AddComponent<Marker>()->RegisterCall("Other", [&] { hits += 100; });
    // Reaches both handlers of that name, 1 + 10 = 11. The 100 would show a wrong match, and the
    // name nobody registered is simply ignored.
    o->Send("DoAction");
    o->Send("Nobody");
    EXPECT_EQ(hits, 11);
}

TEST_F(SceneFixture, EventsDeliverTypedValuesSynchronously) {
    std::string got;
    auto id = engine.events().On<std::string>("OnLoadStep", [&](const std::string& s) { got = s; });
    engine.events().Emit<std::string>("OnLoadStep", "StartLoad X");
    // Read straight after Emit with no Step between, so the listener must have run inside the
    // call.
    EXPECT_EQ(got, "StartLoad X");
    engine.events().Off(id);
    engine.events().Emit<std::string>("OnLoadStep", "again");
    engine.events().Emit<int>("NoListener", 1);
    EXPECT_EQ(got, "StartLoad X");
}

TEST_F(SceneFixture, UnknownTemplateGivesNothingAndLogs) {
    Log::Clear();
    engine.templates().Register("Effects/Boom", [](Scene& s, GameObject* parent) { return s.CreateObject("Boom", parent); });
    EXPECT_NE(engine.templates().Make(scene, "Effects/Boom"), nullptr);
    EXPECT_EQ(engine.templates().Make(scene, "Effects/Nothing"), nullptr);
    EXPECT_TRUE(Log::Contains("Effects/Nothing"));
}

// A walk meets far more classes than the few answers each kind keeps: every one is still told
// apart, met in turn again and again, whichever class it shared its place with.
TEST_F(SceneFixture, AWalkTellsEveryClassOfManyApart) {
    GameObject* root = scene.CreateObject("Root");
    std::vector<int> expected;  // per object: its Numbered's number, or -1
    // Adds three objects in a row for each class, so a class is met both right after itself and
    // right after a different one.
    auto add = [&](auto make) {
        for (int round = 0; round < 3; ++round) {
            GameObject* o = root->CreateChild("O");
            expected.push_back(make(*o));
        }
    };
    // Expands to 24 classes of each of three kinds: 72 classes and 216 objects. The last kind is
    // numbered 100 to 123, so it cannot be mistaken for the 0 to 23 of the middle one.
    [&]<int... N>(std::integer_sequence<int, N...>) {
        (add([](GameObject& o) { o.AddComponent<Plain<N>>(); return -1; }), ...);
        (add([](GameObject& o) { return o.AddComponent<NumberedFirst<N>>()->Number(); }), ...);
        (add([](GameObject& o) { return o.AddComponent<NumberedAfter<100 + N>>()->Number(); }), ...);
    }(std::make_integer_sequence<int, 24>{});
    // The same classes again in the opposite order.
    for (size_t i = root->ChildCount(); i-- > 0;) root->Child(i)->SetAsLastSibling();
    // Moving each child to the end, from the last index down to the first, turned A B C into A C B
    // and then C B A, so the expected numbers are reversed to match.
    std::reverse(expected.begin(), expected.end());
    for (int pass = 0; pass < 2; ++pass) {
        KindOf<Numbered> numbered;
        std::vector<int> seen;
        root->Visit([&](GameObject& o) {
            // The root was given no component, so it has to be passed over before the front one is
            // read; returning true lets the walk go on to the children.
            if (&o == root) return true;
            Numbered* n = numbered(*o.components().front());
            seen.push_back(n ? n->Number() : -1);
            // The kept answer must equal a direct cast, pointer for pointer, including where
            // Numbered lies ahead of the Component part.
            EXPECT_EQ(n, o.components().front()->As<Numbered>()) << o.Path();
            return true;
        });
        EXPECT_EQ(seen, expected) << "pass " << pass;
    }
    // Two kinds carry the interface: 2 × 24 classes × 3 objects = 144.
    EXPECT_EQ(root->GetComponentsInChildren<Numbered>().size(), 2u * 24 * 3);
}
