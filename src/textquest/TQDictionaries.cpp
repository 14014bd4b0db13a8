/*
 * Builds the text quest's tables in their constructors and looks rows up by kind. Rows hold text
 * keys, not finished text, so a caller such as TQPlayerInv::ToString fetches the wording when it
 * is needed. The action table is filled mostly through a macro that derives both text keys from
 * the kind's name, with separate rows where the names differ.
 */
#include "textquest/TQDictionaries.h"

#include <array>

TQPlayerDictionary::TQPlayerDictionary() {
    // The one quest plays the Scout; the other heroes' names exist in the texts without a row.
    players.Add(TQPlayerKinds::Scout, TQsPlayer{TQLocalStrings::Vorlins_Scout_Name});
}

// The row belongs to the table, which TQManager::Initialize replaces, so read it at once instead
// of keeping the pointer.
const TQsPlayer* TQPlayerDictionary::GetSPlayer(TQPlayerKinds kind) const { return players.Get(kind); }

TQFindsDictionary::TQFindsDictionary() {
    using K = TQFindKinds;
    using T = TQLocalStrings;
    // The array size must follow the list: a seventh pair does not compile under 6, while a
    // shorter list would leave zero-valued pairs that are added as rows too.
    for (auto [kind, name] : std::array<std::pair<K, T>, 6>{{{K::HealthPotion, T::Finds_HealthPotion},
                                                             {K::Stone, T::Finds_Stone},
                                                             {K::Sword, T::Finds_Sword},
                                                             {K::Key, T::Finds_Key},
                                                             {K::Acorn, T::Finds_Acorn},
                                                             {K::Ink, T::Finds_Ink}}})
        finds.Add(kind, TQsFind{kind, name});
}

// Null for a kind outside the six; TQPlayerInv::ToString tests for that.
const TQsFind* TQFindsDictionary::GetFind(TQFindKinds kind) const { return finds.Get(kind); }

const TQsAction* TQActionsDictionary::GetAction(TQActionKinds kind) const { return actions.Get(kind); }

