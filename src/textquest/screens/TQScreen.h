#pragma once
// The text quest's full screen: it holds the one quest page, made from its template when a quest
// first needs it and kept until the quest ends. Back opens the main menu; Continue returns here.
#include <string>

#include "engine/handle.h"
#include "frame/ui/DialogScreen.h"

class SmoothlyShowControl;
class TQSceneView;

class TQScreen : public DialogScreen {
public:
    eng::Handle<TQSceneView> sceneView;
    SmoothlyShowControl* smoothly = nullptr;
    std::string sceneViewPath;

    // The fade collects its elements; a language switch redraws the page from here on.
    void Initialize() override;
    // Opaque at once; a closing fade still running (back, then Continue) is cancelled with its
    // switch-off, so the reopened screen stays on.
    void Open(DialogScreen* from) override;
    void Close() override;
    void ProcessBackButton() override;

    // Off; the page goes too unless a quest still runs.
    void SwitchOff();
    TQSceneView* GetQuestView();
    void InitializeSceneView();
    // Also switches the screen off when its closing fade was under way: stopping that fade must
    // not leave the screen on behind the next one.
    void DestroyQuestView();
    // After a language switch: the page redrawn from the quest it shows.
    void UpdateLocal();
};
