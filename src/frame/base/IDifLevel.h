#pragma once
// The three difficulty presets. Readers ask the selected preset each time they need a value, so
// a change takes effect at once.
#include "frame/base/DifKinds.h"
#include "localisation/kinds/LocalStrings.h"

// A preset's values; each preset sets every one of them.
class IDifLevel {
public:
    virtual ~IDifLevel() = default;

    DifKinds difLevel = DifKinds::Easy;
    // Multiplies a den's chance to spawn an enemy each turn.
    float kEnemyProb = 0;
    // Multiplies a sector's chance to grow a find.
    float kResourceProb = 0;
    // Percent: a webbing enemy webs, or a poisoning one poisons, the sector it steps on.
    int webProb = 0;
    // Most traps on the map at once.
    int trapMaxCount = 0;
    // Most enemies on the map at once.
    int enemyMaxCount = 0;
    // Added to each den's spawn cap (the result at least 1).
    int enemyMaxCountBonusCurType = 0;
    // Added to the attack of every enemy and den.
    int enemyAttackBonus = 0;
    // Percent: a Vorlin freezes.
    int frozeProb = 0;
    // Days until the weather worsens, each time that count starts again.
    int daysUntillBadWeatherMax = 0;
    // Turns before an enemy may change a sector's surface again.
    int changeSectorDelay = 0;
    // A dead Vorlin comes back only by losing a level.
    bool isResurrectWithDelevelingOnly = false;
    // What the difficulty dialog says of the preset.
    LocalStrings description = LocalStrings::LABEL_DifChose_Easy_Descr;
};

class DifLevelEasy : public IDifLevel {
public:
    DifLevelEasy() {
        difLevel = DifKinds::Easy;
        kEnemyProb = 0.75f;
        kResourceProb = 1;
        webProb = 30;
        trapMaxCount = 6;
        enemyMaxCount = 4;
        enemyMaxCountBonusCurType = -1;
        enemyAttackBonus = -1;
        frozeProb = 5;
        daysUntillBadWeatherMax = 35;
        changeSectorDelay = 15;
        isResurrectWithDelevelingOnly = false;
        description = LocalStrings::LABEL_DifChose_Easy_Descr;
    }
};

class DifLevelNorm : public IDifLevel {
public:
    DifLevelNorm() {
        difLevel = DifKinds::Norm;
        kEnemyProb = 1;
        kResourceProb = 1;
        webProb = 40;
        trapMaxCount = 6;
        enemyMaxCount = 7;
        enemyMaxCountBonusCurType = 0;
        enemyAttackBonus = 0;
        frozeProb = 10;
        daysUntillBadWeatherMax = 27;
        changeSectorDelay = 10;
        isResurrectWithDelevelingOnly = false;
        description = LocalStrings::LABEL_DifChose_Norm_Descr;
    }
};

class DifLevelHard : public IDifLevel {
public:
    DifLevelHard() {
        difLevel = DifKinds::Hard;
        kEnemyProb = 2;
        kResourceProb = 1;
        webProb = 50;
        trapMaxCount = 6;
        enemyMaxCount = 9;
        enemyMaxCountBonusCurType = 1;
        enemyAttackBonus = 1;
        frozeProb = 15;
        daysUntillBadWeatherMax = 20;
        changeSectorDelay = 7;
        isResurrectWithDelevelingOnly = true;
        description = LocalStrings::LABEL_DifChose_Hard_Descr;
    }
};
