#pragma once
// The targets of the 34 levels. Each carries its task text and the counters its level keeps in
// the saved game, cleared by Reset; the rules that count and finish each level come with its
// story. The counters' number per level is `kLevelTargetValuesCount`, which the load checks.
#include "campaign/ILevelTarget.h"

class Level1Target : public ILevelTarget {
public:
    Level1Target() { description = LocalStrings::LEVELTARGET_1; }
    int researchedSectors = 0;
    void Reset() override {
        isReached = false;
        researchedSectors = 0;
    }
    std::vector<int> GetTargetValues() const override { return {researchedSectors}; }
    void SetupTargetValues(const std::vector<int>& values) override {
        if (values.size() < 1) return;
        researchedSectors = values[0];
    }
};

class Level2Target : public ILevelTarget {
public:
    Level2Target() { description = LocalStrings::LEVELTARGET_2; }
    void Reset() override { isReached = false; }
};

class Level3Target : public ILevelTarget {
public:
    Level3Target() { description = LocalStrings::LEVELTARGET_3; }
    void Reset() override { isReached = false; }
};

class Level4Target : public ILevelTarget {
public:
    Level4Target() { description = LocalStrings::LEVELTARGET_4; }
    void Reset() override { isReached = false; }
};

class Level5Target : public ILevelTarget {
public:
    Level5Target() { description = LocalStrings::LEVELTARGET_5; }
    int attackNum = 0;
    void Reset() override {
        isReached = false;
        attackNum = 0;
    }
    std::vector<int> GetTargetValues() const override { return {attackNum}; }
    void SetupTargetValues(const std::vector<int>& values) override {
        if (values.size() < 1) return;
        attackNum = values[0];
    }
};

class Level6Target : public ILevelTarget {
public:
    Level6Target() { description = LocalStrings::LEVELTARGET_6; }
    void Reset() override { isReached = false; }
};

class Level7Target : public ILevelTarget {
public:
    Level7Target() { description = LocalStrings::LEVELTARGET_7; }
    void Reset() override { isReached = false; }
};

class Level8Target : public ILevelTarget {
public:
    Level8Target() { description = LocalStrings::LEVELTARGET_8; }
    void Reset() override { isReached = false; }
};

class Level9Target : public ILevelTarget {
public:
    Level9Target() { description = LocalStrings::LEVELTARGET_9; }
    int countCaughtInWeb = 0;
    void Reset() override {
        isReached = false;
        countCaughtInWeb = 0;
    }
    std::vector<int> GetTargetValues() const override { return {countCaughtInWeb}; }
    void SetupTargetValues(const std::vector<int>& values) override {
        if (values.size() < 1) return;
        countCaughtInWeb = values[0];
    }
};

class Level10Target : public ILevelTarget {
public:
    Level10Target() { description = LocalStrings::LEVELTARGET_10; }
    int step = 0;
    void Reset() override {
        isReached = false;
        step = 0;
    }
    std::vector<int> GetTargetValues() const override { return {step}; }
    void SetupTargetValues(const std::vector<int>& values) override {
        if (values.size() < 1) return;
        step = values[0];
    }
};

class Level11Target : public ILevelTarget {
public:
    Level11Target() { description = LocalStrings::LEVELTARGET_11; }
    int step = 0;
    void Reset() override {
        isReached = false;
        step = 0;
    }
    std::vector<int> GetTargetValues() const override { return {step}; }
    void SetupTargetValues(const std::vector<int>& values) override {
        if (values.size() < 1) return;
        step = values[0];
    }
};

class Level12Target : public ILevelTarget {
public:
    Level12Target() { description = LocalStrings::LEVELTARGET_12; }
    int isBowCreated = 0; int isEnemySpowned = 0;
    void Reset() override {
        isReached = false;
        isBowCreated = 0;
        isEnemySpowned = 0;
    }
    std::vector<int> GetTargetValues() const override { return {isBowCreated, isEnemySpowned}; }
    void SetupTargetValues(const std::vector<int>& values) override {
        if (values.size() < 2) return;
        isBowCreated = values[0];
        isEnemySpowned = values[1];
    }
};

class Level13Target : public ILevelTarget {
public:
    Level13Target() { description = LocalStrings::LEVELTARGET_13; }
    int step = 0; int isEnemySpowned = 0;
    void Reset() override {
        isReached = false;
        step = 0;
        isEnemySpowned = 0;
    }
    std::vector<int> GetTargetValues() const override { return {step, isEnemySpowned}; }
    void SetupTargetValues(const std::vector<int>& values) override {
        if (values.size() < 2) return;
        step = values[0];
        isEnemySpowned = values[1];
    }
};

class Level14Target : public ILevelTarget {
public:
    Level14Target() { description = LocalStrings::LEVELTARGET_14; }
    int isEnemySpowned = 0;
    void Reset() override {
        isReached = false;
        isEnemySpowned = 0;
    }
    std::vector<int> GetTargetValues() const override { return {isEnemySpowned}; }
    void SetupTargetValues(const std::vector<int>& values) override {
        if (values.size() < 1) return;
        isEnemySpowned = values[0];
    }
};

