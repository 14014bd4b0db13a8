/*
 * Shows the resident of one house and switches between the citizen page and the upgrade page. The
 * dialog hands its building to the citizen block, which takes the troll from the living room and
 * passes it to the portrait, the bag and the out-or-dead panel. A redraw runs from the dialog
 * through the header, the citizen block and the upgrade block, and the troll's dead and at-village
 * states choose the panel. Initialize must run before the first redraw, because the troll pointers
 * are stored then and not looked up again by UpdateView.
 */
#include "village/screens/BuildingLiveHouseDialog.h"

#include "frame/base/IHud.h"
#include "frame/services/DifficultManager.h"
#include "frame/services/SoundManager.h"
#include "frame/ui/ScreenManager.h"
#include "frame/ui/SmoothlyShowControl.h"
#include "units/CellControllerTrollInventory.h"
#include "items/FindsDictionary.h"
#include "items/FindsManager.h"
#include "localisation/LSM.h"
#include "map/screens/MapScreen.h"
#include "units/ActionDictionary.h"
#include "units/ITroll.h"
#include "units/TrollWalker.h"
#include "village/Building.h"
#include "village/screens/BuildingCitizenInventory.h"
#include "village/screens/BuildingInfo.h"
#include "village/screens/BuildingParameterView.h"
#include "village/screens/BuildingUpgradeBlock.h"
#include "village/screens/BuildingView.h"
#include "village/screens/UiImageChanger.h"
#include "village/screens/VorlinFaces.h"
#include "village/screens/VorlinStatViews.h"

namespace {

// Null counts as not dead here and as not at the village below, so a house without a troll ends up
// with the out panel.
bool IsDead(const ITroll* t) { return t && t->parameters.isDead; }
bool IsAtVillage(const ITroll* t) { return t && t->walker && t->walker->IsAtVillage(); }
// False while the manager or its difficulty level is not there, which keeps the revive button
// hidden and picks the ordinary texts.
bool IsHardRevival() {
    return DifficultManager::Instance && DifficultManager::Instance->difLevel &&
           DifficultManager::Instance->difLevel->isResurrectWithDelevelingOnly;
}

}  // namespace

// ---- properties

void BuildingCitizenProperties::Initialize(ITroll* t) {
    troll = t;
    if (trollCell) trollCell->Initialize();
    if (message) message->Initialize(t);
}

void BuildingCitizenProperties::UpdateView() {
    // The setup methods called below dereference troll without a test of their own, so this check
    // covers them.
    if (!troll) return;
    SetupHealth();
    SetupAttack();
    SetupDefend();
    SetupTrollSprite();
    SetupPower();
    SetupTrollCellAvailability();
}

void BuildingCitizenProperties::SetupHealth() { SetupVorlinHealth(health, *troll); }

void BuildingCitizenProperties::SetupAttack() { SetupVorlinAttack(attack, *troll); }

void BuildingCitizenProperties::SetupDefend() { SetupVorlinDefend(defend, *troll); }

void BuildingCitizenProperties::SetupTrollSprite() {
    // The changer is reset before the plain picture is set, so the face chosen here is applied
    // last.
    if (trollImageChanger) trollImageChanger->Reset();
    if (trollSprite) trollSprite->SetPicture(VorlinFace(troll->trollType, IsDead(troll)));
}

void BuildingCitizenProperties::SetupPower() {
    if (power) power->Setup(troll->parameters.power, troll->parameters.powerBase, false, false, 0);
}

void BuildingCitizenProperties::SetupTrollCellAvailability() {
    if (!trollCell) return;
    // Being dead blocks the cell even when the walker is at the village; a troll without a walker
    // counts as away and blocks it too.
    trollCell->SetState(IsDead(troll) || !IsAtVillage(troll) ? CellStates::BLOCKED : CellStates::FREE);
}

void BuildingCitizenProperties::CloseAnimation() {
    if (message) message->Close();
}

