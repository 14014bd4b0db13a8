/*
 * Runs one side of a dialog: each shown line starts a wait for its command, while its text appears
 * at once or after a pause. The two waits have separate routine names, so each can be stopped on
 * the window. The last line is remembered after its text is hidden, so a command whose wait was
 * cut short still runs on the next Show or on Finish.
 */
#include "campaign/screens/SceneDialogPartyView.h"

#include "campaign/screens/SceneDialogView.h"

SceneDialogPartyView::SceneDialogPartyView(SceneDialogView& window, std::string name)
    : window_(&window), commandRoutine_(name + "Command"), textRoutine_(name + "Text") {}

void SceneDialogPartyView::StopRoutines() {
    window_->StopRoutine(commandRoutine_);
    window_->StopRoutine(textRoutine_);
}

void SceneDialogPartyView::Reset() {
    StopRoutines();
    // Forgetting the line drops its pending command without running it.
    sceneDialogMessage = nullptr;
    personMessage = nullptr;
    textMessage = nullptr;
    if (look) look->ResetLook();
}

void SceneDialogPartyView::Show(SceneDialogMessage* line) {
    if (sceneDialogMessage) sceneDialogMessage->DoScript();
    window_->StartRoutine(commandRoutine_, DoMessageActionCor(line));
    sceneDialogMessage = line;
    // Compares with the previous speaker, so `personMessage` must be updated only afterwards;
    // otherwise no speaker would count as new.
    if (personMessage && personMessage->partyKind == line->partyKind)
        ShowTextNow(line);
    else
        window_->StartRoutine(textRoutine_, ShowMessage(line));
    personMessage = line;
    if (look) look->ShowPerson(*line);
}

void SceneDialogPartyView::HideText() {
    StopRoutines();
    textMessage = nullptr;
    if (look) look->HideText(personMessage && personMessage->hideAfterShow);
}

void SceneDialogPartyView::Finish() {
    if (sceneDialogMessage) sceneDialogMessage->DoScript();
}

void SceneDialogPartyView::ShowTextNow(SceneDialogMessage* line) {
    textMessage = line;
    if (look) look->ShowText(*line);
}

eng::Routine SceneDialogPartyView::DoMessageActionCor(SceneDialogMessage* line) {
    if (line->scriptDelay > 0)
        co_await eng::Wait(line->scriptDelay);
    else
        co_await eng::NextFrame();
    line->DoScript();
}

eng::Routine SceneDialogPartyView::ShowMessage(SceneDialogMessage* line) {
    co_await eng::Wait(kNewSpeakerTextDelay);
    ShowTextNow(line);
}
