/*
 * Hands out a dialog's lines one by one and runs the command tied to a line at most once per
 * showing. The cursor and each line's finished mark carry the state; Reset clears both, and
 * without it a second showing would go on from the old position with its commands spent.
 */
#include "campaign/SceneDialog.h"

#include "localisation/LSM.h"

SceneDialogMessage::SceneDialogMessage(SceneDialogPartyKinds partyKind_, LocalStrings message_,
                                       std::unique_ptr<IMessageScript> script_, float scriptDelay_)
    : partyKind(partyKind_), script(std::move(script_)), message(message_), scriptDelay(scriptDelay_) {}

SceneDialogMessage::SceneDialogMessage(SceneDialogPartyKinds partyKind_, LocalStrings message_,
                                       SceneDialogEmotions emotion_, std::unique_ptr<IMessageScript> script_,
                                       float scriptDelay_)
    : partyKind(partyKind_), script(std::move(script_)), message(message_), emotion(emotion_), scriptDelay(scriptDelay_) {}

SceneDialogMessage::SceneDialogMessage(SceneDialogPartyKinds partyKind_, LocalStrings message_,
                                       SceneDialogEmotions emotion_, std::unique_ptr<IMessageScript> script_,
                                       float scriptDelay_, bool hideAfterShow_)
    : partyKind(partyKind_),
      script(std::move(script_)),
      message(message_),
      emotion(emotion_),
      hideAfterShow(hideAfterShow_),
      scriptDelay(scriptDelay_) {}

std::string SceneDialogMessage::Message() const { return LSM::S(message); }

void SceneDialogMessage::DoScript() {
    if (!script || isFinishScript) return;
    // Marked first, so a command that reopens the dialog cannot run itself twice.
    isFinishScript = true;
    script->Do();
}

SceneDialogMessage* SceneDialog::GetNextMessage() {
    // The cursor moves before the test. With two lines, three calls set it to 1, 2 and 3 and
    // return messages[0], messages[1] and nullptr.
    ++curMessage;
    return IsNextMessage() ? GetMessage() : nullptr;
}

void SceneDialog::Reset() {
    curMessage = 0;
    for (auto& m : messages) m->Reset();
}
