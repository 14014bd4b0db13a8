#pragma once
// The HUD over every screen: the end-of-turn clock, the menu, village, map, recipe-book and
// scene-dialog buttons, the magic-shelf button, the row of find cells, the rescued-folk counter
// and the centre-on-village button; the places windows are put under, and the single modal
// message box. Each screen says which parts it shows; HUD commands act only while the player may
// act (`IsActiveInterface`).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "frame/base/IHud.h"
#include "frame/ui/ClockView.h"
#include "frame/ui/InterfaceCells.h"
#include "save/lInterface.h"

class ButtonBookController;
class ButtonCounterController;
class ButtonMagicShopController;
class ButtonMapController;
class ButtonSceneDialogController;
class ButtonVillageConroller;
class DialogScreen;
class Find;
class FindMenu;
class InterfaceTitles;
class ModalDialog;
class WeatherView;

class Interface : public eng::Component, public IHud {
public:
    // In this order: the cells, the clock, the village button, the message box, the scene-dialog,
    // map and book buttons, the counter; every attention flag starts cleared. Also registers
    // this HUD as the one the models reach through `HudLink`.
    void Initialize();
    // Back to a fresh game's state before a new game or a load: empty cells, no attention.
    void Reset();
    // Redraws the map button, the clock, the village, scene-dialog and book buttons, the counter.
    void UpdateView() override;
    bool AddFindToFreeCell(int kind) override { return cells.CreateFind(static_cast<FindKinds>(kind)); }
    // The saved attention flags (the village's includes a building's news).
    std::shared_ptr<lInterface> GetSaveStructure();
    void Load(const std::shared_ptr<lInterface>& saved);

    // The player's turn, the clock at rest and no map-event or quest window open: only then do
    // HUD commands and map taps act.
    bool IsActiveInterface() const;
    // Shows and activates the HUD parts the screen asks for.
    void SetupVisibility(DialogScreen* screen);
    void UpdateVisibility() override;

    // Commands of the HUD's buttons.
    void OpenMainMenu();
    void OpenVillage();
    void OpenMap();
    void OpenBook();
    void OpenMagicShop();
    // Pans the map to the village; it acts in every state.
    void CenterVillage();
    // The current level's scene dialog, when the player may see it now.
    void ShowCurrentDialog() override;
    void ShowActionsForCurrentTroll() override;
    bool IsMapButtonAttention() const;
    void OpenMapScreen() override;
    void OpenVillageScreen() override;
    // The dialog window of the current level, or its task once the dialog has been shown.
    void ShowSceneDialog();
    void SwitchAttentionForMapButton(bool on) override;
    void SwitchAttentionForBookButton(bool on) override;
    void ShowClockAttention() override { clock.ShowAttention(); }
    // A rescue: the counter shines.
    void OnVorlinSaved() override;

    // The message box, now or after `deltaWait` seconds. A waiting message is never cancelled.
    void OpenModalDialog(const std::string& header, const std::string& description, std::function<void()> ActionOk,
                         bool isGood) override;
    void OpenModalDialog(const std::string& header, const std::string& description, std::function<void()> ActionOk,
                         bool isGood, float deltaWait) override;
    // Fades the box out (with its click, also when it is not open).
    void CloseModalDialog();
    // The back key's first use: closes the topmost window the HUD holds (the message box, then
    // the difficulty dialog) as its close button does. False when neither is open.
    bool CloseTopWindow();
    // Hides an open box at once (no fade, no sound, no action) and closes the magic shelf.
    void CloseAllModalDialogs();
    // The one find menu, opened on a tapped find and closed by any press on a find or screen change.
    void OpenFindMenu(Find* find);
    void CloseFindMenu();

    // The difficulty dialog, in new-game mode (its confirmation runs `AfterClose`) or in settings mode.
    void OpenDifSettingsDialog(bool isNewGame, std::function<void()> AfterClose);
    ClockView& GetClock() { return clock; }
    eng::GameObject* GetPlaceForTitles() const { return titleDialogViewPlace.get(); }
    void OpenTitles() override;
    void OpenTQDialog() {}

    // What of the HUD lies over a screen while it is shown: the buttons, the cells, the clock, the
    // counter and the weather view.
    std::vector<eng::GameObject*> Parts() const;

    void Show() { gameObject()->SetActive(true); }
    // The moon cannot go round on a hidden HUD: it finishes at once.
    void Hide();

    InterfaceCells cells;
    ClockView clock;

    // Set on the scene.
    eng::Handle<eng::GameObject> menuButton;
    eng::Handle<ButtonVillageConroller> villageButtonController;
    eng::Handle<ButtonMapController> buttonMapController;
    eng::Handle<ButtonBookController> buttonBookController;
    eng::Handle<ButtonSceneDialogController> buttonSceneDialogController;
    eng::Handle<ButtonCounterController> counter;
    eng::Handle<eng::GameObject> centerMapButton;
    eng::Handle<ButtonMagicShopController> magicShopButton;
    eng::Handle<WeatherView> weatherView;
    eng::Handle<eng::GameObject> cellsRow;
    eng::Handle<ModalDialog> modalDialog;
    eng::Handle<eng::GameObject> sceneDialogViewPlace;
    eng::Handle<eng::GameObject> donateDialogViewPlace;
    eng::Handle<eng::GameObject> titleDialogViewPlace;
    eng::Handle<eng::GameObject> difSettingsDialogViewPlace;
    eng::Handle<InterfaceTitles> titles;
    eng::Handle<FindMenu> findMenu;
    // Where a carried find is drawn, over the cells and windows.
    eng::Handle<eng::GameObject> dragLayer;

private:
    eng::Routine ShowModalLater(std::string header, std::string description, std::function<void()> ActionOk,
                                bool isGood, float deltaWait);
    std::shared_ptr<lInterface> flags_ = std::make_shared<lInterface>();
};