void BuildingCitizenProperties::PlayChangeTrollFace() {
    // The face is picked from the dead flag as it stands now, so call this after the state has
    // changed. FinishResurrection revives first and then gets here through PlayResurrect.
    const std::string face = VorlinFace(troll->trollType, IsDead(troll));
    if (trollImageChanger) trollImageChanger->Play(face, nullptr);
    else if (trollSprite) trollSprite->SetPicture(face);
}

// ---- perks

void BuildingCitizenPerk::SetupAction(ActionTypes a, bool av) {
    // Both values are kept because ShowDescription reads them later, when the description is
    // opened.
    action = a;
    isAv = av;
    Show();
    SetupImage(a, av);
}

void BuildingCitizenPerk::SetupImage(ActionTypes a, bool av) {
    if (actionImage) actionImage->SetPicture(GetSprite(a, av));
    if (levelRequImage) levelRequImage->SetPicture(GetLevelImage(a));
}

std::string BuildingCitizenPerk::GetSprite(ActionTypes a, bool av) const {
    const sAction& row = ActionDictionary::Row(a);
    return "Actions/" + (av ? row.spriteOn : row.spriteBlock);
}

std::string BuildingCitizenPerk::GetLevelImage(ActionTypes a) const {
    // The picture depends on the action's minLevel, not on the present level of the house, so an
    // upgrade does not change it.
    return PictureForLevel(spritesLevel, ActionDictionary::Row(a).minLevel);
}

void BuildingCitizenPerk::ShowDescription() {
    PlaySound(Sounds::ButtonClick);
    const sAction& row = ActionDictionary::Row(action);
    HudLink::OpenModalDialog(row.Name(), row.Description(), nullptr, isAv);
}

void BuildingCitizenPerks::Initialize(Building* b) {
    building = b;
    troll = b && b->livingRoom ? b->livingRoom->GetTroll() : nullptr;
    // Cleared before the troll is tested, so a repeated call adds no duplicates and a house
    // without a troll keeps an empty list, which makes UpdateView hide every slot.
    actions.clear();
    if (!troll) return;
    for (ActionTypes a : troll->GetSettings().actions)
        if (ActionDictionary::Row(a).isPerk) actions.push_back(a);
}

void BuildingCitizenPerks::UpdateView() {
    // Slots are filled in the order of the list. With 4 slots and 2 perks, slots 0 and 1 are set
    // up and 2 and 3 are hidden; perks beyond the last slot are not shown.
    for (size_t i = 0; i < perks.size(); ++i) {
        if (i < actions.size()) perks[i]->SetupAction(actions[i], isAv(actions[i]));
        else perks[i]->Hide();
    }
}

bool BuildingCitizenPerks::isAv(ActionTypes a) const {
    // For a dead troll every perk counts as unavailable, whatever its action set says; the perks
    // stay on the page with their blocked pictures.
    return troll && !IsDead(troll) && troll->actions.IsAvailableAction(a);
}

// ---- out and dead panel

void BuildingLiveHouseTrollIsOut::Initialize(Building* b, ITroll* t) {
    building = b;
    troll = t;
    if (smoothlyShowControl) smoothlyShowControl->Initialize();
}

void BuildingLiveHouseTrollIsOut::Show() {
    // An earlier revival may have faded the panel out through this control, so it is reset before
    // the panel is switched on again.
    if (smoothlyShowControl) smoothlyShowControl->Reset();
    gameObject()->SetActive(true);
}

// This method and ShowIsOut set the same five parts of one shared panel. A part added to one must
// be set in the other as well, or it would stay on when the panel changes its role.
void BuildingLiveHouseTrollIsOut::ShowIsDead() {
    if (buttonFindTroll) buttonFindTroll->gameObject()->SetActive(false);
    if (textTrollIsOut) textTrollIsOut->gameObject()->SetActive(false);
    if (buttonResTroll) buttonResTroll->gameObject()->SetActive(IsHardRevival());
    UpdateDeadText();
    if (textTrollIsDead) textTrollIsDead->gameObject()->SetActive(true);
    if (bg) bg->SetPicture(bgIsDead);
    Show();
}

