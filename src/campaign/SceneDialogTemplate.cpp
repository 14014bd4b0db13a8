// The object template of the scene-dialog window: the dimmed game behind it, a control over the
// whole window that takes the taps, and a panel on each side for the speaker's name and line.
#include "campaign/SceneDialogSideLabels.h"
#include "campaign/SceneDialogView.h"
#include "engine/ui_builder.h"
#include "frame/ui/SmoothlyShowControl.h"
#include "frame/ui/UiStyle.h"

using namespace eng;

namespace {

constexpr Vec2 kField{600, 170};

SceneDialogSideLabels* Side(GameObject* root, const char* name, float x) {
    GameObject* side = ui::Node(root, name, {x, -140}, kField);
    auto* look = side->AddComponent<SceneDialogSideLabels>();
    GameObject* field = ui::Picture(side, "Field", {0, 0}, kField, "UI/Dialog/Background")->gameObject();
    look->field = field;
    look->name = ui::Text(field, "Name", {0, 52}, {540, 40}, "", 24, style::kInk);
    look->name->SetBold(true);
    look->messageText = ui::Text(field, "Text", {0, -18}, {540, 100}, "", 20, style::kInk);
    field->SetActive(false);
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
    view->partyLeft.look = Side(root, "Left", -320);
    view->partyRight.look = Side(root, "Right", 320);
    view->assets.FillFrom("Dialog/");
    return root;
}
