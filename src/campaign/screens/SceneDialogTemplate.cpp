// The object template of the scene-dialog window: the dimmed game behind it, a control over the
// whole window that takes the taps, and two sides, each a portrait in its bottom corner with a
// name plate and a text panel beside it. The left side speaks higher up and the right side lower
// down, so the two never cover each other while one fades out and the other fades in.
#include "campaign/screens/SceneDialogSideLook.h"
#include "campaign/screens/SceneDialogView.h"
#include "engine/ui_builder.h"
#include "frame/ui/SmoothlyShowControl.h"
#include "frame/ui/UiStyle.h"

using namespace eng;

namespace {

constexpr Vec2 kPortrait{360, 420};
// Narrow enough to stand between the two portraits, ears included, at the 16:9 canvas.
constexpr Vec2 kPanel{570, 190};
constexpr Vec2 kPlate{280, 60};
// Portrait centres: the bust stands on the bottom edge, in its corner when shown, beyond the
// screen's edge (also at 4:3's narrower canvas) when slid out.
constexpr float kPortraitShowX = 440;
constexpr float kPortraitHideX = 900;
constexpr float kPortraitY = -150;
// Opacity per second: a side's text changes (fades out, then in) in half a second.
constexpr float kTextFadeSpeed = 4;

struct SideLayout {
    const char* name;
    float side;  // -1 left, +1 right
    Vec2 panel;
};

SceneDialogSideLook* Side(GameObject* root, SceneDialogView* view, const SideLayout& l) {
    GameObject* side = ui::Node(root, l.name, {0, 0}, {1280, 720});
    auto* look = side->AddComponent<SceneDialogSideLook>();

    GameObject* portrait = ui::Node(side, "Portrait", {l.side * kPortraitHideX, kPortraitY}, kPortrait);
    auto* person = portrait->AddComponent<SceneDialogPartyViewPerson>();
    person->image = ui::Picture(portrait, "Picture", {0, 0}, kPortrait, "");
    person->image->preserveAspect = true;
    person->xShow = l.side * kPortraitShowX;
    person->xHide = l.side * kPortraitHideX;
    person->y = kPortraitY;
    person->dialog = view;
    look->person = person;

    GameObject* labels = ui::Node(side, "Field", l.panel, kPanel);
    auto* fade = labels->AddComponent<SmoothlyShowControl>();
    // A later line of a side waits for its old text to fade out and then fades in: quick, so
    // that a line is read the moment it is tapped to.
    fade->speed = kTextFadeSpeed;
    auto* message = labels->AddComponent<SceneDialogPartyViewMessage>();
    message->textSmoothlyControl = fade;
    message->windowSmoothlyControl = view->smoothlyShowControl;
    message->textPanel = ui::Picture(labels, "Panel", {0, 0}, kPanel, "UI/Dialog/SpeechPanel");
    message->messageText = ui::Text(labels, "Text", {0, -6}, {kPanel.x - 68, 134}, "", 22, style::kInk);
    // The plate sits on the panel's top edge, toward the speaker's portrait.
    const Vec2 plate{l.side * (kPanel.x / 2 - kPlate.x / 2 - 24), kPanel.y / 2 + 4};
    message->namePlate = ui::Picture(labels, "Plate", plate, kPlate, "UI/Dialog/NamePlate");
    message->name = ui::Text(labels, "Name", plate, {kPlate.x - 36, 40}, "", 24, style::kCream);
    message->name->SetBold(true);
    look->message = message;
    return look;
}

}  // namespace

GameObject* SceneDialogView::MakeTemplate(Scene& scene, GameObject* parent) {
    GameObject* root = scene.CreateObject("SceneDialog", parent);
    root->AddComponent<RectTransform>(Vec2{1280, 720});
    auto* view = root->AddComponent<SceneDialogView>();
    view->smoothlyShowControl = root->AddComponent<SmoothlyShowControl>();
    style::Backdrop(root, "Dim", {0, 0}, {2400, 1400}, "UI/Box/Dim");
    style::HiddenButton(root, "Tap", {0, 0}, {2400, 1400}, [view] { view->ShowNextMessage(); });
    view->partyLeft.look = Side(root, view, {"Left", -1, {10, 10}});
    view->partyRight.look = Side(root, view, {"Right", 1, {10, -222}});
    view->assets.FillFrom("Portraits/");
    return root;
}
