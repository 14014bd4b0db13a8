#pragma once
// The targets of the 34 levels. Each carries its task text and the counters its level keeps in
// the saved game; the rules that count and finish each level come with its story. The number
// of counters per level is `kLevelTargetValuesCount`, which the load checks.
#include "campaign/CountedLevelTarget.h"
#include "village/kinds/BuildingTypes.h"

class Level1Target : public CountedLevelTarget<1> {
public:
    Level1Target() : CountedLevelTarget(LocalStrings::LEVELTARGET_1) {}
    // Moves and scouting count; the level ends once the Scout has no steps left. A report that
    // leaves the Scout spent while no Vorlin can still afford a move ends it too, since with the
    // clock off the turn could never end.
    void CheckTarget(LevelTargetActions action) override;
    int& researchedSectors = values[0];
};

class Level2Target : public CountedLevelTarget<0> {
public:
    Level2Target() : CountedLevelTarget(LocalStrings::LEVELTARGET_2) {}
    // Any find taken off the map.
    void CheckTarget(LevelTargetActions action) override;
};

class Level3Target : public CountedLevelTarget<0> {
public:
    Level3Target() : CountedLevelTarget(LocalStrings::LEVELTARGET_3) {}
    // A building completed once the workshop stands.
    void CheckTarget(LevelTargetActions action) override;
};

class Level4Target : public CountedLevelTarget<0> {
public:
    Level4Target() : CountedLevelTarget(LocalStrings::LEVELTARGET_4) {}
    // The first wood taken off the map.
    void CheckTarget(LevelTargetActions action) override;
};

class Level5Target : public CountedLevelTarget<1> {
public:
    Level5Target() : CountedLevelTarget(LocalStrings::LEVELTARGET_5) {}
    // A den destroyed, or a turn ended after the dialog with no den on the map. The first attack
    // brings the first-fight message a moment later.
    void CheckTarget(LevelTargetActions action) override;
    int& attackNum = values[0];
};

class Level6Target : public CountedLevelTarget<0> {
public:
    Level6Target() : CountedLevelTarget(LocalStrings::LEVELTARGET_6) {}
    // After the dialog: no free scorpion left (a tamed one does not count).
    void CheckTarget(LevelTargetActions action) override;
};

class Level7Target : public CountedLevelTarget<0> {
public:
    Level7Target() : CountedLevelTarget(LocalStrings::LEVELTARGET_7) {}
    // The three houses and the wall each built.
    void CheckTarget(LevelTargetActions action) override;
    static bool IsBuildingHasLevel(BuildingTypes bType, int level);
};

class Level8Target : public CountedLevelTarget<0> {
public:
    Level8Target() : CountedLevelTarget(LocalStrings::LEVELTARGET_8) {}
    // No live bee den, and the three houses at level 2.
    void CheckTarget(LevelTargetActions action) override;
    static bool IsBuildingHasLevel(BuildingTypes bType, int level);
    static bool IsBeeDensDestroyed();
};

class Level9Target : public CountedLevelTarget<1> {
public:
    Level9Target() : CountedLevelTarget(LocalStrings::LEVELTARGET_9) {}
    // A building completed with the farm standing; the first web brings its message.
    void CheckTarget(LevelTargetActions action) override;
    int& countCaughtInWeb = values[0];
};

class Level10Target : public CountedLevelTarget<1> {
public:
    Level10Target() : CountedLevelTarget(LocalStrings::LEVELTARGET_10) {}
    // The crystal's message on its pick-up; the Tree at exactly level 1 at an end of turn or a
    // completed building; a new den every 15 ends of turn short of it.
    void CheckTarget(LevelTargetActions action) override;
    int& step = values[0];
    static constexpr int stepsForNewDen = 15;
};

class Level11Target : public CountedLevelTarget<1> {
public:
    Level11Target() : CountedLevelTarget(LocalStrings::LEVELTARGET_11) {}
    // The first end of turn.
    void CheckTarget(LevelTargetActions action) override;
    int& step = values[0];
};

class Level12Target : public CountedLevelTarget<2> {
public:
    Level12Target() : CountedLevelTarget(LocalStrings::LEVELTARGET_12) {}
    // The sapphire bow made, or found in the Scout's bag at an end of turn, once the dialog is over.
    void CheckTarget(LevelTargetActions action) override;
    int& isBowCreated = values[0];
    int& isEnemySpowned = values[1];
};

