#pragma once
// The road through the book adventure that keeps the hero alive: the potion for the sword, the
// key, the acorn for the freed Vorlins, the stone against the web, and the right answer to the
// bookworm's riddle, up to the crystal's page.
#include <vector>

#include "textquest/kinds/TQKinds.h"

namespace test {

inline std::vector<TQActionKinds> QuestWinningRoad() {
    using A = TQActionKinds;
    return {A::Interlude_Run,
            A::Q1S1A1_LookAround,
            A::Q1S1A0_Wait,
            A::Q1S1A4_GivePotion,
            A::Q1S2A_StealKey,
            A::Q1S5A_LookAround,
            A::Q1S5A_GiveAcorn,
            A::Q1S5A_AskForFight,
            A::Q1S5A_AttackGuardPrisonOpen,
            A::Q1S6A_LookAround,
            A::Q1S6A_ThrowStoneToWebWithVorlins,
            A::Q1S7A_AskForCrystal,
            A::Q1S7A_AgreeToRiddles,
            A::Q1S7A_Answer_WisdomOfAncestors};
}

}  // namespace test
