/*
 * Runs the quest's pages as a small state machine. Each scene lists its actions from its own
 * flags, the hero's bag and health and, in the tunnel, one quest attribute; ProcessAction then
 * applies the chosen one, changing the hero or a flag before it refreshes the page or opens
 * another scene. It does not test again whether the action was on offer, so the conditions in
 * GetActions are what keep a choice in step with the hero's state. Hero and attribute carry over
 * from scene to scene, and the bookworm is reached only with sword, stone and Vorlins together.
 */
#include "textquest/TQQuest1Scenes.h"

#include "localisation/LSM.h"
#include "textquest/TQQuest1.h"

using A = TQActionKinds;
using F = TQFindKinds;
using S = TQSceneKinds;

namespace {

// The quest flag that says the freed Vorlins follow the hero into the tunnel.
constexpr const char* kWithVorlins = "WithVorlins";

// The scene must already have its quest, and the quest its player. SetupPlayer replaces the player
// on a restart, so the reference must not be kept past one.
TQPlayerLogic& Hero(TQScene& scene) { return *scene.quest->player; }
int Health(TQScene& scene) { return Hero(scene).props.health; }
bool Has(TQScene& scene, F find) { return Hero(scene).IsFind(find); }
void Refresh(TQScene& scene) { scene.quest->UpdateCurScenePars(); }
// Each caller has just set a flag that picks the scene's description, such as isSlugsHere.
void Redraw(TQScene& scene) { scene.quest->UpdateCurScene(); }
void To(TQScene& scene, S kind) { scene.quest->OpenScreen(kind); }
// Takes no health itself: callers do any Hurt first, and a wrong answer to the bookworm comes here
// without one.
void Death(TQScene& scene) { scene.quest->OpenScreen(S::q1s_death); }

void Setup(TQScene& scene, TQQuest* owner, TQSceneTypes type, const char* chapter) {
    scene.sceneType = type;
    scene.chapterNum = chapter;
    // The TQScene:: prefix switches off virtual dispatch. Without it the call would land in the
    // scene's own Initialize, which calls Setup again, and recurse without end.
    scene.TQScene::Initialize(owner);
}

}  // namespace

// Prologue.
void TQ_Q1S0_intro::Initialize(TQQuest* owner) { Setup(*this, owner, TQSceneTypes::interlude, "I"); }
std::string TQ_Q1S0_intro::GetTitle() { return LSMTQ::S(TQLocalStrings::prologue); }
// The action is not looked at, since the prologue offers a single one.
void TQ_Q1S0_intro::ProcessAction(TQActionKinds) { To(*this, S::q1s1_torture); }

// Chapter II: the slugs' torture room.
void TQ_Q1S1_torture::Initialize(TQQuest* owner) { Setup(*this, owner, TQSceneTypes::action, "II"); }

// A fresh hero with health 1 sees LookAround, Cry_NoHealth and Wait. Once the slugs have gone,
// crying and waiting give way to asking, following and, with the potion in the bag, the trade.
std::vector<TQActionKinds> TQ_Q1S1_torture::GetActions() {
    std::vector<A> list;
    if (!isLooking) list.push_back(A::Q1S1A1_LookAround);
    if (Has(*this, F::HealthPotion)) list.push_back(A::Q1S1A6_DrinkPotion);
    if (isSlugsHere) {
        // Crying costs 1 health, so the variants split at 2: health 2 falls to 1 and the hero goes
        // to prison, health 1 falls to 0 and the hero dies.
        list.push_back(Health(*this) < 2 ? A::Q1S1A2_Cry_NoHealth : A::Q1S1A2_Cry);
        list.push_back(A::Q1S1A0_Wait);
    } else {
        list.push_back(A::Q1S1A3_Ask);
        list.push_back(A::Q1S1A5_FollowSlugs);
        if (Has(*this, F::HealthPotion)) list.push_back(A::Q1S1A4_GivePotion);
    }
    return list;
}

