/*
 * Holds the table of map events and answers which of them may come up at a given place. The
 * constructor builds the rows once, each with its own script, and the questions are then put to
 * that table. A single type is found by a linear search, on which both yes-or-no questions rest,
 * while the list of available events goes through the rows itself. Scripts live as long as their
 * rows, so what one of them remembers carries over from one event to the next.
 */
#include "map/MapEventsDictionary.h"

#include "frame/base/ICurrentLevel.h"
#include "map/MapEventScripts.h"

namespace {

using E = MapEventTypes;
using K = MapEventKinds;
using S = SurfaceTypes;
using L = LocalStrings;

// The script's type has to be written out at each call, since no argument reveals it. It also
// needs a constructor without arguments, because make_shared is given none.
template <class Script>
MapEvent Row(E type, K kind, bool isGood, std::vector<S> surfaces, L name, L description = L::empty) {
    MapEvent e;
    e.eventType = type;
    // A copied row points to the same script object, so the state of the treasure or the hurricane
    // exists once however often its row is copied.
    e.script = std::make_shared<Script>();
    // The list arrives by value and is moved on, which spares a second copy of it.
    e.surfaces = std::move(surfaces);
    e.isGood = isGood;
    e.kind = kind;
    e.name = name;
    // Rows may leave this key out. It is separate from the text that the script builds in
    // GetDescription.
    e.description = description;
    return e;
}

}  // namespace

MapEventsDictionary::MapEventsDictionary() {
    // The order here is the order in which GetAvMapEvents lists the types. Each type may stand in
    // one row only, since a lookup stops at the first match and would never reach a second. The
    // surfaces decide where an event can come up: Desert has EnemyTrail, Hurricane, Trap,
    // ScorpionsAmbush, Pet and HotPaw, while no row names Village, so a village gets no events.
    dictionary = {
        Row<MapEventBeeAmbushScript>(E::BeeAmbush, K::Enemy, false, {S::Field, S::Forest}, L::MAPEVENTS_BeeAmbush_h),
        Row<MapEventEnemyTrailScript>(E::EnemyTrail, K::Research, true, {S::Field, S::Forest, S::Mountains, S::Desert},
                                      L::MAPEVENTS_EnemyTrail_h),
        Row<MapEventFogWitchScript>(E::FogWitch, K::Hurricane, false, {S::River, S::Forest}, L::MAPEVENTS_FogWitch_h),
        Row<MapEventHurricaneScript>(E::Hurricane, K::Hurricane, false, {S::Field, S::Forest, S::Desert, S::Mountains},
                                     L::MAPEVENTS_Hurricane_h),
        Row<MapEventMapScript>(E::Map, K::Research, true, {S::Field, S::Forest, S::Mountains, S::Snow}, L::MAPEVENTS_Map_h),
        Row<MapEventTrapScript>(E::Trap, K::Enemy, false, {S::Field, S::Forest, S::Mountains, S::Desert}, L::MAPEVENTS_Trap_h),
        Row<MapEventTreasureScript>(E::Treasure, K::Treasure, true, {S::Field, S::Forest, S::Mountains, S::Snow},
                                    L::MAPEVENTS_Treasure_h),
        Row<MapEventAntsAmbushScript>(E::AntsAmbush, K::Enemy, false, {S::Field, S::Forest}, L::MAPEVENTS_AntsAmbush_h),
        Row<MapEventSpiderAmbushScript>(E::SpidersAmbush, K::Enemy, false, {S::Field, S::Forest, S::Mountains},
                                        L::MAPEVENTS_SpidersAmbush_h),
        Row<MapEventSnowLittleSpiderAmbushScript>(E::SnowSpidersAmbush, K::Enemy, false, {S::Snow, S::SnowAfterCataclysm},
                                                  L::MAPEVENTS_SnowSpidersAmbush_h, L::MAPEVENTS_SnowSpidersAmbush_d),
        Row<MapEventScorpionAmbushScript>(E::ScorpionsAmbush, K::Enemy, false, {S::Desert, S::Forest},
                                          L::MAPEVENTS_ScorpionsAmbush_h),
        Row<MapEventHealthBerry>(E::HealthBerry, K::Buff, true, {S::Field, S::Forest, S::River}, L::MAPEVENTS_HealthBerry_h),
        Row<MapEventStrengthTree>(E::StrengthTree, K::Buff, true, {S::Forest, S::River}, L::MAPEVENTS_StrengthTree_h),
        Row<MapEventDefenceTree>(E::DefenceTree, K::Buff, true, {S::Forest, S::River}, L::MAPEVENTS_DefenceTree_h),
        Row<MapEventFrostyPaw>(E::FrostyPaw, K::Hurricane, false, {S::Snow, S::SnowAfterCataclysm}, L::MAPEVENTS_FrostyPaw_h),
        Row<MapEventPet>(E::Pet, K::Research, true, {S::Desert}, L::MAPEVENTS_Pet_h),
        Row<MapEventHotPaw>(E::HotPaw, K::Hurricane, false, {S::Desert}, L::MAPEVENTS_HotPaw_h),
        Row<MapEventRushOfSteps>(E::RushOfSteps, K::Buff, true, {S::River}, L::MAPEVENTS_RushOfSteps_h),
        Row<MapEventStumpAmbushScript>(E::Stump, K::Enemy, true, {S::River}, L::MAPEVENTS_Stump_h, L::MAPEVENTS_Stump_d),
        Row<MapEventSnowSpiderScript>(E::SnowSpider, K::Enemy, true, {S::River}, L::MAPEVENTS_SnowSpider_h,
                                      L::MAPEVENTS_SnowSpider_d),
        Row<MapEventSlugAmbushScript>(E::Slug, K::Enemy, true, {S::River}, L::MAPEVENTS_Slug_h, L::MAPEVENTS_Slug_d),
        Row<MapEventMaceeScript>(E::FindMace, K::Treasure, true, {S::River}, L::MAPEVENTS_FindMace_h, L::MAPEVENTS_FindMace_d),
        Row<MapEventScrollScript>(E::FindScroll, K::Treasure, true, {S::River}, L::MAPEVENTS_FindScroll_h,
                                  L::MAPEVENTS_FindScroll_d),
        Row<MapEventSunStoneScript>(E::FindSunStone, K::Treasure, true, {S::River}, L::MAPEVENTS_FindSunStone_h,
                                    L::MAPEVENTS_FindSunStone_d),
        Row<MapEventQuartzAxeScript>(E::FindQuartzAxe, K::Treasure, true, {S::River}, L::MAPEVENTS_FindQuartzAxe_h,
                                     L::MAPEVENTS_FindQuartzAxe_d),
        Row<MapEventArmorScript>(E::FindArmor, K::Treasure, true, {S::River}, L::MAPEVENTS_FindArmor_h, L::MAPEVENTS_FindArmor_d),
        Row<MapEventPearlScript>(E::FindPearl, K::Treasure, true, {S::River}, L::MAPEVENTS_FindPearl_h, L::MAPEVENTS_FindPearl_d),
    };
}