class Level15Target : public ILevelTarget {
public:
    Level15Target() { description = LocalStrings::LEVELTARGET_15; }
    void Reset() override { isReached = false; }
};

class Level16Target : public ILevelTarget {
public:
    Level16Target() { description = LocalStrings::LEVELTARGET_16; }
    void Reset() override { isReached = false; }
};

class Level17Target : public ILevelTarget {
public:
    Level17Target() { description = LocalStrings::LEVELTARGET_17; }
    void Reset() override { isReached = false; }
};

class Level18Target : public ILevelTarget {
public:
    Level18Target() { description = LocalStrings::LEVELTARGET_18; }
    void Reset() override { isReached = false; }
};

class Level19Target : public ILevelTarget {
public:
    Level19Target() { description = LocalStrings::LEVELTARGET_19; }
    void Reset() override { isReached = false; }
};

class Level20Target : public ILevelTarget {
public:
    Level20Target() { description = LocalStrings::LEVELTARGET_20; }
    int countIsPoisoned = 0; int isEnemySpowned = 0;
    void Reset() override {
        isReached = false;
        countIsPoisoned = 0;
        isEnemySpowned = 0;
    }
    std::vector<int> GetTargetValues() const override { return {countIsPoisoned, isEnemySpowned}; }
    void SetupTargetValues(const std::vector<int>& values) override {
        if (values.size() < 2) return;
        countIsPoisoned = values[0];
        isEnemySpowned = values[1];
    }
};

class Level21Target : public ILevelTarget {
public:
    Level21Target() { description = LocalStrings::LEVELTARGET_21; savedVorlinsNeeded = 3; }
    int talkCount = 0;
    void Reset() override {
        isReached = false;
        talkCount = 0;
    }
    std::vector<int> GetTargetValues() const override { return {talkCount}; }
    void SetupTargetValues(const std::vector<int>& values) override {
        if (values.size() < 1) return;
        talkCount = values[0];
    }
};

class Level22Target : public ILevelTarget {
public:
    Level22Target() { description = LocalStrings::LEVELTARGET_22; savedVorlinsNeeded = 6; }
    void Reset() override { isReached = false; }
};

class Level23Target : public ILevelTarget {
public:
    Level23Target() { description = LocalStrings::LEVELTARGET_23; }
    void Reset() override { isReached = false; }
};

class Level24Target : public ILevelTarget {
public:
    Level24Target() { description = LocalStrings::LEVELTARGET_24; }
    void Reset() override { isReached = false; }
};

class Level25Target : public ILevelTarget {
public:
    Level25Target() { description = LocalStrings::LEVELTARGET_25; }
    void Reset() override { isReached = false; }
};

class Level26Target : public ILevelTarget {
public:
    Level26Target() { description = LocalStrings::LEVELTARGET_26; }
    void Reset() override { isReached = false; }
};

class Level27Target : public ILevelTarget {
public:
    Level27Target() { description = LocalStrings::LEVELTARGET_27; }
    void Reset() override { isReached = false; }
};

class Level28Target : public ILevelTarget {
public:
    Level28Target() { description = LocalStrings::LEVELTARGET_28; }
    void Reset() override { isReached = false; }
};

class Level29Target : public ILevelTarget {
public:
    Level29Target() { description = LocalStrings::LEVELTARGET_29; }
    int changedSectorsNum = 0;
    void Reset() override {
        isReached = false;
        changedSectorsNum = 0;
    }
    std::vector<int> GetTargetValues() const override { return {changedSectorsNum}; }
    void SetupTargetValues(const std::vector<int>& values) override {
        if (values.size() < 1) return;
        changedSectorsNum = values[0];
    }
};

class Level30Target : public ILevelTarget {
public:
    Level30Target() { description = LocalStrings::LEVELTARGET_30; }
    int changedSectorsNum = 0;
    void Reset() override {
        isReached = false;
        changedSectorsNum = 0;
    }
    std::vector<int> GetTargetValues() const override { return {changedSectorsNum}; }
    void SetupTargetValues(const std::vector<int>& values) override {
        if (values.size() < 1) return;
        changedSectorsNum = values[0];
    }
};

class Level31Target : public ILevelTarget {
public:
    Level31Target() { description = LocalStrings::LEVELTARGET_31; }
    void Reset() override { isReached = false; }
};

class Level32Target : public ILevelTarget {
public:
    Level32Target() { description = LocalStrings::LEVELTARGET_32; }
    void Reset() override { isReached = false; }
};

class Level33Target : public ILevelTarget {
public:
    Level33Target() { description = LocalStrings::LEVELTARGET_33; }
    void Reset() override { isReached = false; }
};

class Level34Target : public ILevelTarget {
public:
    Level34Target() { description = LocalStrings::LEVELTARGET_34; }
    void Reset() override { isReached = false; }
};