void TQ_Q1S1_torture::ProcessAction(TQActionKinds action) {
    TQPlayerLogic& hero = Hero(*this);
    switch (action) {
        case A::Q1S1A0_Wait:
            isSlugsHere = false;
            Redraw(*this);
            break;
        case A::Q1S1A1_LookAround:
            // Takes the look-around off the list, so the potion is found once per run.
            isLooking = true;
            hero.AddFind(F::HealthPotion);
            Refresh(*this);
            break;
        case A::Q1S1A2_Cry:
            hero.Hurt(1);
            // Every capture empties the bag before the prison opens, here as in the guard and
            // outside scenes, so neither potion nor sword gets inside.
            hero.ClearInv();
            To(*this, S::q1s3_prison_inside);
            break;
        case A::Q1S1A2_Cry_NoHealth:
            hero.Hurt(1);
            Death(*this);
            break;
        case A::Q1S1A3_Ask:
        case A::Q1S1A5_FollowSlugs:
            To(*this, S::q1s2_guard);
            break;
        case A::Q1S1A4_GivePotion:
            // The potion is the price of the sword, so the hero leaves this scene with one of them
            // at most. The attack is set to 2, not raised by 2.
            hero.DelFind(F::HealthPotion);
            hero.AddFind(F::Sword);
            hero.props.attack = 2;
            To(*this, S::q1s2_guard);
            break;
        case A::Q1S1A6_DrinkPotion:
            hero.Cure(1);
            hero.DelFind(F::HealthPotion);
            Refresh(*this);
            break;
        default:
            break;
    }
}

// Chapter III: the guard.
void TQ_Q1S2_guard::Initialize(TQQuest* owner) { Setup(*this, owner, TQSceneTypes::action, "III"); }

std::vector<TQActionKinds> TQ_Q1S2_guard::GetActions() {
    std::vector<A> list;
    if (Has(*this, F::HealthPotion)) list.push_back(A::Q1S2A_DrinkPotion);
    list.push_back(A::Q1S2A_AskGuard);
    list.push_back(A::Q1S2A_StealKey);
    // With the sword the attack succeeds at any health. Bare hands cost 1 health and lead to
    // prison, so a hero with health 1 is given the deadly variant instead.
    if (Has(*this, F::Sword))
        list.push_back(A::Q1S2A_AttackSword);
    else
        list.push_back(Health(*this) < 2 ? A::Q1S2A_AttackNoSwordNoHealth : A::Q1S2A_AttackNoSword);
    return list;
}

void TQ_Q1S2_guard::ProcessAction(TQActionKinds action) {
    TQPlayerLogic& hero = Hero(*this);
    switch (action) {
        case A::Q1S2A_DrinkPotion:
            hero.Cure(1);
            hero.DelFind(F::HealthPotion);
            Refresh(*this);
            break;
        case A::Q1S2A_AskGuard:
            hero.ClearInv();
            // Takes off the 2 that the sword trade set, now that the sword has gone with the bag.
            hero.DecrAttack(2);
            To(*this, S::q1s3_prison_inside);
            break;
        // Theft and sword fight end alike. The bag is not cleared on this way, so a sword won from
        // the slugs is still there for the tunnel.
        case A::Q1S2A_StealKey:
        case A::Q1S2A_AttackSword:
            hero.AddFind(F::Key);
            To(*this, S::q1s5_prison_outside);
            break;
        case A::Q1S2A_AttackNoSword:
            hero.Hurt(1);
            hero.ClearInv();
            To(*this, S::q1s3_prison_inside);
            break;
        case A::Q1S2A_AttackNoSwordNoHealth:
            hero.Hurt(1);
            Death(*this);
            break;
        default:
            break;
    }
}

// Chapter III: inside the prison.
void TQ_Q1S3_prison_inside::Initialize(TQQuest* owner) { Setup(*this, owner, TQSceneTypes::action, "III"); }

// The questions open in steps: the place first, then the escape and the way to the leader
// together. The escape question is optional, as the leader can be visited without it.
std::vector<TQActionKinds> TQ_Q1S3_prison_inside::GetActions() {
    std::vector<A> list;
    if (!isLooked) list.push_back(A::Q1S3A_LookAround);
    list.push_back(A::Q1S3A_Knoking);
    if (!isAskedAboutPlace) {
        list.push_back(A::Q1S3A_AskAboutPlace);
    } else {
        if (!isAskedAboutEscape) list.push_back(A::Q1S3A_AskAboutEscape);
        list.push_back(A::Q1S3A_AskGoToTheLeader);
    }
    return list;
}

