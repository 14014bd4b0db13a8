#pragma once
// What the game's models ask of the HUD without knowing it: the one message box and a redraw.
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
}  // namespace HudLink
