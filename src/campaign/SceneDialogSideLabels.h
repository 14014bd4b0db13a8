#pragma once
// A side's look until the portraits are drawn: a text field with the speaker's name and the line.
#include "campaign/ISceneDialogSideLook.h"
#include "engine/handle.h"
#include "engine/ui.h"

class SceneDialogSideLabels : public ISceneDialogSideLook {
public:
    eng::Handle<eng::GameObject> field;
    eng::Handle<eng::Label> name;
    eng::Handle<eng::Label> messageText;

    void ResetLook() override { SwitchOnOff(false); }
    void ShowPerson(const SceneDialogMessage&) override {}
    void ShowText(const SceneDialogMessage& line) override;
    void HideText(bool) override { SwitchOnOff(false); }

private:
    void SwitchOnOff(bool on) {
        if (field) field->SetActive(on);
    }
};