// Runs once from the constructor. An action that a scene offers needs a row here, or GetAction has
// no label or result text for it.
void TQActionsDictionary::InitQ1() {
    // Gives every row the normal danger level; an action with another look needs its own Add call.
    auto row = [this](TQActionKinds kind, TQLocalStrings name, TQLocalStrings res) {
        actions.Add(kind, TQsAction{kind, name, res, TQActionDangerLevel::normal});
    };
    // Most kinds are labelled by the text key of their own name, with the result under "_res".
#define VORLINS_TQ_ROW(kind) row(TQActionKinds::kind, TQLocalStrings::kind, TQLocalStrings::kind##_res);
    // Written out because the text keys do not carry the kind's name, which the macro requires.
    row(TQActionKinds::Interlude_Run, TQLocalStrings::Q1S0_A1_Run, TQLocalStrings::Q1S0_A1_Run_res);
    // Expands to row(TQActionKinds::Q1S1A0_Wait, TQLocalStrings::Q1S1A0_Wait,
    // TQLocalStrings::Q1S1A0_Wait_res); with the semicolon included, hence none on these lines. A
    // kind lacking either text key fails to compile.
    VORLINS_TQ_ROW(Q1S1A0_Wait)
    VORLINS_TQ_ROW(Q1S1A1_LookAround)
    VORLINS_TQ_ROW(Q1S1A2_Cry)
    VORLINS_TQ_ROW(Q1S1A2_Cry_NoHealth)
    VORLINS_TQ_ROW(Q1S1A3_Ask)
    VORLINS_TQ_ROW(Q1S1A4_GivePotion)
    VORLINS_TQ_ROW(Q1S1A5_FollowSlugs)
    VORLINS_TQ_ROW(Q1S1A6_DrinkPotion)
    VORLINS_TQ_ROW(Q1S2A_DrinkPotion)
    VORLINS_TQ_ROW(Q1S2A_AskGuard)
    VORLINS_TQ_ROW(Q1S2A_StealKey)
    VORLINS_TQ_ROW(Q1S2A_AttackSword)
    VORLINS_TQ_ROW(Q1S2A_AttackNoSword)
    VORLINS_TQ_ROW(Q1S2A_AttackNoSwordNoHealth)
    VORLINS_TQ_ROW(Q1S3A_Knoking)
    VORLINS_TQ_ROW(Q1S3A_AskAboutPlace)
    VORLINS_TQ_ROW(Q1S3A_AskAboutEscape)
    VORLINS_TQ_ROW(Q1S3A_AskGoToTheLeader)
    VORLINS_TQ_ROW(Q1S3A_LookAround)
    // Q1S3A_TakeAStone has no row: no scene offers it.
    VORLINS_TQ_ROW(Q1S4A_AskWhoAreYou)
    VORLINS_TQ_ROW(Q1S4A_AttackWithStone)
    VORLINS_TQ_ROW(Q1S4A_Attack)
    // The key names of this kind have no underscore before "LowHealth".
    row(TQActionKinds::Q1S4A_Attack_LowHealth, TQLocalStrings::Q1S4A_AttackLowHealth,
        TQLocalStrings::Q1S4A_AttackLowHealth_res);
    VORLINS_TQ_ROW(Q1S4A_GoToCorner)
    VORLINS_TQ_ROW(Q1S5A_LookAround)
    VORLINS_TQ_ROW(Q1S5A_TalkWithVorlin)
    VORLINS_TQ_ROW(Q1S5A_GiveAcorn)
    VORLINS_TQ_ROW(Q1S5A_AskForFight)
    VORLINS_TQ_ROW(Q1S5A_AttackGuardPrisonClosed)
    VORLINS_TQ_ROW(Q1S5A_AttackGuardPrisonOpen)
    VORLINS_TQ_ROW(Q1S5A_GoToTonnel)
    VORLINS_TQ_ROW(Q1S6A_LookAround)
    VORLINS_TQ_ROW(Q1S6A_GoWebWithVorlins)
    VORLINS_TQ_ROW(Q1S6A_GoWebNoVorlins)
    VORLINS_TQ_ROW(Q1S6A_ThrowStoneToWebWithVorlins)
    VORLINS_TQ_ROW(Q1S6A_ThrowStoneToWebWithVorlinsWithoutSword)
    VORLINS_TQ_ROW(Q1S6A_ThrowStoneToWebNoVorlins)
    VORLINS_TQ_ROW(Q1S6A_CutWebSwordWithVorlins)
    VORLINS_TQ_ROW(Q1S6A_CutWebSwordNoVorlins)
    VORLINS_TQ_ROW(Q1S7A_AskForCrystal)
    VORLINS_TQ_ROW(Q1S7A_DrinkPotion)
    VORLINS_TQ_ROW(Q1S7A_AttackOnAsk)
    VORLINS_TQ_ROW(Q1S7A_TakeHostageWithSword)
    VORLINS_TQ_ROW(Q1S7A_AgreeToRiddles)
    VORLINS_TQ_ROW(Q1S7A_Answer_WisdomOfAncestors)
    VORLINS_TQ_ROW(Q1S7A_Answer_Fruits)
    VORLINS_TQ_ROW(Q1S7A_Answer_Attires)
    VORLINS_TQ_ROW(Q1S8A_TakeCrystal)
    VORLINS_TQ_ROW(Q1SDeathA_Next)
    VORLINS_TQ_ROW(Q1SDeathA_Skip)
    // `end` has no row.
#undef VORLINS_TQ_ROW
}

// Turns a kind into its identifier as text. The names are stringified from the
// VORLINS_TQ_ACTION_KINDS list, so the lookup relies on the enum's values counting up from 0 in
// that list's order.
const char* TQActionName(TQActionKinds kind) {
    static constexpr const char* kNames[] = {
#define VORLINS_TQ_ACTION_NAME(name) #name,
        VORLINS_TQ_ACTION_KINDS(VORLINS_TQ_ACTION_NAME)
#undef VORLINS_TQ_ACTION_NAME
    };
    int i = static_cast<int>(kind);
    // The bounds test keeps a stray cast value out of the array: -1 or kTQActionKindsCount gives
    // an empty string, never null.
    return i >= 0 && i < kTQActionKindsCount ? kNames[i] : "";
}