class Level13Target : public CountedLevelTarget<2> {
public:
    Level13Target() : CountedLevelTarget(LocalStrings::LEVELTARGET_13) {}
    // Once the spiders came, no untamed little snow spider left standing on the map.
    void CheckTarget(LevelTargetActions action) override;
    int& step = values[0];
    int& isEnemySpowned = values[1];
};

class Level14Target : public CountedLevelTarget<1> {
public:
    Level14Target() : CountedLevelTarget(LocalStrings::LEVELTARGET_14) {}
    // No den, and only the trader left (with at most one pet beside him).
    void CheckTarget(LevelTargetActions action) override;
    int& isEnemySpowned = values[0];
};

class Level15Target : public CountedLevelTarget<0> {
public:
    Level15Target() : CountedLevelTarget(LocalStrings::LEVELTARGET_15) {}
    // Each end of turn shows where the trader is; talking to him ends the level and leaves the Book.
    void CheckTarget(LevelTargetActions action) override;
};

class Level16Target : public CountedLevelTarget<0> {
public:
    Level16Target() : CountedLevelTarget(LocalStrings::LEVELTARGET_16) {}
    // An end of turn with no Book left on the map.
    void CheckTarget(LevelTargetActions action) override;
};

class Level17Target : public CountedLevelTarget<0> {
public:
    Level17Target() : CountedLevelTarget(LocalStrings::LEVELTARGET_17) {}
    // The Scout carries both the Ink of Eternity and the Book.
    void CheckTarget(LevelTargetActions action) override;
};

class Level18Target : public CountedLevelTarget<0> {
public:
    Level18Target() : CountedLevelTarget(LocalStrings::LEVELTARGET_18) {}
    // Only the book adventure's end.
    void CheckTarget(LevelTargetActions action) override;
};

class Level19Target : public CountedLevelTarget<0> {
public:
    Level19Target() : CountedLevelTarget(LocalStrings::LEVELTARGET_19) {}
    // An uncovered sector of cataclysm snow or snow fire, once the fog and the cataclysm came.
    void CheckTarget(LevelTargetActions action) override;
    void Reset() override {
        CountedLevelTarget::Reset();
        isCataclysmDone = false;
    }
    // Set by the level's after-dialog step, and by a load of a game saved after the dialog.
    bool isCataclysmDone = false;
};

class Level20Target : public CountedLevelTarget<2> {
public:
    Level20Target() : CountedLevelTarget(LocalStrings::LEVELTARGET_20) {}
    // A clear map (one pet may stay) once the dialog was shown; the first poisoning explained.
    void CheckTarget(LevelTargetActions action) override;
    int& countIsPoisoned = values[0];
    int& isEnemySpowned = values[1];
};

// Peasants brought home; a new one comes on the outer ring whenever none is left on the map.
class PeasantRescueTarget : public ILevelTarget {
protected:
    // An arrival counts, shines on the HUD and never finishes the level by itself.
    void OnArrival();
    static bool IsPeasantOnMap();
    static void CreatePeasant();
};

class Level21Target : public PeasantRescueTarget {
public:
    Level21Target() {
        description = LocalStrings::LEVELTARGET_21;
        savedVorlinsNeeded = 3;
    }
    void CheckTarget(LevelTargetActions action) override;
    void Reset() override {
        savedVorlins = 0;
        isReached = false;
        talkCount = 0;
    }
    std::vector<int> GetTargetValues() const override { return {talkCount}; }
    void SetupTargetValues(const std::vector<int>& saved) override {
        if (!saved.empty()) talkCount = saved[0];
    }
    int talkCount = 0;
};

class Level22Target : public PeasantRescueTarget {
public:
    Level22Target() {
        description = LocalStrings::LEVELTARGET_22;
        savedVorlinsNeeded = 6;
    }
    // Six home and none of the witch's creatures or dens left; a clear map short of six gets a
    // new slug den.
    void CheckTarget(LevelTargetActions action) override;
    // Counts on from level 21's three, whatever level 21 ended with.
    void Reset() override {
        savedVorlins = 3;
        isReached = false;
    }
};

class Level23Target : public CountedLevelTarget<0> {
public:
    Level23Target() : CountedLevelTarget(LocalStrings::LEVELTARGET_23) {}
    // The witch gone with none of her creatures left; gone with some left, she is reborn at an
    // end of turn in the place of the first of them.
    void CheckTarget(LevelTargetActions action) override;

private:
    bool isRebirth = false;
};

