/*
 * Draws the quest page's small widgets and passes button taps on. A tap travels from TQActionView
 * to its TQActionsView and from there to whichever ITQActionReceiver owns the row, so the buttons
 * know nothing of the pane they sit in. The pips and the bag line only display values handed to
 * them.
 */
#include "textquest/screens/TQPageWidgets.h"

#include "engine/log.h"
#include "frame/services/SoundManager.h"
#include "localisation/LSM.h"
#include "textquest/TQManager.h"
#include "textquest/screens/TQSceneView.h"

bool TQActionView::Draw(TQActionKinds kind) {
    const TQsAction* row =
        TQManager::Instance && TQManager::Instance->actionsDictionary ? TQManager::Instance->actionsDictionary->GetAction(kind) : nullptr;
    if (!row) {
        eng::Log::Warning(std::string("The text quest offers an action without a row: ") + TQActionName(kind));
        return false;
    }
    action = kind;
    eng::Color color = colorNorm;
    const std::string* sprite = &spriteNorm;
    if (row->dangerLevel == TQActionDangerLevel::sneak) {
        color = colorSneak;
        sprite = &spriteSneak;
    } else if (row->dangerLevel == TQActionDangerLevel::danger) {
        color = colorDanger;
        sprite = &spriteDanger;
    }
    if (text) {
        text->SetText(LSMTQ::S(row->name));
        // Only red, green and blue are replaced; the label keeps its current alpha, so a redraw
        // does not disturb a fade.
        text->SetColor(eng::Color{color.r, color.g, color.b, text->color().a});
    }
    if (image) image->SetPicture(*sprite);
    return true;
}

void TQActionView::OnClick() {
    PlaySound(Sounds::BookLookPage);
    if (actionsView) actionsView->Choose(action);
}

void TQActionsView::UpdateView(const std::vector<TQActionKinds>& list) {
    size_t shown = 0;
    for (TQActionKinds kind : list) {
        if (shown >= actionsViews.size()) break;
        // The index advances only when a kind was drawn, so a kind without a row leaves no gap: of
        // three kinds with the second missing, the first and third take buttons 0 and 1.
        if (actionsViews[shown]->Draw(kind)) actionsViews[shown++]->gameObject()->SetActive(true);
    }
    for (size_t i = shown; i < actionsViews.size(); ++i) actionsViews[i]->gameObject()->SetActive(false);
}

void TQActionsView::Choose(TQActionKinds action) {
    if (sceneView) sceneView->OnActionChosen(action);
}

void TQPlayerParsView::UpdateView(int value) {
    // With three pips, a value of 2 lights pips 0 and 1; zero or less lights none, and 3 or more
    // lights them all.
    for (size_t i = 0; i < values.size(); ++i) values[i]->SetPicture(static_cast<int>(i) < value ? active : passive);
}

void TQPlayerBagView::UpdateView(const TQPlayerInv& inv) {
    // Its box grows down to hold the list, as the page's other running texts do.
    TQSetTopText(text, inv.ToString());
}
