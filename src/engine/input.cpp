// Placeholder until input lands.
#include "engine/input.h"
namespace eng {
Input::Input() = default;
void Input::HandleSdlEvent(const SDL_Event&) {}
void Input::ProcessFrame(Scene&) {}
}  // namespace eng
