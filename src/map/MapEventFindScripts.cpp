// The events that give a find: the treasure, chosen when its card is revealed, and six fixed ones.
#include "engine/engine.h"
#include "engine/random.h"
#include "items/FindsDictionary.h"
#include "items/FindsManager.h"
#include "localisation/LSM.h"
#include "map/MapEventScriptTerms.h"
#include "map/MapEventScripts.h"
#include "units/ITroll.h"

using namespace mapevents;

bool MapEventTreasureScript::IsAv(Sector&, ITroll& troll) { return !troll.inventory.IsFull(); }

void MapEventTreasureScript::Prepare() {
    // Without this reset, a reveal whose rolls are all 0 would keep the find of the reveal before.
    treasure = FindKinds::None;
    int best = 0;
    for (FindKinds kind : avFinds) {
        const int roll = eng::Engine::Current().gameRandom().Range(0, 100);
        // Only a greater roll replaces the leader: 12, 70, 70 and then lower ones choose Boots,
        // the second kind, because the third does not beat an equal 70.
        if (roll > best) {
            best = roll;
            treasure = kind;
        }
    }
    _description.clear();
    const FindsManager* finds = FindsManager::Instance;
    // The row stays null when no kind was chosen or there is no finds dictionary to ask; the card
    // then shows its general text without a find's name.
    const sFind* row = treasure != FindKinds::None && finds && finds->dictionary ? finds->dictionary->GetSFind(treasure) : nullptr;
    if (row) _description = "\n" + row->fName() + ".";
}

void MapEventTreasureScript::Do(Sector& sector, ITroll& troll) {
    if (treasure != FindKinds::None) {
        GiveFind(sector, troll, treasure);
        // The answer of GiveFind is not looked at, so the mood is good even when the find missed
        // the bag.
        Mood(troll, true);
    }
    RedrawPanel(troll);
}

std::string MapEventTreasureScript::GetDescription(ITroll& troll) {
    return LSM::S(LocalStrings::MAPEVENTS_Treasure_d1) + troll.GetName() + LSM::S(LocalStrings::MAPEVENTS_Treasure_d2) +
           _description;
}

bool MapEventFindScript::IsAv(Sector&, ITroll& troll) { return !troll.inventory.IsFull(); }

void MapEventFindScript::Do(Sector& sector, ITroll& troll) {
    GiveFind(sector, troll, find);
    Mood(troll, true);
    RedrawPanel(troll);
}

std::string MapEventFindScript::GetDescription(ITroll&) { return LSM::S(text_); }
