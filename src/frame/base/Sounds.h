/*
 * Gives each sound effect a fixed number and maps that number to a clip name. The enumeration, the
 * count and the name table form one structure: a value is the index of its name, so all three must
 * change together. SoundClipName is the checked way to read the table.
 */
#pragma once
// The game's sound effects. The numbers are stored in other tables (actions, enemy kinds, Vorlin
// voices), so they never change.
#include <array>
#include <string_view>

// Add new values at the end, with the next free number. One inserted in the middle would shift the
// later ones and make stored numbers play other sounds.
enum class Sounds : int {
    ButtonClick = 0,
    TrollVoicePressFinder = 1,
    TrollVoicePressWarrior = 2,
    TrollVoicePressScout = 3,
    TrollStep = 4,
    TrollDeath = 5,
    TrollHurt = 6,
    TrollAttack = 7,
    TrollAttackBow = 8,
    TrollEat = 9,
    ButtonNextTurn = 10,
    TrollPanelSelect = 11,
    DoorOpen = 12,
    DoorClosed = 13,
    FightBoom = 14,
    WorkshopOpen = 15,
    TreeOpen = 16,
    WallOpen = 17,
    MarketOpen = 18,
    // The odd capital is in the value's name only; entry 40 of the table spells the clip
    // "BagClose".
    FarmOpen = 19,
    BuildingUpgrade = 20,
    CraftBoom = 21,
    CraftBegin = 22,
    NewLevel = 23,
    BookOpen = 24,
    BookClose = 25,
    BookNextPage = 26,
    BookLookPage = 27,
    OpenVillage = 28,
    OpenMap = 29,
    MarketDeal = 30,
    TakeHack = 31,
    TakeHand = 32,
    TakeFromWater = 33,
    TakePick = 34,
    CellPickUp = 35,
    CellPutDown = 36,
    Web = 37,
    WebRemove = 38,
    BagOpen = 39,
    BagCLose = 40,
    EventGood = 41,
    EventBad = 42,
    ActionClearFog = 43,
    SwitchOnAction = 44,
    ActionHealth = 45,
    SpiderStep = 46,
    SpiderWin = 47,
    SpiderDeath = 48,
    SpiderEat = 49,
    AntStep = 50,
    AntWin = 51,
    AntDeath = 52,
    AntEat = 53,
    BeeStep = 54,
    BeeWin = 55,
    BeeDeath = 56,
    BeeEat = 57,
    ScorpionStep = 58,
    ScorpionWin = 59,
    ScorpionDeath = 60,
    ScorpionEat = 61,
    SnowSpiderStep = 62,
    SnowSpiderWin = 63,
    SnowSpiderDeath = 64,
    SnowSpiderEat = 65,
    BuildingCrash = 66,
    TQOpen = 67,
    // Not the last value: TrollPressPrincess follows it. Its table entry is an empty string that
    // holds the place, and without it number 69 would have no name at its index.
    None = 68,
    TrollPressPrincess = 69,
};

// One more than the highest number, 69. Too small a count fails to compile, because the table then
// has too many names. Too large a count compiles and leaves empty names at the end, so a forgotten
// name shows up only as a sound without a clip.
inline constexpr int kSoundsCount = 70;

// The name of each value's clip, by number; `None` has none. Three clips are named apart from
// their values: BagClose, tqOpen and TrollVoicePressPrincess.
inline constexpr std::array<std::string_view, kSoundsCount> kSoundClipNames = {
    "ButtonClick", "TrollVoicePressFinder", "TrollVoicePressWarrior", "TrollVoicePressScout", "TrollStep",
    "TrollDeath", "TrollHurt", "TrollAttack", "TrollAttackBow", "TrollEat",
    "ButtonNextTurn", "TrollPanelSelect", "DoorOpen", "DoorClosed", "FightBoom",
    "WorkshopOpen", "TreeOpen", "WallOpen", "MarketOpen", "FarmOpen",
    "BuildingUpgrade", "CraftBoom", "CraftBegin", "NewLevel", "BookOpen",
    "BookClose", "BookNextPage", "BookLookPage", "OpenVillage", "OpenMap",
    "MarketDeal", "TakeHack", "TakeHand", "TakeFromWater", "TakePick",
    "CellPickUp", "CellPutDown", "Web", "WebRemove", "BagOpen",
    "BagClose", "EventGood", "EventBad", "ActionClearFog", "SwitchOnAction",
    "ActionHealth", "SpiderStep", "SpiderWin", "SpiderDeath", "SpiderEat",
    "AntStep", "AntWin", "AntDeath", "AntEat", "BeeStep",
    "BeeWin", "BeeDeath", "BeeEat", "ScorpionStep", "ScorpionWin",
    "ScorpionDeath", "ScorpionEat", "SnowSpiderStep", "SnowSpiderWin", "SnowSpiderDeath",
    "SnowSpiderEat", "BuildingCrash", "tqOpen", "", "TrollVoicePressPrincess",
};

// The clip name of a value; empty for `None` and for numbers outside the enumeration.
inline constexpr std::string_view SoundClipName(Sounds sound) {
    // The enumeration is based on int, so a number read from another table can be cast to it
    // without matching any value; hence the range check below.
    int n = static_cast<int>(sound);
    // The bounds are tested before the cast to size_t, which would turn -1 into a huge index. For
    // example 67 gives "tqOpen", 68 gives the empty entry, and 70 or -1 gives an empty view
    // without touching the table.
    return n >= 0 && n < kSoundsCount ? kSoundClipNames[static_cast<size_t>(n)] : std::string_view();
}
