/*
 * Two separately numbered lists, the reported moments and the achievement kinds.
 */
#pragma once
// Moments gameplay reports to the achievement manager.
enum class AchivActions : int {
    Test = 0,
    BuildingIsUpdated = 1,
    ScorpionIsTamed = 2,
    SnowSpiderIsWinned = 3,
    TextQuestIsEnded = 4,
    QuestIsSucceed = 5,
    VorlinIsKilled = 6,
    EnemyIsKilled = 7,
    QuestTreeIsResolved = 8,
    SectorIsRestored = 9,
    GameIsEnded = 10,
};

// These numbers do not line up with AchivActions: 8 is Builder here but QuestTreeIsResolved there,
// so never cast one to the other.
enum class AchivKinds : int {
    Test = 0,
    Hope = 1,
    Clever = 2,
    SpiderWinner = 3,
    Diplomat = 4,
    Immortal = 5,
    Killer = 6,
    Indiana = 7,
    Builder = 8,
    Chosen = 9,
    ChildOfSpring = 10,
};
