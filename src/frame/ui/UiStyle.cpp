#include "frame/ui/UiStyle.h"

#include "engine/ui_builder.h"
#include "localisation/LSM.h"

namespace style {

eng::Label* KeyText(eng::GameObject* parent, const std::string& name, eng::Vec2 position, eng::Vec2 size, const char* key,
                    int fontSize, eng::Color color, eng::TextAlign align) {
    eng::Label* label = eng::ui::Text(parent, name, position, size, LSM::S(key), fontSize, color, align);
    label->localisationKey = key;
    return label;
}

eng::Button* KeyButton(eng::GameObject* parent, const std::string& name, eng::Vec2 position, eng::Vec2 size,
                       const std::string& picture, const char* key, int fontSize, std::function<void()> onClick) {
    eng::Button* button = eng::ui::MakeButton(parent, name, position, size, picture, "", 0, std::move(onClick));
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
    eng::Button* button = eng::ui::Node(parent, name, position, size)->AddComponent<eng::Button>();
    button->AddOnClick(std::move(onClick));
    return button;
}

}  // namespace style
