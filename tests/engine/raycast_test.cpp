/*
 * Covers the ways a point is matched to an object: collider raycasts into the scene, rays cast
 * upward, pointer hits on the canvas, and the lookup of the main camera. The collider tests place
 * boxes by hand and compare object names, so a failure reads as a wrong name instead of a pointer.
 * The last two tests change the scene between queries, because an answer kept from an earlier
 * query must not outlive the change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/collider.h"
#include "engine/engine.h"
#include "engine/raycast.h"
#include "engine/ui.h"

using namespace eng;

namespace {

struct RaycastFixture : ::testing::Test {
    Engine engine;
    Scene& scene = engine.scene();

    GameObject* Box(const std::string& name, Vec3 at, Vec2 size = {1, 1}, int layer = 0) {
        GameObject* o = scene.CreateObject(name);
        o->SetLocalPosition(at);
        o->SetLayer(layer);
        o->AddComponent<BoxCollider2D>(size);
        return o;
    }
    // A miss is a null object and becomes "none", so hits and misses compare as plain text.
    static std::string Name(const GameObject* o) { return o ? o->name() : "none"; }
    static std::vector<std::string> Names(const std::vector<GameObject*>& v) {
        std::vector<std::string> out;
        for (auto* o : v) out.push_back(o->name());
        return out;
    }
};

TEST_F(RaycastFixture, LayerMaskPicksWhichCollidersCount) {
    // All three boxes cover the origin, and the smaller z is in front. Huge is foremost at −2, yet
    // layer 40 has no bit in a 32-bit mask, so Piece at −1 wins even with the default mask.
    Box("Ground", {0, 0, 0}, {4, 4}, 0);
    Box("Piece", {0, 0, -1}, {1, 1}, 8);
    Box("Huge", {0, 0, -2}, {1, 1}, 40);  // a layer no mask can name
    EXPECT_EQ(Name(Raycast(scene, {0, 0, 0})), "Piece");
    EXPECT_EQ(Name(Raycast(scene, {0, 0, 0}, 1u << 0)), "Ground");
    EXPECT_EQ(Name(Raycast(scene, {0, 0, 0}, 1u << 8)), "Piece");
    EXPECT_EQ(Name(Raycast(scene, {0, 0, 0}, 1u << 3)), "none");
    // Ground reaches x = 2 but Piece ends at 0.5.
    EXPECT_EQ(Name(Raycast(scene, {1.5f, 0, 0})), "Ground");
    EXPECT_EQ(Names(RaycastAll(scene, {0, 0, 0})), (std::vector<std::string>{"Piece", "Ground"}));
}

TEST_F(RaycastFixture, RaycastAllListsEachObjectOnceFrontToBack) {
    GameObject* twice = Box("Twice", {0, 0, 0});
    // A second collider that also covers the point: the object must still be listed once.
    twice->AddComponent<BoxCollider2D>(Vec2{2, 2});
    Box("Front", {0, 0, -3});
    Box("Tie1", {0, 0, -1});
    Box("Tie2", {0, 0, -1});
    // At equal depth the object created later comes first, so Tie2 precedes Tie1.
    EXPECT_EQ(Names(RaycastAll(scene, {0.1f, 0.1f, 0})), (std::vector<std::string>{"Front", "Tie2", "Tie1", "Twice"}));
}

TEST_F(RaycastFixture, RotatedAndOffsetBoxes) {
    GameObject* bar = Box("Bar", {0, 0, 0}, {4, 0.5f});
    // After the turn the bar covers y −2 to 2 and x −0.25 to 0.25, so 1.8 up is inside and 1.8 to
    // the right is outside.
    bar->SetLocalEulerAngles({0, 0, 90});  // now upright
    EXPECT_EQ(Name(Raycast(scene, {0, 1.8f, 0})), "Bar");
    EXPECT_EQ(Name(Raycast(scene, {1.8f, 0, 0})), "none");
    // The box now covers y −1 to 3: 2.8 hits and −1.8 misses.
    bar->GetComponent<BoxCollider2D>()->offset = {1, 0};  // along the bar, so upward in the world
    EXPECT_EQ(Name(Raycast(scene, {0, 2.8f, 0})), "Bar");
    EXPECT_EQ(Name(Raycast(scene, {0, -1.8f, 0})), "none");
}

TEST_F(RaycastFixture, RaycastUpFindsTheFirstColliderAbove) {
    Box("Low", {0, 2, 0});    // spans y 1.5 .. 2.5
    Box("High", {0, 5, -9});  // in front, but further up
    Box("Below", {0, -3, 0});
    Box("Beside", {3, 2, 0});
    Box("Masked", {0, 1, 0}, {1, 1}, 5);
    uint32_t layer0 = 1u << 0;
    EXPECT_EQ(Name(RaycastUp(scene, {0, 0, 0}, layer0)), "Low");
    EXPECT_EQ(Name(RaycastUp(scene, {0, 0, 0})), "Masked");
    EXPECT_EQ(Name(RaycastUp(scene, {0, 2.2f, 0}, layer0)), "Low") << "a point inside is met at once";
    // Above Low's top at 2.5, so the next box met is High, whose bottom is at 4.5.
    EXPECT_EQ(Name(RaycastUp(scene, {0, 3, 0}, layer0)), "High");
    EXPECT_EQ(Name(RaycastUp(scene, {0, 6, 0}, layer0)), "none");
    EXPECT_EQ(Name(RaycastUp(scene, {0.4f, -100, 0}, layer0)), "Below") << "the ray has no length limit";
    EXPECT_EQ(Name(RaycastUp(scene, {1.5f, 0, 0}, layer0)), "none");

    // A tilted box is met where its lower corner crosses the ray.
    GameObject* diamond = Box("Diamond", {2, 0, 0}, {1, 1});
    // Half the diagonal of a unit square is 0.7071. At x = 2.75 the ray passes 0.75 from the
    // centre, misses the diamond and goes on to Beside; straight below, the corner is 5 − 0.7071
    // away.
    diamond->SetLocalEulerAngles({0, 0, 45});
    EXPECT_EQ(Name(RaycastUp(scene, {2, -5, 0}, layer0)), "Diamond");
    EXPECT_EQ(Name(RaycastUp(scene, {2.75f, -5, 0}, layer0)), "Beside");
    EXPECT_NEAR(*diamond->GetComponent<BoxCollider2D>()->DistanceUp({2, -5, 0}), 5 - 0.7071f, 1e-4);

    // Switched-off colliders and inactive objects are not met.
    scene.Find("Low")->GetComponent<BoxCollider2D>()->SetEnabled(false);
    EXPECT_EQ(Name(RaycastUp(scene, {0, 0, 0}, layer0)), "High");
    scene.Find("High")->SetActive(false);
    EXPECT_EQ(Name(RaycastUp(scene, {0, 0, 0}, layer0)), "none");
}

}  // namespace

TEST_F(RaycastFixture, KeptHitTestsFollowEveryChangeBetweenPresses) {
    auto* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    auto* panel = scene.CreateObject("Panel", canvas);
    auto* o = scene.CreateObject("Button", panel);
    auto* rect = o->AddComponent<RectTransform>(Vec2{100, 100});
    o->AddComponent<Image>();
    auto* button = o->AddComponent<Button>();
    const Vec2 centre{640, 360};
    // Asks again on each call, with no frame run in between except after the destruction.
    auto hit = [&] { return Name(PointerTargetAt(scene, centre)); };
    EXPECT_EQ(hit(), "Button");
    panel->SetLocalPosition({300, 0, 0});
    EXPECT_EQ(hit(), "none") << "its parent moved it away";
    panel->SetLocalPosition({0, 0, 0});
    EXPECT_EQ(hit(), "Button");
    // A plain field gives no notice that it changed, so the next query has to read it afresh.
    button->interactable = false;
    EXPECT_EQ(hit(), "none") << "a field written directly";
    button->interactable = true;
    rect->size = {10, 10};
    // Ten wide and 20 to the right covers 15 to 25 from the centre. Widened to 100 it covers −30
    // to 70 and takes in the centre again.
    o->SetLocalPosition({20, 0, 0});
    EXPECT_EQ(hit(), "none") << "smaller and moved";
    rect->size = {100, 100};
    EXPECT_EQ(hit(), "Button") << "the size written directly";
    auto* cover = scene.CreateObject("Cover", canvas);
    cover->AddComponent<RectTransform>(Vec2{400, 400});
    cover->AddComponent<Image>()->raycastTarget = true;
    EXPECT_EQ(hit(), "Cover") << "a panel added on top";
    cover->SetActive(false);
    EXPECT_EQ(hit(), "Button");
    Destroy(o);
    // Destruction waits for the end of the frame, so a step has to run before the button is gone.
    engine.Step();
    EXPECT_EQ(hit(), "none") << "destroyed";
    // Twice 1280 × 720, so the cover's half width of 200 becomes 400 pixels. The point 390 to the
    // right is hit only if the scale is followed.
    scene.SetScreenSize({2560, 1440});
    cover->SetActive(true);
    EXPECT_EQ(Name(PointerTargetAt(scene, {1280 + 390, 720})), "Cover") << "the canvas scales with the screen";
}

TEST_F(RaycastFixture, TheMainCameraIsFoundAgainWhenTheTreeChanges) {
    EXPECT_EQ(Camera::Main(scene), nullptr);
    auto* first = scene.CreateObject("First")->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(scene), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::Main(scene), nullptr);
    auto* second = scene.CreateObject("Second")->AddComponent<Camera>();
    // First is switched on after Second, yet wins: the place in the tree decides, not the order of
    // enabling.
    first->SetEnabled(true);
    EXPECT_EQ(Camera::Main(scene), first) << "the first in the tree";
    first->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::Main(scene), second);
}