void BuildingLiveHouseTrollIsOut::ShowIsOut() {
    if (buttonFindTroll) buttonFindTroll->gameObject()->SetActive(true);
    if (textTrollIsOut) textTrollIsOut->gameObject()->SetActive(true);
    if (buttonResTroll) buttonResTroll->gameObject()->SetActive(false);
    if (textTrollIsDead) textTrollIsDead->gameObject()->SetActive(false);
    if (bg) bg->SetPicture(bgIsOut);
    Show();
}

void BuildingLiveHouseTrollIsOut::UpdateDeadText() {
    if (!textTrollIsDead || !troll) return;
    using L = LocalStrings;
    // Read once, so that the halves before and after the name come from the same pair of texts.
    const bool hard = IsHardRevival();
    textTrollIsDead->SetText(LSM::S(hard ? L::LABEL_VorlinIsDeadHard1 : L::LABEL_VorlinIsDead1) + troll->GetName_A() +
                             LSM::S(hard ? L::LABEL_VorlinIsDeadHard2 : L::LABEL_VorlinIsDead2));
}

void BuildingLiveHouseTrollIsOut::FindOnMap() {
    auto* sm = ScreenManager::Instance;
    if (!troll || !sm || !sm->mapScreen) return;
    sm->OpenScreen(sm->mapScreen);
    // A troll without a walker has no map position: the map is then not centred, but the troll is
    // still selected.
    if (troll->walker) sm->mapScreen->CenterMap(troll->walker->GetTrollMapCoord(), nullptr);
    sm->mapScreen->SelectTroll(*troll);
}

void BuildingLiveHouseTrollIsOut::Resurrect() { FinishResurrection(); }

void BuildingLiveHouseTrollIsOut::FinishResurrection() {
    // The panel fades after the tap and stays tappable meanwhile: only a dead Vorlin comes back,
    // so a second tap neither revives again nor costs a second level.
    if (!IsDead(troll) || !building || !building->livingRoom) return;
    PlaySound(Sounds::ActionHealth);
    // The revival comes before the animations below because they read its outcome: the badge takes
    // the building's level and the portrait takes the dead flag.
    building->livingRoom->Resurrect(true);
    // The fade ends later, perhaps after the panel is gone, so the callback keeps a handle and not
    // the raw pointer.
    eng::Handle<eng::GameObject> panel(gameObject());
    if (smoothlyShowControl)
        smoothlyShowControl->Hide([panel] {
            if (panel) panel->SetActive(false);
        });
    else
        Close();
    // Apart from the badge, this redraws the whole dialog once the picture has changed, which
    // brings the rest of the page into line with the new state.
    if (info) info->PlayDowngradeLevel();
    if (citizen) citizen->PlayResurrect();
}

// ---- citizen page

void BuildingCitizenBlock::Initialize(Building* b) {
    building = b;
    troll = b && b->livingRoom ? b->livingRoom->GetTroll() : nullptr;
    if (trollIsOut) trollIsOut->Initialize(b, troll);
    if (inventory) inventory->Initialize(troll);
    if (perks) perks->Initialize(b);
    if (properties) properties->Initialize(troll);
    // The portrait feeds the Vorlin through the same bag owner as the bag's cells.
    if (properties && properties->trollCell && inventory)
        properties->trollCell->inventory = eng::Handle<ICellBagOwner>(inventory);
}

void BuildingCitizenBlock::OpenInventory() {
    if (inventory) inventory->OpenInventory();
}

void BuildingCitizenBlock::ClearInventory() {
    if (inventory) inventory->ClearInventory();
}

void BuildingCitizenBlock::CloseAnimation() {
    if (properties) properties->CloseAnimation();
}

void BuildingCitizenBlock::UpdateView() {
    if (properties) properties->UpdateView();
    // Death is tested before the place, so a dead troll gets the dead panel even at the village.
    // Each branch sets both the bag and the panel, so one replaces the other.
    if (IsDead(troll)) ShowRessurrection();
    else if (IsAtVillage(troll)) ShowBag();
    else ShowTrollIsOut();
    if (perks) perks->UpdateView();
}

