/*
 * Keeps each portrait name in a field of its own and also makes the fields reachable by number.
 * The private Table lays out pointers to them as a grid of speaker by mood; FillFrom writes
 * through that grid and GetPartySprite reads through it. Until the fields are filled, a lookup
 * inside the enumerations gives a pointer to an empty string, not nullptr.
 */
#pragma once
// The 55 portrait pictures of the scene-dialog window, one per speaker and mood, set on the
// window's template.
#include <array>
#include <string>

#include "campaign/kinds/SceneDialogPartyKinds.h"

class SceneDialogAssets {
public:
    std::string FinderNormal, FinderSadness, FinderFear, FinderJoy, FinderAnger;
    std::string WarriorNormal, WarriorSadness, WarriorFear, WarriorJoy, WarriorAnger;
    std::string ScoutNormal, ScoutSadness, ScoutFear, ScoutJoy, ScoutAnger;
    std::string WizardNormal, WizardSadness, WizardFear, WizardJoy, WizardAnger;
    std::string PrincessNormal, PrincessSadness, PrincessFear, PrincessJoy, PrincessAnger;
    std::string TraderNormal, TraderSadness, TraderFear, TraderJoy, TraderAnger;
    std::string WinterellaNormal, WinterellaSadness, WinterellaFear, WinterellaJoy, WinterellaAnger;
    std::string PeasantMaleNormal, PeasantMaleSadness, PeasantMaleFear, PeasantMaleJoy, PeasantMaleAnger;
    std::string PeasantFemaleNormal, PeasantFemaleSadness, PeasantFemaleFear, PeasantFemaleJoy, PeasantFemaleAnger;
    std::string WizardEvilNormal, WizardEvilSadness, WizardEvilFear, WizardEvilJoy, WizardEvilAnger;
    std::string WinterellaDeadNormal, WinterellaDeadSadness, WinterellaDeadFear, WinterellaDeadJoy, WinterellaDeadAnger;

    void Initialize() {}
    // The picture's name; nullptr for a speaker or mood outside the enumerations.
    const std::string* GetPartySprite(SceneDialogPartyKinds kind, SceneDialogEmotions emotion) const;
    // Every portrait named `folder` + speaker + "/" + mood, as the template sets them.
    void FillFrom(const std::string& folder);

private:
    // The 55 fields by speaker (enumeration order), then mood.
    template <class Self>
    static auto Table(Self& s) {
        using P = decltype(&s.FinderNormal);
        // A grid of 11 speakers by 5 moods, built anew on each call and holding pointers, not
        // copies. For example [5][3] is TraderJoy, which FillFrom names `folder` + "Trader/Joy".
        // Called on a const object, the pointers are to const strings, so one template serves both
        // reading and filling. A new speaker needs its fields, its row here and its name in
        // kSpeakerNames at the same position; a row left out would still compile and leave null
        // pointers at the end of the grid.
        return std::array<std::array<P, kSceneDialogEmotionsCount>, kSceneDialogPartyKindsCount>{{
            {&s.FinderNormal, &s.FinderSadness, &s.FinderFear, &s.FinderJoy, &s.FinderAnger},
            {&s.WarriorNormal, &s.WarriorSadness, &s.WarriorFear, &s.WarriorJoy, &s.WarriorAnger},
            {&s.ScoutNormal, &s.ScoutSadness, &s.ScoutFear, &s.ScoutJoy, &s.ScoutAnger},
            {&s.WizardNormal, &s.WizardSadness, &s.WizardFear, &s.WizardJoy, &s.WizardAnger},
            {&s.PrincessNormal, &s.PrincessSadness, &s.PrincessFear, &s.PrincessJoy, &s.PrincessAnger},
            {&s.TraderNormal, &s.TraderSadness, &s.TraderFear, &s.TraderJoy, &s.TraderAnger},
            {&s.WinterellaNormal, &s.WinterellaSadness, &s.WinterellaFear, &s.WinterellaJoy, &s.WinterellaAnger},
            {&s.PeasantMaleNormal, &s.PeasantMaleSadness, &s.PeasantMaleFear, &s.PeasantMaleJoy, &s.PeasantMaleAnger},
            {&s.PeasantFemaleNormal, &s.PeasantFemaleSadness, &s.PeasantFemaleFear, &s.PeasantFemaleJoy,
             &s.PeasantFemaleAnger},
            {&s.WizardEvilNormal, &s.WizardEvilSadness, &s.WizardEvilFear, &s.WizardEvilJoy, &s.WizardEvilAnger},
            {&s.WinterellaDeadNormal, &s.WinterellaDeadSadness, &s.WinterellaDeadFear, &s.WinterellaDeadJoy,
             &s.WinterellaDeadAnger},
        }};
    }
};
