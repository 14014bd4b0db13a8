/*
 * Runs the heads-up display: it decides which parts show, turns button presses into screens and
 * windows, and carries the attention marks to and from a save. The menu, village, map, book and
 * shelf commands first ask IsActiveInterface, then open their target through ScreenManager or
 * DonateManager. OpenMapScreen and OpenVillageScreen skip that question. SetupVisibility fits the
 * parts to a screen, to an open scene dialog and to the shelf, so it is run again when a window
 * changes what may show. Initialize must come before other use, and Reset before Load.
 */
#include "frame/ui/Interface.h"

#include "campaign/LevelManager.h"
#include "campaign/screens/SceneDialogView.h"
#include "engine/ui.h"
#include "frame/flow/GameManager.h"
#include "frame/services/DialogManager.h"
#include "frame/services/DifficultManager.h"
#include "frame/services/DonateManager.h"
#include "frame/services/SoundManager.h"
#include "frame/ui/ButtonCounterController.h"
#include "frame/ui/ButtonMagicShopController.h"
#include "frame/ui/DialogScreen.h"
#include "frame/ui/DifficultyLevelDialog.h"
#include "frame/ui/DonateDialogMagicShop.h"
#include "frame/ui/HudButtonControllers.h"
#include "frame/ui/InterfaceTitles.h"
#include "frame/ui/MainMenuScreen.h"
#include "frame/ui/ModalDialog.h"
#include "frame/ui/ScreenManager.h"
#include "frame/ui/SmoothlyShowControl.h"
#include "frame/services/SoundManager.h"
#include "frame/ui/SwipeController.h"
#include "items/screens/BookOfRecipesDialog.h"
#include "items/screens/FindMenu.h"
#include "map/ISectorView.h"
#include "map/MapEventsManager.h"
#include "map/MapManager.h"
#include "map/screens/MapScreen.h"
#include "map/QuestManager.h"
#include "map/WeatherManager.h"
#include "map/screens/WeatherView.h"
#include "map/Sector.h"
#include "map/SectorsStructure.h"
#include "village/screens/VillageScreen.h"

void Interface::Initialize() {
    HudLink::Register(eng::Handle<IHud>(this, *this));
    cells.Initialize();
    clock.Initialize();
    if (villageButtonController) villageButtonController->Initialize();
    if (modalDialog) modalDialog->Initialize();
    if (buttonSceneDialogController) buttonSceneDialogController->Initialize();
    if (buttonMapController) buttonMapController->Initialize();
    if (buttonBookController) buttonBookController->Initialize();
    if (counter) counter->Initialize();
}

void Interface::Reset() {
    cells.Initialize();
    clock.FinishMove();
    clock.isShowAttentionUntillPress = false;
    // The scene-dialog button is left out because its attention is worked out from the level and
    // the open dialog, not from a stored wish.
    for (AttentionButtonController* b : {static_cast<AttentionButtonController*>(villageButtonController.get()),
                                         static_cast<AttentionButtonController*>(buttonMapController.get()),
                                         static_cast<AttentionButtonController*>(buttonBookController.get())})
        if (b) b->isShowUntilView = false;
    // A new object is made instead of clearing the old one, so a save structure handed out earlier
    // keeps its values.
    flags_ = std::make_shared<lInterface>();
}

void Interface::UpdateView() {
    if (buttonMapController) buttonMapController->UpdateView();
    clock.UpdateView();
    if (villageButtonController) villageButtonController->UpdateView();
    if (buttonSceneDialogController) buttonSceneDialogController->UpdateView();
    if (buttonBookController) buttonBookController->UpdateView();
    if (counter) counter->UpdateView();
}

// Refreshes the shared structure in place and returns that same object, so a later call also
// changes what an earlier caller still holds. A button that is not set saves as no attention.
std::shared_ptr<lInterface> Interface::GetSaveStructure() {
    flags_->isMapButtonAttention = buttonMapController && buttonMapController->IsAttention();
    flags_->isBookAttention = buttonBookController && buttonBookController->IsAttention();
    flags_->isVillageAttention = villageButtonController && villageButtonController->IsAttention();
    flags_->isClockAttention = clock.IsAttention();
    return flags_;
}

void Interface::Load(const std::shared_ptr<lInterface>& saved) {
    if (!saved) return;
    SwitchAttentionForMapButton(saved->isMapButtonAttention);
    SwitchAttentionForBookButton(saved->isBookAttention);
    // The saved flag may have come from building news, yet it returns as the button's own wish,
    // which lasts until OpenVillage or Reset clears it. The badge is not redrawn here, unlike
    // those of the map and book.
    if (villageButtonController) villageButtonController->isShowUntilView = saved->isVillageAttention;
    // A saved false leaves the clock as it is; clearing it is the work of Reset.
    if (saved->isClockAttention) clock.ShowAttention();
}

// Without a GameManager the answer is false, while a missing event or quest manager simply counts
// as having no window open.
bool Interface::IsActiveInterface() const {
    bool playerTurn = GameManager::Instance && GameManager::Instance->IsPlayerTurn();
    bool mapEvent = MapEventsManager::Instance && MapEventsManager::Instance->isDialog;
    bool quest = QuestManager::Instance && QuestManager::Instance->isDialog;
    return playerTurn && !clock.isMove && !mapEvent && !quest;
}

