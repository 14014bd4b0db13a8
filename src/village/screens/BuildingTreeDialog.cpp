/*
 * Connects the Tree's pearl page to the pearl rules held in the building's upgrade object.
 * Initialize registers the page, animation and header with those rules and empties the cells. When
 * a page cell closes on a pearl, the matching model cell is blocked and the rules are told;
 * UpdateView carries the state the other way, from model to page.
 */
#include "village/screens/BuildingTreeDialog.h"

#include "frame/services/SoundManager.h"
#include "items/CellControllerUpgrade.h"
#include "village/Building.h"
#include "village/screens/BuildingInfo.h"
#include "village/screens/BuildingUpgradeBlock.h"
#include "village/BuildingUpgradeTree.h"

namespace {
// Gives null when there is no tree or its upgrade is of another kind, so callers check the result
// before touching pearls.
BuildingTreeDescriptionPage* PearlsOf(Building* tree) {
    auto* rules = tree ? dynamic_cast<BuildingUpgradeTree*>(tree->upgrade.get()) : nullptr;
    return rules ? &rules->upgradeBlock : nullptr;
}
}  // namespace

void BuildingTreePearlCells::FindHasBeenAdded() {
    BuildingTreeDescriptionPage* pearls = PearlsOf(building);
    if (!pearls) return;
    // The cell that closed on its pearl is the model's cell that takes it.
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i] && cells[i]->state == CellStates::BLOCKED && !pearls->cells[i].isBlocked) {
            // The model cell is blocked before the rules are notified, so they already see this
            // pearl counted. If cell 0 is blocked on both sides and cell 1 only on the page, cell
            // 1 is the new one; the return keeps it to one pearl per call.
            pearls->cells[i] = {FindKinds::None, true};
            pearls->FindHasBeenAdded();
            return;
        }
}

void BuildingTreePearlPage::Initialize(Building* tree) {
    building = tree;
    if (upgradeAnimation) upgradeAnimation->Initialize(tree);
    if (inventory) {
        inventory->building = tree;
        for (CellControllerTree* cell : inventory->cells) {
            if (!cell) continue;
            // The cell reports a taken find through this handle, which leads to FindHasBeenAdded
            // above.
            cell->upgradeBlock = eng::Handle<ICellUpgradeOwner>(inventory);
            cell->Initialize();
            cell->DestroyFind();
        }
    }
    if (BuildingTreeDescriptionPage* pearls = PearlsOf(tree)) {
        pearls->view = eng::Handle<IBuildingUpgradePage>(this);
        pearls->upgradeAnimation = upgradeAnimation ? eng::Handle<IBuildingUpgradeAnimation>(upgradeAnimation) : nullptr;
        pearls->info = info ? eng::Handle<IBuildingInfoHeader>(info) : nullptr;
    }
    UpdateView();
}

void BuildingTreePearlPage::UpdateView() {
    BuildingTreeDescriptionPage* pearls = PearlsOf(building);
    if (!pearls || !inventory) return;
    // The upgrade pointer needs no check here: PearlsOf gave a result, so it exists. At the top
    // level every cell is shown blocked, whatever the model holds.
    const bool top = building->upgrade->IsMaxLevel();
    for (size_t i = 0; i < inventory->cells.size(); ++i) {
        CellControllerTree* cell = inventory->cells[i];
        if (!cell) continue;
        cell->SetState(pearls->cells[i].isBlocked || top ? CellStates::BLOCKED : CellStates::FREE);
    }
}

void BuildingTreePearlPage::Close() {
    gameObject()->SetActive(false);
    if (upgradeAnimation) upgradeAnimation->Stop();
}

void BuildingTreeDialog::Initialize() {
    if (info) info->Initialize(building);
    if (description) description->Initialize(building);
}

void BuildingTreeDialog::Open(DialogScreen* from) {
    PlaySound(Sounds::TreeOpen);
    if (building) building->SwitchAttention(false);
    gameObject()->SetActive(true);
    dialogFrom = from;
    UpdateView();
    if (description) description->Show();
    OnOpen(building);
    if (commonDialogBG) commonDialogBG->Switch(true);
}

void BuildingTreeDialog::UpdateView() {
    if (info) info->UpdateView();
    if (description) description->UpdateView();
}

void BuildingTreeDialog::Close() {
    // The page goes first so that its animation is stopped before the dialog itself closes.
    if (description) description->Close();
    BuildingScreenDialog::Close();
}
