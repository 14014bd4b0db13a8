/*
 * Puts one line on a side's labels and turns their field on; a speaker with no party gets an empty
 * name, not the previous one.
 */
#include "campaign/SceneDialogSideLabels.h"

#include "campaign/SceneDialog.h"
#include "campaign/SceneDialogParty.h"
#include "frame/services/DialogManager.h"

void SceneDialogSideLabels::ShowText(const SceneDialogMessage& line) {
    const SceneDialogParty* party = DialogManager::Instance ? DialogManager::Instance->GetParty(line.partyKind) : nullptr;
    if (name) name->SetText(party ? party->Name() : std::string());
    if (messageText) messageText->SetText(line.Message());
    SwitchOnOff(true);
}
