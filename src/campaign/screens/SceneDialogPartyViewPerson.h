#pragma once
// The speaker's portrait on one side of the scene-dialog window. It slides in for the side's
// first line, swaps its picture for a mood change, slides out and back in for a change of
// speaker, and leaves for good when its line asked to.
#include <optional>

#include "campaign/kinds/SceneDialogPartyKinds.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui.h"

class SceneDialogMessage;
class SceneDialogView;

class SceneDialogPartyViewPerson : public eng::Component {
public:
    // Who the portrait shows and in which mood; none before the side's first line.
    struct Pose {
        SceneDialogPartyKinds partyKind;
        SceneDialogEmotions emotion;
    };
    std::optional<Pose> message;
    eng::Handle<eng::Image> image;
    // Local x when slid out and when shown, and the local y; set by the template.
    float xHide = 0;
    float xShow = 0;
    float y = 0;
    // The window the pictures come from.
    eng::Handle<SceneDialogView> dialog;
    bool isShow = false;
    bool isHide = false;
    // The slide-out is final: the portrait stays out until the side's next line.
    bool isAutoHide = false;
    eng::Vec3 target{};
    // Local units per second.
    float speed = 1000;

    void Reset();
    void Show(const SceneDialogMessage& line);
    void HideSlow();
    void ShowSlow();
    // The picture of the current speaker and mood; none for values outside the enumerations.
    void SetupImage();
    // The line asked its portrait to leave once the other side speaks.
    void CheckAutoHide() {
        isAutoHide = true;
        HideSlow();
    }
    bool IsNeedToChangePerson(SceneDialogPartyKinds kind) const { return !message || message->partyKind != kind; }

    void Update(float dt) override;

private:
    void ProcessMove(float dt);
    void CheckStop();
    // Out for a change of speaker: back in with the new picture.
    void ChangeDir();
};