// In the Setup calls that take two flags, the first says whether the part can be used and the
// second whether it is seen. An open scene dialog therefore leaves the village and map buttons in
// view but inactive, while the centre button, which has only one switch, disappears.
void Interface::SetupVisibility(DialogScreen* screen) {
    if (!screen) return;
    const bool dialog = DialogManager::Instance && DialogManager::Instance->isActiveDialog;
    const LevelManager* levels = LevelManager::Instance;
    // The level's switches are read only where the screen shows the part.
    const bool levelClock = screen->isAvClock && levels && levels->IsAvClock();
    const bool levelBook = screen->isAvBookButton && levels && levels->IsAvBookOfRecipes();
    if (cellsRow) cellsRow->SetActive(screen->isAvInvCells);
    clock.Setup(!dialog && levelClock, screen->isAvClock);
    if (menuButton) menuButton->SetActive(screen->isAvMenuButton);
    if (villageButtonController) villageButtonController->Setup(!dialog, screen->isAvVillageButton);
    if (buttonMapController) buttonMapController->Setup(!dialog, screen->isAvMapButton);
    // The level's permission goes into both flags: a book the level withholds is hidden, not just
    // disabled.
    if (buttonBookController) buttonBookController->Setup(!dialog && levelBook, levelBook);
    if (buttonSceneDialogController) buttonSceneDialogController->Setup(!dialog, screen->isAvSceneDialogButton);
    if (counter) counter->Setup(true, screen->isAvCounter && ButtonCounterController::IsLevelCounting());
    if (centerMapButton) centerMapButton->SetActive(screen->isAvCenterButton && !dialog);
    if (weatherView) {
        const bool shelf = DonateManager::Instance && DonateManager::Instance->isActiveDialogMagicShop;
        // The weather gives way to the open magic shelf even on a screen that asks for it. Text
        // and picture are refreshed only when the view is switched on.
        const bool on = screen->isAvWeather && !shelf && WeatherManager::IsAvWeather();
        weatherView->Switch(on);
        if (on) {
            weatherView->SetupText();
            weatherView->SetupImage(false);
        }
    }
    if (magicShopButton) magicShopButton->Setup(screen->isAvMagicShopButton);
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
    // Drops only the stored wish; news from a building still keeps the button asking.
    if (villageButtonController) villageButtonController->isShowUntilView = false;
    auto* sm = ScreenManager::Instance;
    sm->OpenScreen(sm->villageScreen);
}

void Interface::OpenMap() {
    if (!IsActiveInterface()) return;
    SwitchAttentionForMapButton(false);
    auto* sm = ScreenManager::Instance;
    sm->OpenScreen(sm->mapScreen);
    // Comes after the screen change, so the troll's actions are shown on the map that has just
    // been opened.
    sm->mapScreen->ShowActionsForCurrentTroll();
}

void Interface::OpenBook() {
    if (!IsActiveInterface()) return;
    PlaySound(Sounds::BookOpen);
    SwitchAttentionForBookButton(false);
    auto* sm = ScreenManager::Instance;
    sm->OpenScreen(sm->bookOfRecipes);
}

void Interface::OpenMagicShop() {
    if (!IsActiveInterface() || !DonateManager::Instance) return;
    DonateDialogMagicShop* shelf = DonateManager::Instance->GetDonateDialogMagicShop(donateDialogViewPlace.get());
    if (shelf) shelf->Show();
    // Runs after the shelf is made, because making it sets isActiveDialogMagicShop, which
    // SetupVisibility reads to hide the weather view. Closing the shelf runs the same update to
    // bring it back.
    UpdateVisibility();
}

void Interface::CenterVillage() {
    auto* sm = ScreenManager::Instance;
    auto* map = MapManager::Instance;
    if (!sm || !sm->mapScreen || !map || !map->sectorsStructure) return;
    Sector* village = map->sectorsStructure->GetCentralSector();
    SwipeController* hub = sm->mapScreen->swipeController;
    if (!village || !village->view || !hub) return;
    hub->CenterMap(village->view->MapPosition(), nullptr, false);
}

// Changes the screen without asking whose turn it is and leaves the map button's attention mark
// on, unlike OpenMap.
void Interface::OpenMapScreen() {
    if (auto* sm = ScreenManager::Instance; sm && sm->mapScreen) sm->OpenScreen(sm->mapScreen);
}

void Interface::OpenVillageScreen() {
    if (auto* sm = ScreenManager::Instance; sm && sm->villageScreen) sm->OpenScreen(sm->villageScreen);
}

