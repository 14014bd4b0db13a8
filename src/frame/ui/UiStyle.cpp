/*
 * Builders that put the game's look on top of the engine's plain interface helpers. KeyText is the
 * base for localised text, and KeyButton and MakeWindowFrame use it for their captions. Picture
 * buttons and backdrops share one engine call and differ in whether they carry a handler.
 */
#include "frame/ui/UiStyle.h"

#include "engine/ui_builder.h"
#include "frame/ui/SmoothlyShowControl.h"
#include "localisation/LSM.h"
#include "localisation/LangManagerViewLocalizator.h"

namespace style {

eng::Label* KeyText(eng::GameObject* parent, const std::string& name, eng::Vec2 position, eng::Vec2 size, const char* key,
                    int fontSize, eng::Color color, eng::TextAlign align) {
    eng::Label* label = eng::ui::Text(parent, name, position, size, LSM::S(key), fontSize, color, align);
    // The text above is only right for the current language; the stored key lets the label be
    // filled again after a switch.
    label->localisationKey = key;
    return label;
}

eng::Button* KeyButton(eng::GameObject* parent, const std::string& name, eng::Vec2 position, eng::Vec2 size,
                       const std::string& picture, const char* key, int fontSize, std::function<void()> onClick) {
    // The engine's own caption stays empty, because the localised one has to be a KeyText label
    // that carries its key.
    eng::Button* button = eng::ui::MakeButton(parent, name, position, size, picture, "", 0, std::move(onClick));
    // The caption box is 36 narrower and 24 lower than the button: 200 by 80 leaves 164 by 56.
    eng::Label* caption = KeyText(button->gameObject(), "Text", {0, 4}, {size.x - 36, size.y - 24}, key, fontSize, kInk);
    caption->SetBold(true);
    return button;
}

eng::Button* IconButton(eng::GameObject* parent, const std::string& name, eng::Vec2 position, eng::Vec2 size,
                        const std::string& picture, std::function<void()> onClick) {
    return eng::ui::MakeButton(parent, name, position, size, picture, "", 0, std::move(onClick));
}

eng::Image* Backdrop(eng::GameObject* parent, const std::string& name, eng::Vec2 position, eng::Vec2 size,
                     const std::string& picture) {
    eng::Button* button = eng::ui::MakeButton(parent, name, position, size, picture, "", 0, nullptr);
    return button->image();
}

eng::Button* HiddenButton(eng::GameObject* parent, const std::string& name, eng::Vec2 position, eng::Vec2 size,
                          std::function<void()> onClick) {
    // Has no picture for SmoothlyShowControl to fade, so it takes taps whatever the window's
    // opacity.
    eng::Button* button = eng::ui::Node(parent, name, position, size)->AddComponent<eng::Button>();
    button->AddOnClick(std::move(onClick));
    return button;
}

// Callers add their content under the returned panel, and only then should the fade's Initialize
// run, or the new elements would not fade.
WindowFrame MakeWindowFrame(eng::Scene& scene, eng::GameObject* parent, const std::string& name, eng::Vec2 panelSize,
                            const char* titleKey) {
    eng::GameObject* root = scene.CreateObject(name, parent);
    root->AddComponent<eng::RectTransform>(eng::Vec2{1280, 720});
    auto* fade = root->AddComponent<SmoothlyShowControl>();
    // A full fade takes a quarter of a second.
    fade->speed = 4;
    auto* localizator = root->AddComponent<LangManagerViewLocalizator>();
    localizator->parents.emplace_back(root);
    Backdrop(root, "Dim", {0, 0}, {2400, 1400}, "UI/Box/Dim");
    eng::GameObject* panel = Backdrop(root, "Panel", {0, 0}, panelSize, "UI/Dialog/Background")->gameObject();
    KeyText(panel, "Title", {0, 222}, {640, 56}, titleKey, 34, kInk)->SetBold(true);
    return {root, panel, fade, localizator};
}

}  // namespace style
