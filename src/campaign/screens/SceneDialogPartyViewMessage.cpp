#include "campaign/screens/SceneDialogPartyViewMessage.h"

#include <initializer_list>

#include "campaign/SceneDialog.h"
#include "campaign/SceneDialogParty.h"
#include "frame/services/DialogManager.h"
#include "frame/ui/SmoothlyShowControl.h"

void SceneDialogPartyViewMessage::Initialize() {
    if (textSmoothlyControl) textSmoothlyControl->Initialize();
    hasLine_ = false;
    SwitchOnOff(false);
}

void SceneDialogPartyViewMessage::Show(const SceneDialogMessage& line) {
    const SceneDialogParty* party = DialogManager::Instance ? DialogManager::Instance->GetParty(line.partyKind) : nullptr;
    speakerName_ = party ? party->Name() : std::string();
    text_ = line.Message();
    if (!hasLine_ || !textSmoothlyControl) {
        hasLine_ = true;
        ShowMessage();
        return;
    }
    HideOldMessageForNewMessage();
}

void SceneDialogPartyViewMessage::HideOldMessageForNewMessage() {
    // From full opacity even when the labels are already off: the newest line waits a whole
    // fade, and only the newest one is shown when it ends.
    textSmoothlyControl->Hide([this] { ShowMessage(); });
}

void SceneDialogPartyViewMessage::ShowMessage() {
    if (name) name->SetText(speakerName_);
    if (messageText) messageText->SetText(text_);
    if (textSmoothlyControl) textSmoothlyControl->Show();
    SwitchOnOff(true);
}

void SceneDialogPartyViewMessage::HideSlow() {
    if (textSmoothlyControl)
        textSmoothlyControl->Hide([this] { Hide(); });
    else
        Hide();
}

void SceneDialogPartyViewMessage::SwitchOnOff(bool on) {
    for (eng::GameObject* o : {name ? name->gameObject() : nullptr, messageText ? messageText->gameObject() : nullptr,
                               namePlate ? namePlate->gameObject() : nullptr, textPanel ? textPanel->gameObject() : nullptr})
        if (o) o->SetActive(on);
}

void SceneDialogPartyViewMessage::Update(float) {
    const float window = windowSmoothlyControl ? windowSmoothlyControl->transparency : 1.0f;
    const float text = textSmoothlyControl ? textSmoothlyControl->transparency : 1.0f;
    // Both fades reach the labels; this runs after them in the frame and sets the product.
    for (eng::UiElement* e : std::initializer_list<eng::UiElement*>{name.get(), messageText.get(), namePlate.get(), textPanel.get()})
        if (e) e->SetAlpha(window * text);
}
