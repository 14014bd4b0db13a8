#pragma once
// One side of the scene-dialog window: the line it showed last, the command of that line, and
// the wait before a new speaker's text. Its two timed routines run on the window.
#include <string>

#include "campaign/ISceneDialogSideLook.h"
#include "campaign/SceneDialog.h"
#include "engine/handle.h"
#include "engine/routine.h"

class SceneDialogView;

class SceneDialogPartyView {
public:
    static constexpr float kNewSpeakerTextDelay = 0.3f;

    SceneDialogPartyView(SceneDialogView& window, std::string name);

    // The line this side showed last; the line whose speaker the portrait shows; the line whose
    // text is on show (none while the labels are off or waiting).
    SceneDialogMessage* sceneDialogMessage = nullptr;
    SceneDialogMessage* personMessage = nullptr;
    SceneDialogMessage* textMessage = nullptr;
    eng::Handle<ISceneDialogSideLook> look;

    void Reset();
    // The previous line's command runs now if it has not; this line's after its delay.
    void Show(SceneDialogMessage* line);
    // The other side speaks: pending waits stop, the labels go, a leaving portrait slides out.
    void HideText();
    // The dialog closes: the last line's command runs if it has not.
    void Finish();

private:
    void StopRoutines();
    void ShowTextNow(SceneDialogMessage* line);
    eng::Routine DoMessageActionCor(SceneDialogMessage* line);
    eng::Routine ShowMessage(SceneDialogMessage* line);

    SceneDialogView* window_;
    std::string commandRoutine_;
    std::string textRoutine_;
};