void TQ_Q1S3_prison_inside::ProcessAction(TQActionKinds action) {
    TQPlayerLogic& hero = Hero(*this);
    switch (action) {
        case A::Q1S3A_Knoking:
            // Knocking stays on offer and costs 1 health each time, so health is tested after the
            // hurt: a hero with 2 survives the first knock and dies at the second.
            hero.Hurt(1);
            if (hero.props.health > 0)
                Refresh(*this);
            else
                Death(*this);
            break;
        case A::Q1S3A_AskAboutPlace:
            isAskedAboutPlace = true;
            Refresh(*this);
            break;
        case A::Q1S3A_AskAboutEscape:
            isAskedAboutEscape = true;
            Refresh(*this);
            break;
        case A::Q1S3A_AskGoToTheLeader:
            To(*this, S::q1s4_prison_inside_leader);
            break;
        case A::Q1S3A_LookAround:
            isLooked = true;
            hero.AddFind(F::Stone);
            // Assigned, not added: the stone means attack 1 whatever the value was before.
            hero.props.attack = 1;
            Refresh(*this);
            break;
        default:
            break;
    }
}

// Chapter IV: the prisoners' leader.
void TQ_Q1S4_prison_inside_leader::Initialize(TQQuest* owner) { Setup(*this, owner, TQSceneTypes::action, "IV"); }

std::vector<TQActionKinds> TQ_Q1S4_prison_inside_leader::GetActions() {
    // Until the leader has been asked, this is the single button, with no attack and no way back
    // to the corner.
    if (!isAsked) return {A::Q1S4A_AskWhoAreYou};
    std::vector<A> list{A::Q1S4A_GoToCorner};
    // The stone wins the Vorlins at no cost in health. With bare hands health 2 falls to 1 and the
    // hero goes on without the flag being set, while health 1 means death.
    if (Has(*this, F::Stone))
        list.push_back(A::Q1S4A_AttackWithStone);
    else
        list.push_back(Health(*this) < 2 ? A::Q1S4A_Attack_LowHealth : A::Q1S4A_Attack);
    return list;
}

void TQ_Q1S4_prison_inside_leader::ProcessAction(TQActionKinds action) {
    TQPlayerLogic& hero = Hero(*this);
    switch (action) {
        case A::Q1S4A_AskWhoAreYou:
            isAsked = true;
            Refresh(*this);
            break;
        case A::Q1S4A_AttackWithStone:
            // The stone stays in the bag.
            quest->attributes.AddAttr(kWithVorlins, true);
            To(*this, S::q1s6_tonnel);
            break;
        case A::Q1S4A_Attack:
            hero.Hurt(1);
            To(*this, S::q1s6_tonnel);
            break;
        case A::Q1S4A_Attack_LowHealth:
            hero.Hurt(1);
            Death(*this);
            break;
        case A::Q1S4A_GoToCorner:
            To(*this, S::q1s3_prison_inside);
            break;
        default:
            break;
    }
}

// Chapter V: outside the prison.
void TQ_Q1S5_prison_outside::Initialize(TQQuest* owner) { Setup(*this, owner, TQSceneTypes::action, "V"); }

// The list moves in steps. At first it is LookAround, TalkWithVorlin and the closed-prison attack;
// with the acorn found, GoToTonnel, GiveAcorn and the same attack. Once the acorn is given,
// AskForFight takes the place of GiveAcorn, and after the fight GoToTonnel and the open-prison
// attack remain.
std::vector<TQActionKinds> TQ_Q1S5_prison_outside::GetActions() {
    std::vector<A> list;
    list.push_back(isLooked ? A::Q1S5A_GoToTonnel : A::Q1S5A_LookAround);
    if (!isPrisonOpened) {
        if (Has(*this, F::Acorn))
            list.push_back(A::Q1S5A_GiveAcorn);
        else if (!isVorlinFull)
            list.push_back(A::Q1S5A_TalkWithVorlin);
    }
    // The prison is opened only by AskForFight, which needs a fed Vorlin. Returning here keeps
    // that request from being offered a second time.
    if (isVorlinFull && isPrisonOpened) {
        list.push_back(A::Q1S5A_AttackGuardPrisonOpen);
        return list;
    }
    if (isVorlinFull) list.push_back(A::Q1S5A_AskForFight);
    list.push_back(isPrisonOpened ? A::Q1S5A_AttackGuardPrisonOpen : A::Q1S5A_AttackGuardPrisonClosed);
    return list;
}

