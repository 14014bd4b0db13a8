#pragma once
// What one side of the scene-dialog window asks of its look: the speaker's portrait and the
// name and text labels. The window runs the same without a look; nothing here waits for it.
#include "engine/object.h"

class SceneDialogMessage;

class ISceneDialogSideLook : public eng::Component {
public:
    // No portrait, no labels.
    virtual void ResetLook() = 0;
    // The portrait shows the line's speaker in its mood (sliding in, swapping or changing speaker).
    virtual void ShowPerson(const SceneDialogMessage& line) = 0;
    // The name and text of the line.
    virtual void ShowText(const SceneDialogMessage& line) = 0;
    // The labels go; with `slideOut` the portrait leaves too.
    virtual void HideText(bool slideOut) = 0;
};
