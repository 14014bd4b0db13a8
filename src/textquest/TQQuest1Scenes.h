/*
 * Gives every page of the quest its own TQScene subclass, holding just the state that page needs.
 * The flags choose what GetDescrition and GetActions return, and ProcessAction sets them as the
 * player chooses. Reset puts them back for a new run, so a flag added to a scene needs the same
 * starting value in its initialiser and in Reset. What must outlast a page, such as the finds,
 * lives in the quest and its player. The death scene alone keeps a value across runs.
 */
#pragma once
// The scenes of the first quest, each with its flags, the actions it offers in every state (in
// button order) and what each action does.
#include "textquest/TQQuest.h"

class TQ_Q1S0_intro : public TQScene {
public:
    void Initialize(TQQuest* owner) override;
    // The single action matches the interlude type that Initialize sets.
    std::vector<TQActionKinds> GetActions() override { return {TQActionKinds::Interlude_Run}; }
    TQLocalStrings GetName() override { return TQLocalStrings::Q1S0_Name; }
    TQLocalStrings GetDescrition() override { return TQLocalStrings::Q1S0_Descr; }
    std::string GetTitle() override;
    void ProcessAction(TQActionKinds action) override;
};

// Two states in one page: with the slugs present, and after waiting has made them leave.
class TQ_Q1S1_torture : public TQScene {
public:
    bool isSlugsHere = true;
    bool isLooking = false;

    void Initialize(TQQuest* owner) override;
    // isSlugsHere starts as true, so this Reset cannot simply clear everything.
    void Reset() override {
        isSlugsHere = true;
        isLooking = false;
    }
    std::vector<TQActionKinds> GetActions() override;
    TQLocalStrings GetName() override { return TQLocalStrings::Q1S1_Name; }
    TQLocalStrings GetDescrition() override {
        return isSlugsHere ? TQLocalStrings::Q1S1_Descr_Slugs : TQLocalStrings::Q1S1_Descr_NoSlugs;
    }
    void ProcessAction(TQActionKinds action) override;
};

// Holds no flags: what it offers depends only on the hero's bag and health, which the chapter
// before has settled.
class TQ_Q1S2_guard : public TQScene {
public:
    void Initialize(TQQuest* owner) override;
    std::vector<TQActionKinds> GetActions() override;
    TQLocalStrings GetName() override { return TQLocalStrings::Q1S2_Name; }
    TQLocalStrings GetDescrition() override { return TQLocalStrings::Q1S2_Description; }
    void ProcessAction(TQActionKinds action) override;
};

class TQ_Q1S3_prison_inside : public TQScene {
public:
    // Set when the stone is found, which also removes the look-around button.
    bool isLooked = false;
    // Opens the other two talks: the escape question and the way to the leader appear only after
    // it.
    bool isAskedAboutPlace = false;
    bool isAskedAboutEscape = false;

    void Initialize(TQQuest* owner) override;
    void Reset() override { isLooked = isAskedAboutPlace = isAskedAboutEscape = false; }
    std::vector<TQActionKinds> GetActions() override;
    TQLocalStrings GetName() override { return TQLocalStrings::Q1S3_Name; }
    // The text is the same in every state, so choices made here change the buttons and the hero
    // but not the description.
    TQLocalStrings GetDescrition() override { return TQLocalStrings::Q1S3_DescriptionNotFirstAction; }
    void ProcessAction(TQActionKinds action) override;
};

class TQ_Q1S4_prison_inside_leader : public TQScene {
public:
    // Unlocks the attack and the return to the corner.
    bool isAsked = false;

    void Initialize(TQQuest* owner) override;
    void Reset() override { isAsked = false; }
    std::vector<TQActionKinds> GetActions() override;
    TQLocalStrings GetName() override { return TQLocalStrings::Q1S4_Name; }
    TQLocalStrings GetDescrition() override { return TQLocalStrings::Q1S4_Description; }
    void ProcessAction(TQActionKinds action) override;
};

// The flags normally rise in order: isLooked brings the acorn, giving it sets isVorlinFull, and
// that allows the fight which sets isPrisonOpened.
class TQ_Q1S5_prison_outside : public TQScene {
public:
    // Also swaps the look-around button for the tunnel, so the hero must look around before
    // leaving that way.
    bool isLooked = false;
    bool isPrisonOpened = false;
    bool isVorlinFull = false;

    void Initialize(TQQuest* owner) override;
    void Reset() override { isLooked = isPrisonOpened = isVorlinFull = false; }
    std::vector<TQActionKinds> GetActions() override;
    TQLocalStrings GetName() override { return TQLocalStrings::Q1S5_Name; }
    TQLocalStrings GetDescrition() override {
        return isPrisonOpened ? TQLocalStrings::Q1S5_DescriptionOnRiot : TQLocalStrings::Q1S5_Description;
    }
    void ProcessAction(TQActionKinds action) override;
};

// Whether the Vorlins came along is not kept here but in a quest attribute, written by the scene
// the hero came from.
class TQ_Q1S6_tonnel : public TQScene {
public:
    bool isLooked = false;

    void Initialize(TQQuest* owner) override;
    void Reset() override { isLooked = false; }
    std::vector<TQActionKinds> GetActions() override;
    TQLocalStrings GetName() override { return TQLocalStrings::Q1S6_Name; }
    TQLocalStrings GetDescrition() override;
    void ProcessAction(TQActionKinds action) override;
};

class TQ_Q1S7_bookworm : public TQScene {
public:
    // True until the first choice of any kind; it selects the greeting.
    bool isFirst = true;
    bool isAsk = false;
    // Set on top of isAsk, which stays true, so code that reads both must look at this one first.
    bool isRiddle = false;

    void Initialize(TQQuest* owner) override;
    void Reset() override {
        isFirst = true;
        isAsk = isRiddle = false;
    }
    std::vector<TQActionKinds> GetActions() override;
    TQLocalStrings GetName() override { return TQLocalStrings::Q1S7_Name; }
    TQLocalStrings GetDescrition() override;
    void ProcessAction(TQActionKinds action) override;
};

class TQ_Q1S8_final : public TQScene {
public:
    void Initialize(TQQuest* owner) override;
    std::vector<TQActionKinds> GetActions() override { return {TQActionKinds::Q1S8A_TakeCrystal}; }
    TQLocalStrings GetName() override { return TQLocalStrings::Q1S8_Name; }
    TQLocalStrings GetDescrition() override { return TQLocalStrings::Q1S8_Descrition; }
    void ProcessAction(TQActionKinds action) override;
};

// Counts its own openings and, once there have been enough, offers to skip the quest.
class TQ_Q1S_Death : public TQScene {
public:
    explicit TQ_Q1S_Death(int max) : deathCountMax(max) {}

    // Set only when the scene is made: a restart keeps the count.
    int deathCount = 0;
    // The description and the list of actions both compare against this, so the text about
    // skipping and its button appear together.
    const int deathCountMax;

    void Initialize(TQQuest* owner) override;
    // The count rises on each opening, not in ProcessAction, so a death counts before the player
    // has chosen anything.
    void Open() override { ++deathCount; }
    std::vector<TQActionKinds> GetActions() override;
    TQLocalStrings GetName() override { return TQLocalStrings::Q1SDeath_name; }
    TQLocalStrings GetDescrition() override {
        return deathCount >= deathCountMax ? TQLocalStrings::Q1SDeath_Description_Skip
                                           : TQLocalStrings::Q1SDeath_Description;
    }
    std::string GetTitle() override;
    void ProcessAction(TQActionKinds action) override;
};
