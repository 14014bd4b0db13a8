#pragma once
// What the game's models ask of the HUD without knowing it: the one message box, a redraw and
// its find cells.
// The HUD registers itself at start-up; with no HUD (tests of a model alone, or after it is
// destroyed) a message is logged and dropped and a redraw does nothing.
#include <functional>
#include <string>

#include "engine/handle.h"

class IHud {
public:
    virtual ~IHud() = default;
    virtual void OpenModalDialog(const std::string& header, const std::string& description,
                                 std::function<void()> ActionOk, bool isGood) = 0;
    virtual void OpenModalDialog(const std::string& header, const std::string& description,
                                 std::function<void()> ActionOk, bool isGood, float deltaWait) = 0;
    virtual void UpdateView() = 0;
    // Puts a find of `kind` into the first empty HUD find cell; false when every cell is taken.
    virtual bool AddFindToFreeCell(int kind) = 0;
    // The current level's scene dialog (or its task), when the player may see it now.
    virtual void ShowCurrentDialog() = 0;
    // The current Vorlin's action buttons on the map screen.
    virtual void ShowActionsForCurrentTroll() = 0;
    // The end titles; a second request while they play is ignored.
    virtual void OpenTitles() {}
    // The map button's badge, shown until the map is viewed.
    virtual void SwitchAttentionForMapButton(bool /*on*/) {}
    // The book button's badge, and the clock's mark, shown until pressed.
    virtual void SwitchAttentionForBookButton(bool /*on*/) {}
    virtual void ShowClockAttention() {}
    // The HUD's buttons set again for the current screen and the level's switches.
    virtual void UpdateVisibility() {}
    // The story's own screen changes, made also while a scene dialog holds the HUD's buttons.
    virtual void OpenMapScreen() {}
    virtual void OpenVillageScreen() {}
    // The rescued-folk counter shines.
    virtual void OnVorlinSaved() {}
};

namespace HudLink {
void Register(eng::Handle<IHud> hud);
// The registered HUD, or null when there is none.
IHud* Get();
void OpenModalDialog(const std::string& header, const std::string& description, std::function<void()> ActionOk,
                     bool isGood);
void OpenModalDialog(const std::string& header, const std::string& description, std::function<void()> ActionOk,
                     bool isGood, float deltaWait);
void UpdateView();
// False with no HUD, or when its cells are all taken.
bool AddFindToFreeCell(int kind);
void ShowCurrentDialog();
void ShowActionsForCurrentTroll();
void OpenTitles();
void SwitchAttentionForMapButton(bool on);
void SwitchAttentionForBookButton(bool on);
void ShowClockAttention();
void UpdateVisibility();
void OpenMapScreen();
void OpenVillageScreen();
void OnVorlinSaved();
}  // namespace HudLink
