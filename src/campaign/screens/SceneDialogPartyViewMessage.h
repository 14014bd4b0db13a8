#pragma once
// The name plate and text panel of one side of the scene-dialog window. A later line of the
// side first fades the old text out in full, then fades its own name and text in.
#include <string>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui.h"

class SceneDialogMessage;
class SmoothlyShowControl;

class SceneDialogPartyViewMessage : public eng::Component {
public:
    eng::Handle<eng::Label> name;
    eng::Handle<eng::Label> messageText;
    // The plate and panel behind the labels; they follow the labels' opacity.
    eng::Handle<eng::Image> namePlate;
    eng::Handle<eng::Image> textPanel;
    eng::Handle<SmoothlyShowControl> textSmoothlyControl;
    // The window's own fade, which the pictures follow too.
    eng::Handle<SmoothlyShowControl> windowSmoothlyControl;

    void Initialize();
    void Reset() { SwitchOnOff(false); }
    void Show(const SceneDialogMessage& line);
    // The name and text of the line taken, fading in.
    void ShowMessage();
    void HideSlow();
    // The end of a fade-out: the labels go.
    void Hide() { SwitchOnOff(false); }
    void SwitchOnOff(bool on);
    bool HasLine() const { return hasLine_; }

    void Update(float dt) override;

private:
    void HideOldMessageForNewMessage();

    bool hasLine_ = false;
    std::string speakerName_;
    std::string text_;
};
