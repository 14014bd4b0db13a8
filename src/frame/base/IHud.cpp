/*
 * Relays the models' requests to the registered HUD, one free function for each HUD method. Each
 * call goes through Get, so a HUD registered late is picked up and a destroyed one is skipped.
 */
#include "frame/base/IHud.h"

#include "engine/log.h"
#include "frame/base/RegisteredHandle.h"

namespace HudLink {

void Register(eng::Handle<IHud> hud) { RegisteredHandle<IHud>() = hud; }

// Use the pointer at once and do not store it: the handle empties when the HUD goes, a raw copy
// does not.
IHud* Get() { return RegisteredHandle<IHud>().get(); }

// ActionOk is handed on to the HUD. With no HUD it is dropped without being called, so a caller
// must not count on it to run.
void OpenModalDialog(const std::string& header, const std::string& description, std::function<void()> ActionOk,
                     bool isGood) {
    if (IHud* h = Get())
        h->OpenModalDialog(header, description, std::move(ActionOk), isGood);
    else
        eng::Log::Debug("No HUD for the message: " + header);
}

void OpenModalDialog(const std::string& header, const std::string& description, std::function<void()> ActionOk,
                     bool isGood, float deltaWait) {
    if (IHud* h = Get())
        h->OpenModalDialog(header, description, std::move(ActionOk), isGood, deltaWait);
    else
        eng::Log::Debug("No HUD for the message: " + header);
}

void UpdateView() {
    if (IHud* h = Get()) h->UpdateView();
}

bool AddFindToFreeCell(int kind) {
    IHud* h = Get();
    return h && h->AddFindToFreeCell(kind);
}

void ShowCurrentDialog() {
    if (IHud* h = Get()) h->ShowCurrentDialog();
}

void ShowActionsForCurrentTroll() {
    if (IHud* h = Get()) h->ShowActionsForCurrentTroll();
}

// From here on the interface gives its methods empty bodies, so a call may do nothing even with a
// HUD registered, if that HUD does not override it.
void OpenTitles() {
    if (IHud* h = Get()) h->OpenTitles();
}

void SwitchAttentionForMapButton(bool on) {
    if (IHud* h = Get()) h->SwitchAttentionForMapButton(on);
}

void SwitchAttentionForBookButton(bool on) {
    if (IHud* h = Get()) h->SwitchAttentionForBookButton(on);
}

void ShowClockAttention() {
    if (IHud* h = Get()) h->ShowClockAttention();
}

void UpdateVisibility() {
    if (IHud* h = Get()) h->UpdateVisibility();
}

void OpenMapScreen() {
    if (IHud* h = Get()) h->OpenMapScreen();
}

void OpenVillageScreen() {
    if (IHud* h = Get()) h->OpenVillageScreen();
}

void OnVorlinSaved() {
    if (IHud* h = Get()) h->OnVorlinSaved();
}

}  // namespace HudLink
