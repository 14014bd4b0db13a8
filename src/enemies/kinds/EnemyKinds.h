#pragma once
// The kinds of enemies (a den is known by the kind it spawns). The numbers are written into
// saved games.
enum class EnemyKinds : int {
    Ant = 0,
    Spider = 1,
    Scorpion = 2,
    Bee = 3,
    SnowSpider = 4,
    None = 5,
    SnowSpiderLittle = 6,
    Trader = 7,
    Slug = 8,
    Winterella = 9,
    PeasantMale = 10,
    PeasantFemale = 11,
    Stump = 12,
    WizardEvil = 13,
    WinterellaDead = 14,
    SnowSpiderRunner = 15,
    ScorpionKing = 16,
};