void BuildingCitizenBlock::ShowBag() {
    if (inventory) inventory->Show();
    if (trollIsOut) trollIsOut->Close();
}

void BuildingCitizenBlock::ShowTrollIsOut() {
    if (inventory) inventory->Close();
    if (trollIsOut) trollIsOut->ShowIsOut();
}

void BuildingCitizenBlock::ShowRessurrection() {
    if (inventory) inventory->Close();
    if (trollIsOut) trollIsOut->ShowIsDead();
}

void BuildingCitizenBlock::PlayResurrect() {
    // The panel is not closed here, since FinishResurrection is already fading it out; ShowBag
    // would switch it off at once and cut the fade short.
    if (inventory) inventory->ShowSlowly();
    if (properties) properties->PlayChangeTrollFace();
}

// ---- the dialog

void BuildingLiveHouseDialog::Initialize() {
    if (citizen) citizen->Initialize(building);
    if (info) info->Initialize(building);
    if (upgradeBlock) upgradeBlock->Initialize(building);
}

void BuildingLiveHouseDialog::Open(DialogScreen* from) {
    PlayOpenedSound();
    gameObject()->SetActive(true);
    dialogFrom = from;
    if (citizen) citizen->OpenInventory();
    ShowCitizen();
    // ShowCitizen redraws before it switches the page, so this second redraw works with the
    // citizen page already in place.
    UpdateView();
    OnOpen(building);
    if (commonDialogBG) commonDialogBG->Switch(true);
}

void BuildingLiveHouseDialog::ShowCitizen() {
    UpdateView();
    if (info) info->CloseUpgrade();
    if (upgradeBlock) upgradeBlock->Close();
    if (citizen) citizen->Show();
}

void BuildingLiveHouseDialog::ShowUpgrade() {
    if (!building || !building->upgrade) return;
    // The header keeps the upgrade button visible when the next level is unavailable, so the rule
    // is tested here, before anything on the page changes.
    if (!building->upgrade->IsAvNextLevel()) {
        HudLink::OpenModalDialog(LSM::S(LocalStrings::MESSAGE_NextBuildingLevelBlocked_h),
                                 LSM::S(LocalStrings::MESSAGE_NextBuildingLevelBlocked_d), nullptr, false);
        return;
    }
    UpdateView();
    if (citizen) citizen->Close();
    if (info) info->ShowUpgrade();
    if (upgradeBlock) upgradeBlock->Show();
}

void BuildingLiveHouseDialog::UpdateView() {
    // Must come before the header's redraw, which arranges the upgrade button from the flag set
    // here; the other way round the button would lag one redraw behind.
    SetupAvUpgrade();
    if (info) info->UpdateView();
    if (citizen) citizen->UpdateView();
    if (upgradeBlock) upgradeBlock->UpdateView();
}

void BuildingLiveHouseDialog::SetupAvUpgrade() {
    if (!info || !citizen) return;
    // A dead resident hides the upgrade button on the main page. A house without a troll counts as
    // not dead, so upgrading stays allowed.
    if (IsDead(citizen->troll)) info->BlockUpgrade();
    else info->UnblockUpgrade();
}

void BuildingLiveHouseDialog::UpdateViewAfterUpgrade() {
    // Sets up the instrument actions again for the upgraded house; this method does not itself
    // redraw the dialog.
    if (citizen && citizen->troll) citizen->troll->inventory.SetupInstrumentActions();
}

void BuildingLiveHouseDialog::CloseToVillage() {
    if (upgradeBlock) upgradeBlock->Close();
    BuildingScreenDialog::CloseToVillage();
}

void BuildingLiveHouseDialog::Close() {
    // The bubble and the bag are dealt with while the dialog is still open; the base class closes
    // it last.
    if (citizen) {
        citizen->CloseAnimation();
        citizen->ClearInventory();
    }
    // An upgrade under way is finished as the dialog goes.
    if (upgradeBlock) upgradeBlock->Close();
    BuildingScreenDialog::Close();
}
