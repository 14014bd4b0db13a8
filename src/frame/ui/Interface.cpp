#include "frame/ui/Interface.h"

#include "campaign/LevelManager.h"
#include "campaign/SceneDialogView.h"
#include "engine/ui.h"
#include "frame/services/DialogManager.h"
#include "frame/ui/DialogScreen.h"
#include "frame/services/DifficultManager.h"
#include "frame/ui/DifficultyLevelDialog.h"
#include "frame/flow/GameManager.h"
#include "frame/ui/InterfaceTitles.h"
#include "frame/ui/MainMenuScreen.h"
#include "frame/ui/ModalDialog.h"
#include "frame/ui/ScreenManager.h"
#include "frame/ui/SmoothlyShowControl.h"
#include "frame/services/SoundManager.h"
#include "items/FindMenu.h"
#include "map/MapEventsManager.h"
#include "map/MapScreen.h"
#include "map/QuestManager.h"
#include "village/VillageScreen.h"

namespace {

// A HUD button is shown or hidden; a shown one takes taps only while `active`.
void SetupButton(const eng::Handle<eng::GameObject>& button, bool active, bool visible) {
    if (!button) return;
    button->SetActive(visible);
    if (auto* b = button->GetComponent<eng::Button>()) b->interactable = active;
    if (auto* image = button->GetComponent<eng::Image>()) image->SetColor(active ? eng::Color::White() : eng::Color::Hex(0x9a9a9a));
}

}  // namespace

void Interface::Initialize() {
    HudLink::Register(eng::Handle<IHud>(this, *this));
    if (modalDialog) modalDialog->Initialize();
}

bool Interface::IsActiveInterface() const {
    bool playerTurn = GameManager::Instance && GameManager::Instance->IsPlayerTurn();
    bool mapEvent = MapEventsManager::Instance && MapEventsManager::Instance->isDialog;
    bool quest = QuestManager::Instance && QuestManager::Instance->isDialog;
    return playerTurn && !clock.isMove && !mapEvent && !quest;
}

void Interface::SetupVisibility(DialogScreen* screen) {
    if (!screen) return;
    bool dialog = DialogManager::Instance && DialogManager::Instance->isActiveDialog;
    SetupButton(menuButton, true, screen->isAvMenuButton);
    SetupButton(villageButton, !dialog, screen->isAvVillageButton);
    SetupButton(mapButton, !dialog, screen->isAvMapButton);
}

void Interface::UpdateVisibility() {
    if (ScreenManager::Instance) SetupVisibility(ScreenManager::Instance->currentScreen);
}

void Interface::OpenMainMenu() {
    if (!IsActiveInterface()) return;
    PlaySound(Sounds::ButtonClick);
    auto* sm = ScreenManager::Instance;
    sm->OpenScreen(sm->mainMenuScreen);
}

void Interface::OpenVillage() {
    if (!IsActiveInterface()) return;
    auto* sm = ScreenManager::Instance;
    sm->OpenScreen(sm->villageScreen);
}

void Interface::OpenMap() {
    if (!IsActiveInterface()) return;
    auto* sm = ScreenManager::Instance;
    sm->OpenScreen(sm->mapScreen);
    sm->mapScreen->ShowActionsForCurrentTroll();
}

void Interface::ShowCurrentDialog() {
    bool playerTurn = GameManager::Instance && GameManager::Instance->gameState == GameStates::PlayerTurn;
    bool quest = QuestManager::Instance && QuestManager::Instance->isDialog;
    if (!playerTurn || (modalDialog && modalDialog->IsActiveDialog()) || quest) return;
    PlaySound(Sounds::ButtonClick);
    ShowSceneDialog();
    UpdateVisibility();
}

void Interface::ShowActionsForCurrentTroll() {
    if (auto* sm = ScreenManager::Instance; sm && sm->mapScreen) sm->mapScreen->ShowActionsForCurrentTroll();
}

void Interface::ShowSceneDialog() {
    auto* levels = LevelManager::Instance;
    auto* dialogs = DialogManager::Instance;
    if (!IsActiveInterface() || !levels || !levels->curLevel || !dialogs || dialogs->isActiveDialog) return;
    const auto& level = levels->curLevel;
    // The last level has no dialog, so neither a dialog nor its task.
    if (!level->dialog) return;
    if (level->isDialogShowed) {
        level->ShowDescription();
        return;
    }
    if (SceneDialogView* view = dialogs->GetDialogScreen(sceneDialogViewPlace.get())) view->Show(level->dialog);
}

void Interface::OpenModalDialog(const std::string& header, const std::string& description,
                                std::function<void()> ActionOk, bool isGood) {
    if (modalDialog) modalDialog->Show(header, description, std::move(ActionOk), isGood);
}

void Interface::OpenModalDialog(const std::string& header, const std::string& description,
                                std::function<void()> ActionOk, bool isGood, float deltaWait) {
    StartRoutine("ShowModalLater", ShowModalLater(header, description, std::move(ActionOk), isGood, deltaWait));
}

eng::Routine Interface::ShowModalLater(std::string header, std::string description, std::function<void()> ActionOk,
                                       bool isGood, float deltaWait) {
    co_await eng::Wait(deltaWait);
    OpenModalDialog(header, description, std::move(ActionOk), isGood);
}

void Interface::CloseModalDialog() {
    if (modalDialog) modalDialog->Close();
}

namespace {
// A window fading out is on its way: the key passes on to what lies under it.
bool IsClosing(const eng::Handle<SmoothlyShowControl>& fade) { return fade && fade->isClose; }
}  // namespace

bool Interface::CloseTopWindow() {
    if (modalDialog && modalDialog->IsActiveDialog() && !IsClosing(modalDialog->smoothlyShowControl)) {
        modalDialog->Close();
        return true;
    }
    if (DifficultManager* dif = DifficultManager::Instance; dif && dif->dialog && !IsClosing(dif->dialog->smoothlyShowControl)) {
        dif->dialog->Close();
        return true;
    }
    return false;
}

void Interface::CloseAllModalDialogs() {
    if (modalDialog && modalDialog->IsActiveDialog()) modalDialog->Hide();
}

void Interface::OpenDifSettingsDialog(bool isNewGame, std::function<void()> AfterClose) {
    auto* manager = DifficultManager::Instance;
    if (!manager) return;
    DifficultyLevelDialog* dialog = manager->GetDialog(difSettingsDialogViewPlace.get());
    if (!dialog) return;
    dialog->Setup(isNewGame, std::move(AfterClose));
    dialog->Show();
    UpdateVisibility();
}

void Interface::OpenFindMenu(Find* find) {
    if (FindMenu* menu = findMenu.get()) menu->Show(find);
}

void Interface::CloseFindMenu() {
    if (FindMenu* menu = findMenu.get(); menu && menu->IsOpen()) menu->Close();
}

void Interface::OpenTitles() {
    if (titles) titles->PlayOpenTitles();
}