class Level24Target : public CountedLevelTarget<0> {
public:
    Level24Target() : CountedLevelTarget(LocalStrings::LEVELTARGET_24) {}
    // The first end of turn after the dialog.
    void CheckTarget(LevelTargetActions action) override;
};

class Level25Target : public CountedLevelTarget<0> {
public:
    Level25Target() : CountedLevelTarget(LocalStrings::LEVELTARGET_25) {}
    // A trap set on the map.
    void CheckTarget(LevelTargetActions action) override {
        if (action == LevelTargetActions::Trap) isReached = true;
    }
};

class Level26Target : public CountedLevelTarget<0> {
public:
    Level26Target() : CountedLevelTarget(LocalStrings::LEVELTARGET_26) {}
    // Any talk with the evil wizard.
    void CheckTarget(LevelTargetActions action) override {
        if (action == LevelTargetActions::TalkWitWizard) isReached = true;
    }
};

class Level27Target : public CountedLevelTarget<0> {
public:
    Level27Target() : CountedLevelTarget(LocalStrings::LEVELTARGET_27) {}
    // The wizard's wish brought to him.
    void CheckTarget(LevelTargetActions action) override {
        if (action == LevelTargetActions::SatisfyWizard) isReached = true;
    }
};

class Level28Target : public CountedLevelTarget<0> {
public:
    Level28Target() : CountedLevelTarget(LocalStrings::LEVELTARGET_28) {}
    // The first restored sector, at any time; after the dialog each end of turn without an
    // academy brings a new one.
    void CheckTarget(LevelTargetActions action) override;
    static void CheckAcademy();
};

class Level29Target : public CountedLevelTarget<1> {
public:
    Level29Target() : CountedLevelTarget(LocalStrings::LEVELTARGET_29) {}
    // The Tree's seed taken off the map, or in the princess's bag at an end of turn; restorations
    // counted against the level's cap.
    void CheckTarget(LevelTargetActions action) override;
    bool IsAllowedChangingSector() const override { return changedSectorsNum < changedSectorsMax; }
    int& changedSectorsNum = values[0];
    static constexpr int changedSectorsMax = 15;
};

class Level30Target : public CountedLevelTarget<1> {
public:
    Level30Target() : CountedLevelTarget(LocalStrings::LEVELTARGET_30) {}
    // The witch gone from the map and the tomb's quest done, judged only once the dialog that
    // brings both has been shown.
    void CheckTarget(LevelTargetActions action) override;
    bool IsAllowedChangingSector() const override { return changedSectorsNum < changedSectorsMax; }
    static bool IsWinterellaKilled();
    static bool IsQuestResolved();
    int& changedSectorsNum = values[0];
    static constexpr int changedSectorsMax = 15;
};

class Level31Target : public CountedLevelTarget<0> {
public:
    Level31Target() : CountedLevelTarget(LocalStrings::LEVELTARGET_31) {}
    // A storm destroyed; or, after the dialog, an end of turn with the witch gone and no storm
    // left. With a storm left she may come back out of it.
    void CheckTarget(LevelTargetActions action) override;
    void TryToCreateWinterella() const;
    int winterellaCreationProb = 30;
};

class Level32Target : public CountedLevelTarget<0> {
public:
    Level32Target() : CountedLevelTarget(LocalStrings::LEVELTARGET_32) {}
    // The witch dead, no storm, no free enemy or den alive, once the dialog was shown. While
    // enemies are left she comes back at each end of turn: into one of them, or out of a storm.
    void CheckTarget(LevelTargetActions action) override;
    static bool IsWinterellaDead();
    static bool IsAllEnemiesDead();
    void RebornWinterella();
    void TryToCreateWinterella() const;
    int winterellaCreationProb = 30;

private:
    // The removal that makes room for her reports back here and must not finish the level.
    bool isRebirth = false;
};

class Level33Target : public CountedLevelTarget<0> {
public:
    Level33Target() : CountedLevelTarget(LocalStrings::LEVELTARGET_33) {}
};

class Level34Target : public CountedLevelTarget<0> {
public:
    Level34Target() : CountedLevelTarget(LocalStrings::LEVELTARGET_34) {}
};
