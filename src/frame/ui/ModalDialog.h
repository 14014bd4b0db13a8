#pragma once
// The game's one message box: a header coloured good or bad, a text, a close button and, when the
// message carries an action, a confirm button. There is no queue: a new message replaces the one
// on display, and the replaced message's action is dropped.
#include <functional>
#include <string>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "frame/ui/SmoothlyShowControl.h"

class ModalDialog : public eng::Component {
public:
    // Set on the scene.
    eng::Handle<SmoothlyShowControl> smoothlyShowControl;
    eng::Handle<eng::Label> header;
    eng::Handle<eng::Label> description;
    eng::Handle<eng::Image> bg;
    eng::Handle<eng::GameObject> buttonOk;
    std::string spriteBG2Buttons;
    std::string spriteBG1Button;

    const eng::Color colorBad{0.75f, 0.16f, 0.f, 1.f};
    const eng::Color colorGood{0.13f, 0.28f, 0.f, 1.f};
    bool isGood = false;
    std::function<void()> ActionOK;

    // Prepares the fade: every sprite, button image and text of the box, inactive ones included.
    void Initialize();
    // Shows the message now, fading in from transparent; replaces whatever was on display.
    void Show(const std::string& headerText, const std::string& descriptionText, std::function<void()> actionOk,
              bool good);
    void Setup(const std::string& headerText, const std::string& descriptionText, std::function<void()> actionOk);
    // The close button: a click, then a fade-out that only hides the box.
    void Close();
    // The confirm button: a click, then a fade-out after which the action runs.
    void OK();
    void Hide();
    void HideAndDoAction();
    // True while the box is shown, its fade-out included.
    bool IsActiveDialog() const;
};

// The box's close button; it carries no behaviour of its own.
class ModalDialogButtonClose : public eng::Component {};
