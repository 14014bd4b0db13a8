// The ambushes: an enemy on the first free sector around the event sector.
#include "localisation/LSM.h"
#include "map/MapEventScriptTerms.h"
#include "map/MapEventScripts.h"
#include "units/ITroll.h"

using namespace mapevents;

bool MapEventAmbushScript::IsAv(Sector& sector, ITroll&) { return IsEnemyRoom() && FirstFree(sector, radius); }

// The mood turns bad and the actions are shown again even when no free sector was found and nobody
// came.
void MapEventAmbushScript::Do(Sector& sector, ITroll& troll) {
    // The search is made afresh, since the sectors may have changed after IsAv was asked; what
    // FirstFree returns now is where the enemy goes.
    if (Sector* target = FirstFree(sector, radius)) EnemyOn(*target, enemy);
    Mood(troll, false);
    ShowActionsAgain();
}

std::string MapEventNamedAmbush::GetDescription(ITroll& troll) { return troll.GetName() + LSM::S(text_); }

std::string MapEventPlainAmbush::GetDescription(ITroll&) { return LSM::S(text_); }

std::string MapEventScorpionAmbushScript::GetDescription(ITroll& troll) {
    return LSM::S(LocalStrings::MAPEVENTS_ScorpionsAmbush_d1) + troll.GetName() + LSM::S(LocalStrings::MAPEVENTS_ScorpionsAmbush_d2);
}
