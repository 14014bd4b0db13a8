// The object template of the magic-shelf window: the find card with its picture, name and
// description, the browse arrows, the take button and the close button.
#include "engine/ui_builder.h"
#include "frame/ui/DonateDialogMagicShop.h"
#include "frame/ui/UiStyle.h"

using namespace eng;

namespace {
// Half of this, 440 by 290, is the distance from the panel's middle to its edges.
constexpr Vec2 kPanel{880, 580};
}

GameObject* DonateDialogMagicShop::MakeTemplate(Scene& scene, GameObject* parent) {
    style::WindowFrame frame = style::MakeWindowFrame(scene, parent, "DonateDialogMagicShop", kPanel, "LABEL_MagicShop_Title");
    GameObject* root = frame.root;
    GameObject* panel = frame.panel;
    auto* dialog = root->AddComponent<DonateDialogMagicShop>();
    dialog->smoothlyShowControl = frame.fade;
    dialog->localizator = frame.localizator;

    // The card sits on the panel, while the dialog component sits on the root and reaches it
    // through `find`.
    auto* card = panel->AddComponent<DonateDialogFindDescr>();
    dialog->find = card;
    ui::Picture(panel, "Frame", {-220, 6}, {236, 236}, "UI/Shelf/Frame");
    // Created without a picture; UpdateFindInfo sets it, or hides the object when no find is left.
    card->image = ui::Picture(panel, "Image", {-220, 10}, {176, 176}, "");
    Label* name = ui::Text(panel, "Name", {120, 110}, {420, 52}, "", 28, style::kInk, TextAlign::Left);
    name->SetBold(true);
    card->findName = name;
    ui::Picture(panel, "DescriptionBg", {120, -6}, {440, 170}, "UI/Dialog/TextField");
    card->findDescr = ui::Text(panel, "Description", {120, -6}, {404, 150}, "", 19, style::kInk, TextAlign::Left);

    // A node of the panel's size at its middle, so the arrows keep panel positions and
    // UpdateButtonsView switches both at once. They span 350 to 434 on either side, clear of the
    // description's edge at 340.
    GameObject* arrows = ui::Node(panel, "ButtonsArrows", {0, 0}, kPanel);
    style::IconButton(arrows, "ButtonPrev", {-392, 6}, {84, 84}, "UI/Icons/ArrowLeft", [card] { card->ShowPrev(); });
    style::IconButton(arrows, "ButtonNext", {392, 6}, {84, 84}, "UI/Icons/ArrowRight", [card] { card->ShowNext(); });
    card->buttonsArrows = arrows;
    // Calls the dialog and not the card, since taking a find also involves the HUD cells and the
    // save.
    card->buttonReceive = style::KeyButton(panel, "ButtonReceive", {0, -196}, {300, 92}, "UI/Buttons/Green",
                                           "LABEL_MagicShop_Receive", 30, [dialog] { dialog->Receive(); })
                              ->gameObject();
    style::IconButton(panel, "ButtonClose", {kPanel.x / 2 - 36, kPanel.y / 2 - 36}, {84, 84}, "UI/Icons/Close",
                      [dialog] { dialog->Close(); });
    // Stays off until Show has drawn the card, and IsActiveDialog answers false until then.
    root->SetActive(false);
    return root;
}
