#pragma once
// A side's look on the window: its sliding portrait and its fading name plate and text panel.
#include "campaign/ISceneDialogSideLook.h"
#include "campaign/screens/SceneDialogPartyViewMessage.h"
#include "campaign/screens/SceneDialogPartyViewPerson.h"
#include "engine/handle.h"

class SceneDialogSideLook : public ISceneDialogSideLook {
public:
    eng::Handle<SceneDialogPartyViewPerson> person;
    eng::Handle<SceneDialogPartyViewMessage> message;

    void ResetLook() override {
        if (person) person->Reset();
        if (message) message->Initialize();
    }
    void ShowPerson(const SceneDialogMessage& line) override {
        if (person) person->Show(line);
    }
    void ShowText(const SceneDialogMessage& line) override {
        if (message) message->Show(line);
    }
    void HideText(bool slideOut) override {
        if (person && slideOut) person->CheckAutoHide();
        if (message) message->HideSlow();
    }
};
