#pragma once
// The game's one text quest: the Scout, held prisoner by slugs, gets out of the prison, crosses a
// webbed tunnel and wins a crystal from a bookworm. Ten scenes: a prologue, eight chapters and
// the death scene, whose count of deaths survives the quest's restarts.
#include "textquest/TQQuest.h"

class TQQuest1 : public TQQuest {
public:
    // Builds one scene per kind, in kind order, then resets.
    void Initialize() override;
    // Active, fresh flags and hero, the prologue drawn.
    void StartQuest() override;
    // The Scout with health 1, attack 0 and an empty bag.
    void SetupPlayer() override;
};

// The two endings that hand the game back; each runs once the player confirms its action.
void TQCompleteQuest(TQQuest& quest);
void TQSkipQuest(TQQuest& quest);
