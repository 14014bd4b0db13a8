#pragma once
// Who speaks a scene-dialog line, and the mood of the portrait.
enum class SceneDialogPartyKinds : int {
    Finder = 0,
    Warrior = 1,
    Scout = 2,
    Wizard = 3,
    Princess = 4,
    Trader = 5,
    Winterella = 6,
    PeasantMale = 7,
    PeasantFemale = 8,
    WizardEvil = 9,
    WinterellaDead = 10,
};
inline constexpr int kSceneDialogPartyKindsCount = 11;

enum class SceneDialogEmotions : int {
    Normal = 0,
    Sadness = 1,
    Fear = 2,
    Joy = 3,
    Anger = 4,
};
inline constexpr int kSceneDialogEmotionsCount = 5;