void TQ_Q1S5_prison_outside::ProcessAction(TQActionKinds action) {
    TQPlayerLogic& hero = Hero(*this);
    switch (action) {
        case A::Q1S5A_LookAround:
            isLooked = true;
            hero.AddFind(F::Acorn);
            Refresh(*this);
            break;
        case A::Q1S5A_TalkWithVorlin:
            // Sets no flag, so the same buttons come back until the hero looks around and finds
            // the acorn.
            Refresh(*this);
            break;
        case A::Q1S5A_GiveAcorn:
            // Belongs together with the loss of the acorn. Were the acorn taken without this flag,
            // the list would fall back to TalkWithVorlin and the fight could no longer be reached.
            isVorlinFull = true;
            hero.DelFind(F::Acorn);
            Refresh(*this);
            break;
        case A::Q1S5A_AskForFight:
            isPrisonOpened = true;
            Redraw(*this);
            break;
        case A::Q1S5A_AttackGuardPrisonClosed:
            hero.ClearInv();
            hero.Hurt(1);
            // The hero arrives with at least 1 health, so 1 falls to 0 and ends in death, while 2
            // falls to 1 and ends in prison.
            if (hero.props.health == 0)
                Death(*this);
            else
                To(*this, S::q1s3_prison_inside);
            break;
        case A::Q1S5A_AttackGuardPrisonOpen:
            quest->attributes.AddAttr(kWithVorlins, true);
            To(*this, S::q1s6_tonnel);
            break;
        case A::Q1S5A_GoToTonnel:
            // Leaving by the tunnel records false even when the prison is already open: the
            // Vorlins follow only after the attack on the guard.
            quest->attributes.AddAttr(kWithVorlins, false);
            To(*this, S::q1s6_tonnel);
            break;
        default:
            break;
    }
}

// Chapter VI: the webbed tunnel.
void TQ_Q1S6_tonnel::Initialize(TQQuest* owner) { Setup(*this, owner, TQSceneTypes::action, "VI"); }

TQLocalStrings TQ_Q1S6_tonnel::GetDescrition() {
    return quest->attributes.IsAttr(kWithVorlins) ? TQLocalStrings::Q1S6_Description_WithVorlins
                                                  : TQLocalStrings::Q1S6_Description_NoVorlins;
}

// With Vorlins, sword and stone the list is GoWebWithVorlins, ThrowStoneToWebWithVorlins and
// CutWebSwordWithVorlins, and of these only the throw is survived.
std::vector<TQActionKinds> TQ_Q1S6_tonnel::GetActions() {
    std::vector<A> list;
    const bool stone = Has(*this, F::Stone);
    const bool sword = Has(*this, F::Sword);
    // A stone brought from the prison hides this action, so a second one is not picked up.
    if (!isLooked && !stone) list.push_back(A::Q1S6A_LookAround);
    if (quest->attributes.IsAttr(kWithVorlins)) {
        list.push_back(A::Q1S6A_GoWebWithVorlins);
        if (sword) {
            if (stone) list.push_back(A::Q1S6A_ThrowStoneToWebWithVorlins);
            list.push_back(A::Q1S6A_CutWebSwordWithVorlins);
        } else if (stone) {
            // Needs its own kind, because this throw is deadly while the one with the sword opens
            // the way. A hero who was imprisoned ends up here, having lost the sword on the way
            // in.
            list.push_back(A::Q1S6A_ThrowStoneToWebWithVorlinsWithoutSword);
        }
    } else {
        list.push_back(A::Q1S6A_GoWebNoVorlins);
        if (stone) list.push_back(A::Q1S6A_ThrowStoneToWebNoVorlins);
        if (sword) list.push_back(A::Q1S6A_CutWebSwordNoVorlins);
    }
    return list;
}

void TQ_Q1S6_tonnel::ProcessAction(TQActionKinds action) {
    TQPlayerLogic& hero = Hero(*this);
    switch (action) {
        case A::Q1S6A_LookAround:
            hero.AddFind(F::Stone);
            isLooked = true;
            Refresh(*this);
            break;
        case A::Q1S6A_ThrowStoneToWebWithVorlins:
            // The one action that leads on to the bookworm. The stone is used up, but the sword
            // stays and adds the hostage choice there.
            hero.DelFind(F::Stone);
            To(*this, S::q1s7_bookworm);
            break;
        case A::Q1S6A_GoWebWithVorlins:
        case A::Q1S6A_GoWebNoVorlins:
        case A::Q1S6A_ThrowStoneToWebWithVorlinsWithoutSword:
        case A::Q1S6A_ThrowStoneToWebNoVorlins:
        case A::Q1S6A_CutWebSwordWithVorlins:
        case A::Q1S6A_CutWebSwordNoVorlins:
            // No test of health follows, unlike knocking in the prison: these choices end in death
            // whatever is left.
            hero.Hurt(3);
            Death(*this);
            break;
        default:
            break;
    }
}

