#pragma once
// One scene dialog: its lines in speaking order and the read cursor of the current showing.
// A dialog exists once: the scenario and the level that shows it hold the same object.
#include <memory>
#include <string>
#include <vector>

#include "campaign/IMessageScript.h"
#include "campaign/kinds/SceneDialogPartyKinds.h"
#include "localisation/kinds/LocalStrings.h"

class SceneDialogMessage {
public:
    SceneDialogMessage(SceneDialogPartyKinds partyKind, LocalStrings message, std::unique_ptr<IMessageScript> script,
                       float scriptDelay);
    SceneDialogMessage(SceneDialogPartyKinds partyKind, LocalStrings message, SceneDialogEmotions emotion,
                       std::unique_ptr<IMessageScript> script, float scriptDelay);
    SceneDialogMessage(SceneDialogPartyKinds partyKind, LocalStrings message, SceneDialogEmotions emotion,
                       std::unique_ptr<IMessageScript> script, float scriptDelay, bool hideAfterShow);

    SceneDialogPartyKinds partyKind;
    std::unique_ptr<IMessageScript> script;
    // The command has run in the current showing of the dialog.
    bool isFinishScript = false;
    LocalStrings message;
    SceneDialogEmotions emotion = SceneDialogEmotions::Normal;
    // The speaker's portrait leaves when this line's text is taken away.
    bool hideAfterShow = false;
    // Seconds after the line is shown before its command runs.
    float scriptDelay = 0;

    // The line's text in the chosen language.
    std::string Message() const;
    void Reset() { isFinishScript = false; }
    // Runs the command once per showing; a line without one ignores it.
    void DoScript();
};

class SceneDialog {
public:
    std::vector<std::unique_ptr<SceneDialogMessage>> messages;
    // 0 before the first line; k once the k-th line has been taken. It keeps counting past the end.
    int curMessage = 0;

    void AddMessage(std::unique_ptr<SceneDialogMessage> message) { messages.push_back(std::move(message)); }
    // The next line, or nullptr once every line has been taken.
    SceneDialogMessage* GetNextMessage();
    // Back to the first line, every command armed again.
    void Reset();

private:
    bool IsNextMessage() const { return curMessage <= static_cast<int>(messages.size()); }
    SceneDialogMessage* GetMessage() const { return messages[curMessage - 1].get(); }
};
