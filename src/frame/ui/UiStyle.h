#pragma once
// The look shared by the game's menus and windows: colours, and builders for localised texts and
// the kinds of buttons the windows use.
#include <functional>
#include <string>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "engine/ui.h"

class LangManagerViewLocalizator;
class SmoothlyShowControl;

namespace style {

// Dark brown ink on parchment, cream on wood.
inline const eng::Color kInk = eng::Color::Hex(0x3b2410);
inline const eng::Color kInkSoft = eng::Color::Hex(0x6b4a2a);
inline const eng::Color kCream = eng::Color::Hex(0xfff3d6);
inline const eng::Color kWarning = eng::Color::Hex(0xffc2ae);

// A label filled from the text key `key` now and at every language switch.
eng::Label* KeyText(eng::GameObject* parent, const std::string& name, eng::Vec2 position, eng::Vec2 size, const char* key,
                    int fontSize, eng::Color color, eng::TextAlign align = eng::TextAlign::Center);
// A button whose caption comes from a text key (the caption object is named "Text").
eng::Button* KeyButton(eng::GameObject* parent, const std::string& name, eng::Vec2 position, eng::Vec2 size,
                       const std::string& picture, const char* key, int fontSize, std::function<void()> onClick);
// A round picture button without a caption.
eng::Button* IconButton(eng::GameObject* parent, const std::string& name, eng::Vec2 position, eng::Vec2 size,
                        const std::string& picture, std::function<void()> onClick);
// A picture that swallows taps, so nothing behind a window reacts through it. It is a button
// without a handler, so a window's fade takes it along.
eng::Image* Backdrop(eng::GameObject* parent, const std::string& name, eng::Vec2 position, eng::Vec2 size,
                     const std::string& picture);
// A control with no picture: taps on its rectangle run `onClick`.
eng::Button* HiddenButton(eng::GameObject* parent, const std::string& name, eng::Vec2 position, eng::Vec2 size,
                          std::function<void()> onClick);

// The frame of a window template: a full-screen root with its fade and the localiser of every
// text below it, the dimmed backdrop that swallows taps, and the parchment panel with its title.
struct WindowFrame {
    eng::GameObject* root;
    eng::GameObject* panel;
    SmoothlyShowControl* fade;
    LangManagerViewLocalizator* localizator;
};
WindowFrame MakeWindowFrame(eng::Scene& scene, eng::GameObject* parent, const std::string& name, eng::Vec2 panelSize,
                            const char* titleKey);

}  // namespace style
