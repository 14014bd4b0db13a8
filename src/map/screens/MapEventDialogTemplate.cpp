// The object template of the two-card window: the dimmed map behind it, which takes the closing
// tap, and two cards side by side, each a face of picture, header and text on a tap control.
#include "engine/ui_builder.h"
#include "frame/ui/SmoothlyShowControl.h"
#include "frame/ui/Turn.h"
#include "frame/ui/UiStyle.h"
#include "map/screens/CardFace.h"
#include "map/screens/MapEventView.h"

using namespace eng;

namespace {

constexpr Vec2 kCard{300, 420};
// Centres at -190 and 190 with cards 300 wide leave a gap of 80 between them.
constexpr float kCardX = 190;

}  // namespace

CardFace* MakeCardFace(GameObject* card, Vec2 size) {
    GameObject* faceObject = ui::Node(card, "Face", {0, 0}, size);
    auto* face = faceObject->AddComponent<CardFace>();
    face->image = ui::Picture(faceObject, "Image", {0, 0}, size, "");
    // The picture covers the whole card, so it must let taps through to the tap control that holds
    // the face.
    face->image->raycastTarget = false;
    face->name = ui::Text(faceObject, "Name", {0, -size.y * 0.06f}, {size.x - 44, 44}, "", 24, style::kInk);
    face->name->SetBold(true);
    // On a card 420 high the text is centred 121.8 below the middle and is 151.2 tall, so it ends
    // 12.6 above the card's lower edge.
    face->description = ui::Text(faceObject, "Description", {0, -size.y * 0.29f}, {size.x - 48, size.y * 0.36f}, "", 17, style::kInk);
    return face;
}

GameObject* MapEventView::MakeTemplate(Scene& scene, GameObject* parent) {
    GameObject* root = scene.CreateObject("MapEventDialog", parent);
    root->AddComponent<RectTransform>(Vec2{1280, 720});
    auto* view = root->AddComponent<MapEventView>();
    view->smoothlyShowControl = root->AddComponent<SmoothlyShowControl>();
    view->smoothlyShowControl->speed = 3;
    style::Backdrop(root, "Dim", {0, 0}, {2400, 1400}, "UI/Box/Dim");
    // Made before the cards, so they lie over it: a tap on a card goes to the card, a tap beside
    // them to BGPress.
    style::HiddenButton(root, "Tap", {0, 0}, {2400, 1400}, [view] { view->BGPress(); });
    for (int i = 0; i < 2; ++i) {
        const float x = i == 0 ? -kCardX : kCardX;
        Button* tap = style::HiddenButton(root, i == 0 ? "Card1" : "Card2", {x, 0}, kCard, [] {});
        auto* card = tap->gameObject()->AddComponent<MapEventCardView>();
        // Added only now, because the handler needs the card component, which sits on the tap
        // control's own object.
        tap->AddOnClick([card] { card->OnClick(); });
        // The face's `turning` stays empty, so it follows the angle of its parent, the same object
        // that carries the Turn.
        card->face = MakeCardFace(tap->gameObject(), kCard);
        card->turn = tap->gameObject()->AddComponent<Turn>();
        (i == 0 ? view->card1 : view->card2) = card;
    }
    root->SetActive(false);
    return root;
}
