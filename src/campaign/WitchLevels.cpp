// What levels 20 to 27 share: the grown village (the princess's house from level 26 on), the
// find tables of the witch's chapter and of the wizard's, and their map events.
#include "campaign/LateLevelSteps.h"
#include "campaign/LevelSetupSteps.h"
#include "campaign/LevelSetups.h"

namespace {

// Find tables are keyed by plain integers, so the enum value is cast once here.
constexpr int Row(FindKinds kind) { return static_cast<int>(kind); }

using E = MapEventTypes;

std::vector<MapEventTypes> WitchEvents() {
    return {E::EnemyTrail,       E::FogWitch,        E::BeeAmbush,    E::SpidersAmbush, E::Hurricane, E::Map,
            E::Trap,             E::Treasure,        E::SnowSpidersAmbush, E::ScorpionsAmbush, E::Pet,
            E::StrengthTree,     E::DefenceTree,     E::HealthBerry,  E::FrostyPaw,     E::HotPaw,    E::RushOfSteps};
}

// Derived from the witch's list, so an event added there reaches the wizard's levels too unless it
// is skipped here. Bees and spiders drop out, leaving 15 of the 17 events; with `slug` there are
// 16, the extra one placed right after the snow spiders.
std::vector<MapEventTypes> WizardEvents(bool slug) {
    std::vector<MapEventTypes> out;
    for (MapEventTypes e : WitchEvents()) {
        if (e == E::BeeAmbush || e == E::SpidersAmbush) continue;
        out.push_back(e);
        if (slug && e == E::SnowSpidersAmbush) out.push_back(E::Slug);
    }
    return out;
}

}  // namespace

void WitchLevelSetup::SetupVillageBuildings() {
    // `num` is 0-based, so 25 means level 26. The same flag picks the buildings and the at-home
    // markers, which keeps the princess's marker from being switched on without her house.
    const bool princess = num >= 25;
    LevelSetupSteps::SwitchBuildings(LevelSetupSteps::EveryBuilding(princess));
    if (princess)
        LevelSetupSteps::SwitchAtHomeMarkers({BuildingTypes::BARRACKS, BuildingTypes::FINDERS, BuildingTypes::SCOUTS,
                                              BuildingTypes::PRINCESS},
                                             true);
    else
        LevelSetupSteps::SwitchAtHomeMarkers({BuildingTypes::BARRACKS, BuildingTypes::FINDERS, BuildingTypes::SCOUTS}, true);
}

void WitchLevelSetup::SetupMapFinds() {
    const bool wizard = num >= 24;
    // Both tables give the same four finds the value 5; only the order of the rows differs, with
    // sapphire and stone trading places.
    const FindTable mountains =
        wizard ? FindTable{{Row(FindKinds::Sapphire), 5}, {Row(FindKinds::IronOre), 5}, {Row(FindKinds::GoldenOre), 5}, {Row(FindKinds::Stone), 5}}
               : FindTable{{Row(FindKinds::Stone), 5}, {Row(FindKinds::IronOre), 5}, {Row(FindKinds::GoldenOre), 5}, {Row(FindKinds::Sapphire), 5}};
    FindTable desert = {{Row(FindKinds::Quartz), 4}, {Row(FindKinds::Sand), 5}};
    // Quartz and sand are 6 and 2 on levels 22 and 23, 5 and 5 from level 25 on, and 4 and 5 on
    // the remaining levels 20, 21 and 24. The two conditions never overlap.
    if (num == 21 || num == 22) desert = {{Row(FindKinds::Quartz), 6}, {Row(FindKinds::Sand), 2}};
    if (wizard) desert = {{Row(FindKinds::Quartz), 5}, {Row(FindKinds::Sand), 5}};
    const FindTable snow = {{Row(FindKinds::Ice), 4}, {Row(FindKinds::IceBerry), 4}};
    // Only level 20 (`num` 19) differs from plain snow, with 3 for the ice berry instead of 4.
    const FindTable cataclysm = num == 19 ? FindTable{{Row(FindKinds::Ice), 4}, {Row(FindKinds::IceBerry), 3}} : snow;
    resources = LevelSetupSteps::MakeFindTables({
        {SurfaceTypes::Field,
         {{Row(FindKinds::SeaBuckthorn), 5}, {Row(FindKinds::Grass), 5}, {Row(FindKinds::Cowberry), 5}, {Row(FindKinds::Flower), 5}}},
        {SurfaceTypes::Forest,
         {{Row(FindKinds::Acorn), 5}, {Row(FindKinds::Wood), 5}, {Row(FindKinds::Blueberry), 5}, {Row(FindKinds::Root), 5}}},
        {SurfaceTypes::Mountains, mountains},
        {SurfaceTypes::River, {{Row(FindKinds::Water), 5}, {Row(FindKinds::Fish), 4}}},
        {SurfaceTypes::Desert, desert},
        {SurfaceTypes::Snow, snow},
        {SurfaceTypes::SnowAfterCataclysm, cataclysm},
    });
    // Must follow the assignment above, since it hands out finds from the tables just built.
    LevelSetupSteps::HandOutFinds(resources);
}

void WitchLevelSetup::SetupMapEvents() {
    // The split matches `wizard` in SetupMapFinds: level 24 (`num` 23) is the last with the
    // witch's events, and level 27 alone adds the slug. Move both limits together.
    if (num <= 23) avMapEvents = WitchEvents();
    else avMapEvents = WizardEvents(num == 26);
}
