// The object template of the quest window: the dimmed map behind it, which takes the closing tap,
// and a row of four cards laid out by the number of events left.
#include "engine/ui_builder.h"
#include "frame/ui/SmoothlyShowControl.h"
#include "frame/ui/UiStyle.h"
#include "map/screens/CardFace.h"
#include "map/screens/QuestSectorDialog.h"

using namespace eng;

namespace {
constexpr Vec2 kCard{300, 420};
// The most events the row can show; the cards are made once and SetupVisOfCards switches off those
// beyond the count.
constexpr int kCards = 4;
}  // namespace

GameObject* QuestSectorDialog::MakeTemplate(Scene& scene, GameObject* parent) {
    GameObject* root = scene.CreateObject("QuestSectorDialog", parent);
    root->AddComponent<RectTransform>(Vec2{1280, 720});
    auto* dialog = root->AddComponent<QuestSectorDialog>();
    dialog->smoothlyShowControl = root->AddComponent<SmoothlyShowControl>();
    dialog->smoothlyShowControl->speed = 3;
    style::Backdrop(root, "Dim", {0, 0}, {2400, 1400}, "UI/Box/Dim");
    style::HiddenButton(root, "Tap", {0, 0}, {2400, 1400}, [dialog] { dialog->BGPress(); });
    GameObject* row = ui::Node(root, "Cards", {0, 0}, {1280, 720});
    auto* cards = row->AddComponent<QuestSectorDialogCards>();
    // Half the spacing, so centres lie 260 apart. A 300-wide card at its start scale of 0.62 is
    // 186 wide, which leaves gaps of 74; four cards reach 483 either side of the centre, within
    // the 1280-wide root.
    cards->step = 130;
    dialog->cards = cards;
    for (int i = 0; i < kCards; ++i) {
        // The button starts with an empty handler because the card component goes on the button's
        // own object, which does not exist yet; the real handler is added below.
        Button* tap = style::HiddenButton(row, "Card" + std::to_string(i), {0, 0}, kCard, [] {});
        GameObject* o = tap->gameObject();
        auto* card = o->AddComponent<QuestSectorDialogCard>();
        tap->AddOnClick([card] { card->OnClick(); });
        auto* description = o->AddComponent<QuestSectorCardDescription>();
        description->face = MakeCardFace(o, kCard);
        description->face->turning = o;
        card->description = description;
        card->turn = o->AddComponent<TurnToCenter>();
        cards->cards.emplace_back(card);
    }
    // Stays off until QuestSectorDialog::Show switches it on.
    root->SetActive(false);
    return root;
}