// Chapter VII: the bookworm.
void TQ_Q1S7_bookworm::Initialize(TQQuest* owner) { Setup(*this, owner, TQSceneTypes::action, "VII"); }

// The order of the tests matters. isAsk stays set once the riddle starts, so isRiddle has to be
// tested before it, and isFirst goes ahead of both.
TQLocalStrings TQ_Q1S7_bookworm::GetDescrition() {
    if (isFirst) return TQLocalStrings::Q1S7_Descr_IsFirst;
    if (isRiddle) return TQLocalStrings::Q1S7_Descr_Riddle;
    if (isAsk) return TQLocalStrings::Q1S7_Descr_Ask;
    return TQLocalStrings::Q1S7_Descr_Usual;
}

std::vector<TQActionKinds> TQ_Q1S7_bookworm::GetActions() {
    // Tested ahead of isAsk as in GetDescrition, so that the three answers appear with the
    // riddle's text.
    if (isRiddle)
        return {A::Q1S7A_Answer_WisdomOfAncestors, A::Q1S7A_Answer_Fruits, A::Q1S7A_Answer_Attires};
    if (isAsk) return {A::Q1S7A_AgreeToRiddles, A::Q1S7A_AttackOnAsk};
    std::vector<A> list{A::Q1S7A_AskForCrystal};
    if (Has(*this, F::HealthPotion)) list.push_back(A::Q1S7A_DrinkPotion);
    if (Has(*this, F::Sword)) list.push_back(A::Q1S7A_TakeHostageWithSword);
    return list;
}

void TQ_Q1S7_bookworm::ProcessAction(TQActionKinds action) {
    // Cleared before the switch because GetDescrition tests it first. If it were still set at the
    // Redraw, asking for the crystal would bring the first greeting again.
    isFirst = false;
    TQPlayerLogic& hero = Hero(*this);
    switch (action) {
        case A::Q1S7A_AskForCrystal:
            isAsk = true;
            Redraw(*this);
            break;
        case A::Q1S7A_DrinkPotion:
            hero.Cure(1);
            hero.DelFind(F::HealthPotion);
            Refresh(*this);
            break;
        case A::Q1S7A_AttackOnAsk:
        case A::Q1S7A_TakeHostageWithSword:
            hero.Hurt(3);
            Death(*this);
            break;
        case A::Q1S7A_AgreeToRiddles:
            isRiddle = true;
            Redraw(*this);
            break;
        case A::Q1S7A_Answer_WisdomOfAncestors:
            To(*this, S::q1s8_final);
            break;
        // A wrong answer leaves health as it is, which does no harm to the next try, since a
        // restart makes a new hero.
        case A::Q1S7A_Answer_Fruits:
        case A::Q1S7A_Answer_Attires:
            Death(*this);
            break;
        default:
            break;
    }
}

// Chapter VIII: the crystal.
void TQ_Q1S8_final::Initialize(TQQuest* owner) { Setup(*this, owner, TQSceneTypes::action, "VIII"); }
// Ends the quest on whatever action comes in, as taking the crystal is the only one offered.
void TQ_Q1S8_final::ProcessAction(TQActionKinds) { TQCompleteQuest(*quest); }

// The death scene.
void TQ_Q1S_Death::Initialize(TQQuest* owner) { Setup(*this, owner, TQSceneTypes::action, ""); }
std::string TQ_Q1S_Death::GetTitle() { return LSMTQ::S(TQLocalStrings::Q1SDeath_title); }

// With the limit of 3 that the quest passes in, the first two deaths offer only the restart; the
// third and later ones add the skip.
std::vector<TQActionKinds> TQ_Q1S_Death::GetActions() {
    if (deathCount >= deathCountMax) return {A::Q1SDeathA_Next, A::Q1SDeathA_Skip};
    return {A::Q1SDeathA_Next};
}

// Next starts again from the prologue with cleared flags and a new hero. Any other action counts
// as the skip, which ends the quest with the pearl but without the coat.
void TQ_Q1S_Death::ProcessAction(TQActionKinds action) {
    if (action == A::Q1SDeathA_Next)
        quest->StartQuest();
    else
        TQSkipQuest(*quest);
}
