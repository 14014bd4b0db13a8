#pragma once
// The HUD over every screen: the menu, village and map buttons, the places windows are put
// under, and the single modal message box. Until the rest of the HUD is built it keeps its find
// cells and attention flags as records, so a loaded game saves back what it read.
#include <functional>
#include <memory>
#include <string>

#include "frame/base/IHud.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "items/FindKinds.h"
#include "save/lInterface.h"
#include "save/lVillageInventory.h"

class DialogScreen;
class Find;
class FindMenu;
class InterfaceTitles;
class ModalDialog;

class InterfaceCells {
public:
    void Setup(const std::shared_ptr<lVillageInventory>& saved) {
        if (saved) *record_ = *saved;
    }
    std::shared_ptr<lVillageInventory> GetSaveStructure() { return record_; }
    // The first empty cell takes the kind; false when none is empty.
    bool AddFindAtFreeCell(FindKinds kind) {
        for (int& slot : record_->inventory)
            if (slot == static_cast<int>(FindKinds::None)) {
                slot = static_cast<int>(kind);
                return true;
            }
        return false;
    }
    // Every HUD find cell of the record emptied.
    void DestroyAll() { record_->inventory.assign(lVillageInventory::kCells, static_cast<int>(FindKinds::None)); }

private:
    std::shared_ptr<lVillageInventory> record_ = std::make_shared<lVillageInventory>();
};

class ClockView {
public:
    void HideAttention() { isAttention = false; }
    void ShowAttention() { isAttention = true; }
    // Asked for after the enemies' turn; the clock has no moon animation yet, so this only counts
    // the requests.
    void MoveMoon() { ++moonMoves; }
    bool isAttention = false;
    // The moon is moving: the HUD takes no commands meanwhile.
    bool isMove = false;
    int moonMoves = 0;
};

class Interface : public eng::Component, public IHud {
public:
    // Also registers this HUD as the one the models reach through `HudLink`.
    void Initialize();
    // Back to the state of a fresh start: empty cells, no attention flags.
    void Reset() {
        cells = InterfaceCells{};
        clock = ClockView{};
        flags_ = std::make_shared<lInterface>();
    }
    void UpdateView() override {}
    bool AddFindToFreeCell(int kind) override { return cells.AddFindAtFreeCell(static_cast<FindKinds>(kind)); }
    void Load(const std::shared_ptr<lInterface>& saved) {
        if (saved) *flags_ = *saved;
        clock.isAttention = flags_->isClockAttention;
    }
    std::shared_ptr<lInterface> GetSaveStructure() {
        flags_->isClockAttention = clock.isAttention;
        return flags_;
    }

    // The player's turn, the clock at rest and no map-event or quest window open: only then do
    // HUD commands and map taps act.
    bool IsActiveInterface() const;
    // Shows the HUD parts the screen asks for.
    void SetupVisibility(DialogScreen* screen);
    void UpdateVisibility();

    // Commands of the HUD's buttons.
    void OpenMainMenu();
    void OpenVillage();
    void OpenMap();
    // The current level's scene dialog, when the player may see it now.
    void ShowCurrentDialog() override;
    void ShowActionsForCurrentTroll() override;
    // The dialog window of the current level, or its task once the dialog has been shown.
    void ShowSceneDialog();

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
    // Hides an open box at once: no fade, no sound, no action.
    void CloseAllModalDialogs();
    // The one find menu, opened on a tapped find and closed by any press on a find or screen change.
    void OpenFindMenu(Find* find);
    void CloseFindMenu();

    // The difficulty dialog, in new-game mode (its confirmation runs `AfterClose`) or in settings mode.
    void OpenDifSettingsDialog(bool isNewGame, std::function<void()> AfterClose);
    eng::GameObject* GetPlaceForTitles() const { return titleDialogViewPlace.get(); }
    void OpenTitles();

    void Show() { gameObject()->SetActive(true); }
    void Hide() { gameObject()->SetActive(false); }

    InterfaceCells cells;
    ClockView clock;

    // Set on the scene.
    eng::Handle<eng::GameObject> menuButton;
    eng::Handle<eng::GameObject> villageButton;
    eng::Handle<eng::GameObject> mapButton;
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
