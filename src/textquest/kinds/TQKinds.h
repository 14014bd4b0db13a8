#pragma once
// The text quest's enumerations: its scenes, the two kinds of page, the actions a player can
// choose with their looks, and the hero's kinds and finds. Numbers are fixed; nothing is saved.

enum class TQSceneKinds {
    q1s0_intro = 0,
    q1s1_torture = 1,
    q1s2_guard = 2,
    q1s3_prison_inside = 3,
    q1s4_prison_inside_leader = 4,
    q1s5_prison_outside = 5,
    q1s6_tonnel = 6,
    q1s7_bookworm = 7,
    q1s8_final = 8,
    q1s_death = 9,
};

// An interlude is a page of story with a single way on; an action page offers a choice.
enum class TQSceneTypes { interlude = 0, action = 1 };

// The X-macro keeps the names for the log and the tests beside the numbers, which run from 0
// without gaps.
#define VORLINS_TQ_ACTION_KINDS(X)                                                                           \
    X(Interlude_Run) X(Q1S1A0_Wait) X(Q1S1A1_LookAround) X(Q1S1A2_Cry) X(Q1S1A2_Cry_NoHealth) X(Q1S1A3_Ask) \
    X(Q1S1A4_GivePotion) X(Q1S1A5_FollowSlugs) X(Q1S1A6_DrinkPotion) X(Q1S2A_DrinkPotion) X(Q1S2A_AskGuard) \
    X(Q1S2A_StealKey) X(Q1S2A_AttackSword) X(Q1S2A_AttackNoSword) X(Q1S2A_AttackNoSwordNoHealth)             \
    X(Q1S3A_Knoking) X(Q1S3A_AskAboutPlace) X(Q1S3A_AskAboutEscape) X(Q1S3A_AskGoToTheLeader)                \
    X(Q1S3A_LookAround) X(Q1S3A_TakeAStone) X(Q1S4A_AskWhoAreYou) X(Q1S4A_AttackWithStone) X(Q1S4A_Attack)  \
    X(Q1S4A_Attack_LowHealth) X(Q1S4A_GoToCorner) X(Q1S5A_LookAround) X(Q1S5A_TalkWithVorlin)                \
    X(Q1S5A_GiveAcorn) X(Q1S5A_AskForFight) X(Q1S5A_AttackGuardPrisonClosed) X(Q1S5A_AttackGuardPrisonOpen)  \
    X(Q1S5A_GoToTonnel) X(Q1S6A_LookAround) X(Q1S6A_GoWebWithVorlins) X(Q1S6A_GoWebNoVorlins)                \
    X(Q1S6A_ThrowStoneToWebWithVorlins) X(Q1S6A_ThrowStoneToWebWithVorlinsWithoutSword)                      \
    X(Q1S6A_ThrowStoneToWebNoVorlins) X(Q1S6A_CutWebSwordWithVorlins) X(Q1S6A_CutWebSwordNoVorlins)          \
    X(Q1S7A_AskForCrystal) X(Q1S7A_DrinkPotion) X(Q1S7A_AttackOnAsk) X(Q1S7A_TakeHostageWithSword)           \
    X(Q1S7A_AgreeToRiddles) X(Q1S7A_Answer_WisdomOfAncestors) X(Q1S7A_Answer_Fruits) X(Q1S7A_Answer_Attires) \
    X(Q1S8A_TakeCrystal) X(Q1SDeathA_Next) X(Q1SDeathA_Skip) X(end)

enum class TQActionKinds {
#define VORLINS_TQ_ACTION_ENUM(name) name,
    VORLINS_TQ_ACTION_KINDS(VORLINS_TQ_ACTION_ENUM)
#undef VORLINS_TQ_ACTION_ENUM
};

inline constexpr int kTQActionKindsCount = static_cast<int>(TQActionKinds::end) + 1;

// Selects an action button's colour and picture.
enum class TQActionDangerLevel { normal = 0, danger = 1, sneak = 2 };

enum class TQPlayerKinds { Finder = 0, Scout = 1, Warrior = 2 };

enum class TQFindKinds { Stone = 0, Sword = 1, HealthPotion = 2, Acorn = 3, Key = 4, Ink = 5 };

// The name of an action kind as it is written above ("Q1S2A_StealKey"); "" outside the range.
const char* TQActionName(TQActionKinds kind);