// Checks the turn, the message box and quests before the click sounds. ShowSceneDialog then
// applies its own, stricter test, which also turns away a moving clock or a map event.
void Interface::ShowCurrentDialog() {
    bool playerTurn = GameManager::Instance && GameManager::Instance->gameState == GameStates::PlayerTurn;
    bool quest = QuestManager::Instance && QuestManager::Instance->isDialog;
    if (!playerTurn || (modalDialog && modalDialog->IsActiveDialog()) || quest) return;
    PlaySound(Sounds::ButtonClick);
    ShowSceneDialog();
    UpdateVisibility();
    // Redrawn last, since an open dialog changes the answer of the button's IsAttention.
    if (buttonSceneDialogController) buttonSceneDialogController->UpdateView();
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
    // Once the dialog has been seen, the button brings up the level's task instead of playing the
    // dialog again.
    if (level->isDialogShowed) {
        level->ShowDescription();
        return;
    }
    if (SceneDialogView* view = dialogs->GetDialogScreen(sceneDialogViewPlace.get())) view->Show(level->dialog);
}

// Sets the wish and redraws at once, so the badge never waits for the next full UpdateView.
void Interface::SwitchAttentionForMapButton(bool on) {
    if (!buttonMapController) return;
    buttonMapController->isShowUntilView = on;
    buttonMapController->UpdateView();
}

void Interface::SwitchAttentionForBookButton(bool on) {
    if (!buttonBookController) return;
    buttonBookController->isShowUntilView = on;
    buttonBookController->UpdateView();
}

void Interface::OnVorlinSaved() {
    if (counter) counter->OnVorlinSave();
}

void Interface::OpenModalDialog(const std::string& header, const std::string& description,
                                std::function<void()> ActionOk, bool isGood) {
    if (modalDialog) modalDialog->Show(header, description, std::move(ActionOk), isGood);
}

void Interface::OpenModalDialog(const std::string& header, const std::string& description,
                                std::function<void()> ActionOk, bool isGood, float deltaWait) {
    StartRoutine("ShowModalLater", ShowModalLater(header, description, std::move(ActionOk), isGood, deltaWait));
}

// Takes its arguments by value because the routine outlives the call that started it; references
// to the caller's strings would dangle after the wait.
eng::Routine Interface::ShowModalLater(std::string header, std::string description, std::function<void()> ActionOk,
                                       bool isGood, float deltaWait) {
    co_await eng::Wait(deltaWait);
    // Picks the overload without a delay, so the box opens now. The player's turn is not checked
    // again after the wait.
    OpenModalDialog(header, description, std::move(ActionOk), isGood);
}

void Interface::CloseModalDialog() {
    if (modalDialog) modalDialog->Close();
}

namespace {
// A window fading out is on its way: the key passes on to what lies under it.
bool IsClosing(const eng::Handle<SmoothlyShowControl>& fade) { return fade && fade->isClose; }
}  // namespace

// Closes at most one window per call. If the box is open over the difficulty dialog, the first key
// press closes the box; a second press during its fade skips it and closes the dialog. A result of
// false leaves the key to the caller.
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

// The difficulty dialog is not touched. No UpdateVisibility is needed here for the shelf, as
// closing it already runs one.
void Interface::CloseAllModalDialogs() {
    if (modalDialog && modalDialog->IsActiveDialog()) modalDialog->Hide();
    if (DonateManager::Instance && DonateManager::Instance->isActiveDialogMagicShop)
        DonateManager::Instance->CloseDonateDialogMagicShop();
}

void Interface::OpenDifSettingsDialog(bool isNewGame, std::function<void()> AfterClose) {
    auto* manager = DifficultManager::Instance;
    if (!manager) return;
    DifficultyLevelDialog* dialog = manager->GetDialog(difSettingsDialogViewPlace.get());
    if (!dialog) return;
    // The mode and the callback are set before Show, so the dialog never appears in the mode of
    // its previous use.
    dialog->Setup(isNewGame, std::move(AfterClose));
    dialog->Show();
    UpdateVisibility();
}

void Interface::OpenFindMenu(Find* find) {
    if (FindMenu* menu = findMenu.get()) menu->Show(find);
}

void Interface::CloseFindMenu() {
    // The open check makes this harmless to call on every press or screen change.
    if (FindMenu* menu = findMenu.get(); menu && menu->IsOpen()) menu->Close();
}

void Interface::OpenTitles() {
    if (titles) titles->PlayOpenTitles();
}

void Interface::Hide() {
    gameObject()->SetActive(false);
    clock.OnHidden();
}

bool Interface::IsMapButtonAttention() const { return buttonMapController && buttonMapController->IsAttention(); }

// Unset parts are skipped, so the list holds no nulls, but parts that are switched off are still
// included. The message box, the window places and the drag layer are not listed.
std::vector<eng::GameObject*> Interface::Parts() const {
    std::vector<eng::GameObject*> out;
    for (eng::GameObject* part :
         {cellsRow.get(), menuButton.get(), buttonBookController ? buttonBookController->gameObject() : nullptr,
          buttonSceneDialogController ? buttonSceneDialogController->gameObject() : nullptr,
          magicShopButton ? magicShopButton->gameObject() : nullptr, centerMapButton.get(),
          villageButtonController ? villageButtonController->gameObject() : nullptr,
          buttonMapController ? buttonMapController->gameObject() : nullptr, counter ? counter->gameObject() : nullptr,
          clock.root.get(), weatherView ? weatherView->gameObject() : nullptr})
        if (part) out.push_back(part);
    return out;
}
