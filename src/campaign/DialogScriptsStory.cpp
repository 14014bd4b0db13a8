// The commands of levels 20 to 29 that put creatures and dens on the map, show them, bring the
// princess home and start the evil wizard's weather and wish. Each does nothing when the map or
// its candidates are missing.
#include "campaign/CampaignWorld.h"
#include "campaign/DialogPlacement.h"
#include "campaign/DialogScripts.h"
#include "campaign/LevelEnemyGenerator.h"
#include "frame/base/IHud.h"
#include "map/IWalkPlace.h"
#include "map/MapManager.h"
#include "map/Sector.h"
#include "map/WeatherManager.h"
#include "map/WorldManager.h"
#include "units/WalkersManager.h"

using DialogPlacement::Neighbours;

namespace {

using CampaignWorld::Walkers;

// The map opens; a creature of `kind` lands by the placement rule, uncovered, and the map
// centres on it.
void ShowCreature(std::vector<int> rings, Neighbours test, EnemyKinds kind, bool clearMarks) {
    HudLink::OpenMapScreen();
    Sector* s = DialogPlacement::GetFreeSector(DialogPlacement::OnRings(std::move(rings)), test);
    WalkersManager* walkers = Walkers();
    if (!s || !walkers) return;
    if (clearMarks) {
        s->walkPlace->ClearPoison();
        s->walkPlace->ClearWeb();
    }
    walkers->CreateEnemy(s, kind);
    DialogPlacement::Uncover(*s, true);
}

// The map opens and centres on the first walker of the type, uncovered.
void ShowWalker(WalkerTypes type) {
    HudLink::OpenMapScreen();
    if (Sector* s = DialogPlacement::GetSectorWithWalker(type)) DialogPlacement::Uncover(*s, true);
}

bool NotSnowFire(const Sector& s) { return s.surface.surfaceType != SurfaceTypes::SnowFire; }

}  // namespace

void MSL20ShowSlug::Do() { ShowCreature({2, 3}, Neighbours::VillageOrVorlin, EnemyKinds::Slug, false); }
void MSL20ShowSpider::Do() { ShowCreature({2, 3}, Neighbours::VillageOrVorlin, EnemyKinds::SnowSpiderLittle, false); }
void MSL21ShowFemale::Do() { ShowCreature({6}, Neighbours::AnyWalker, EnemyKinds::PeasantFemale, true); }
void MSL21ShowMale::Do() { ShowCreature({6}, Neighbours::AnyWalker, EnemyKinds::PeasantMale, true); }
void MSL22ShowWinterella::Do() { ShowWalker(WalkerTypes::Winterella); }

void MessageScriptL25ShowVillage::Do() { HudLink::OpenVillageScreen(); }

void MessageScriptL25ShowPrincess::Do() {
    if (!WorldManager::Instance) return;
    Village& village = WorldManager::Instance->village;
    village.SwitchBuilding(BuildingTypes::PRINCESS, true);
    village.GetBuilding(BuildingTypes::PRINCESS).SwitchTrollAtHomeMarker(true);
}

void MessageScriptL26PlaceWizard::Do() {
    auto preferred = [rings = DialogPlacement::OnRings({4, 5, 6})](const Sector& s) { return rings(s) && NotSnowFire(s); };
    Sector* s = DialogPlacement::GetFreeSector(preferred, Neighbours::Vorlin);
    WalkersManager* walkers = Walkers();
    if (!s || !walkers) return;
    walkers->CreateEnemy(s, EnemyKinds::WizardEvil);
    DialogPlacement::Uncover(*s, false);
}

void MessageScriptL27ShowMap::Do() { ShowWalker(WalkerTypes::EvilWizard); }

// The wizard brings his storm, then names the sweet he wants for better weather.
void MessageScriptL27MakeWeather::Do() {
    if (WeatherManager::Instance) WeatherManager::Instance->weather.Setup(WeatherTypes::Storm);
}

void MessageScriptL27MakeWish::Do() {
    if (!WeatherManager::Instance) return;
    WishWeatherProcessor& wishes = WeatherManager::Instance->wishes;
    wishes.Setup(FindKinds::Candy);
    wishes.InitWizard();
    wishes.UpdateView();
}

namespace {

// A stump den guarding `find` on a free outer sector; left in its fog to be found.
void CreateStumpDen(FindKinds find) {
    auto preferred = [](const Sector& s) {
        return (s.position.radius == 5 || s.position.radius == 6) && NotSnowFire(s);
    };
    std::vector<Sector*> candidates;
    for (Sector* s : DialogPlacement::GetFreeSectors([](const Sector&) { return true; }))
        if (preferred(*s)) candidates.push_back(s);
    Sector* s = LevelEnemyGenerator::GetRandomSector(candidates);
    WalkersManager* walkers = Walkers();
    if (!s || !walkers) return;
    walkers->CreateDen(s, EnemyKinds::Stump);
    s->resource.SetFindKind(find);
    s->UpdateView();
}

}  // namespace

void MessageScriptL29CreateStumps::Do() {
    CreateStumpDen(FindKinds::TreeSeed);
    CreateStumpDen(FindKinds::Crossbow);
}