// The pointer leads into the table and stays the dictionary's own; callers must not delete it. A
// type without a row gives nullptr, which the two questions below turn into false.
MapEvent* MapEventsDictionary::GetMapEvent(MapEventTypes type) {
    for (MapEvent& e : dictionary)
        if (e.eventType == type) return &e;
    return nullptr;
}

// Asks the script alone. Neither the row's surfaces nor the level's rules are looked at, so a true
// answer does not cover them.
bool MapEventsDictionary::IsAv(Sector& sector, ITroll& troll, MapEventTypes type) {
    MapEvent* e = GetMapEvent(type);
    return e && e->IsAv(sector, troll);
}

// Reads the row's list and nothing else; the event's script may still refuse at that moment.
bool MapEventsDictionary::IsAvSurface(SurfaceTypes surface, MapEventTypes type) {
    MapEvent* e = GetMapEvent(type);
    return e && e->IsAv(surface);
}

// A row must pass three tests: its surfaces, the level's rules and its script. The script is asked
// last, because some scripts search whole rings of sectors and the first two tests spare that
// work. On Snow the first test leaves Map, Treasure, SnowSpidersAmbush and FrostyPaw; a full bag
// then drops Treasure, and a map at its enemy limit drops SnowSpidersAmbush.
std::vector<MapEventTypes> MapEventsDictionary::GetAvMapEvents(SurfaceTypes surface, const ILevelRules* level, Sector& sector,
                                                                ITroll& troll) {
    std::vector<MapEventTypes> out;
    // Without a level there are no rules to ask, and the answer is an empty list rather than every
    // event.
    if (!level) return out;
    for (MapEvent& e : dictionary)
        if (e.IsAv(surface) && level->IsAvEvent(e.eventType) && e.IsAv(sector, troll)) out.push_back(e.eventType);
    return out;
}
