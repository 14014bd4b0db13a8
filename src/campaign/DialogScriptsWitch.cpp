// The last levels, 30 to 33: the dead witch rises out of storms, the evil wizard is sent away with
// his bad weather, and the Vorlins go home. Every change is made to the model at once; only the
// witch's walk and the map's glide play on afterwards.
#include "campaign/CampaignWorld.h"
#include "campaign/DialogPlacement.h"
#include "campaign/DialogScripts.h"
#include "enemies/Enemy.h"
#include "enemies/EnemiesWalkersManager.h"
#include "frame/base/IHud.h"
#include "map/IWalkPlace.h"
#include "map/MapManager.h"
#include "map/Sector.h"
#include "map/SectorsStructure.h"
#include "map/WeatherManager.h"
#include "units/WalkersManager.h"
#include "units/actions/ActionWorld.h"

using DialogPlacement::Neighbours;

namespace {

using CampaignWorld::Map;
using CampaignWorld::Walkers;

// A free outer sector with nothing next to it, the village included; null when there is none.
Sector* DrawStormSector() {
    return DialogPlacement::GetFreeSector(DialogPlacement::OnRings({5, 6}), Neighbours::VillageOrAnyWalker);
}

// The storm rises on the sector, uncovered; a map event waiting there is gone with it.
void ShowStorm(Sector& s) {
    s.walkPlace->ClearFog();
    if (s.resource.IsMapEvent()) s.resource.ClearEvent();
    s.storm.CreateStorm();
    s.UpdateView();
}

// A storm drawn and raised, kept in `s`; null when no sector could be drawn.
Sector* RaiseStorm(eng::Handle<Sector>& s) {
    Sector* storm = DrawStormSector();
    s = storm;
    if (storm) ShowStorm(*storm);
    return storm;
}

// The dead witch stands on the storm and steps out to the first free sector within `rings`,
// uncovering it, and the map follows her; with none free she stays in the storm. Headless her
// walk ends at once.
void WitchStepsOut(Sector& storm, int rings) {
    WalkersManager* walkers = Walkers();
    SectorsStructure* map = Map();
    if (!walkers || !map) return;
    Enemy* witch = walkers->CreateEnemy(&storm, EnemyKinds::WinterellaDead);
    if (!witch) return;
    Sector* target = nullptr;
    for (Sector* n : map->GetNeighbours(storm, rings))
        if (DialogPlacement::IsFree(*n)) {
            target = n;
            break;
        }
    if (!target) return;
    DialogPlacement::Uncover(*target, false);
    witch->walker.PlaceAtSectorTransform(&storm);
    witch->walker.SetSector(target);
    witch->PlayGoToSector(true, false);
    ActionWorld::CenterMap(*target);
}

// The first storm in map order whose walk place is empty: a witch never takes a taken slot.
Sector* GetSectorWithStorm() {
    SectorsStructure* map = Map();
    if (!map) return nullptr;
    for (Sector* s : map->GetAllSectors())
        if (s->storm.isStorm && !s->walkPlace->walker) return s;
    return nullptr;
}

}  // namespace

void MSL30ShowWinterella::Do() {
    HudLink::OpenMapScreen();
    if (Sector* storm = RaiseStorm(s)) WitchStepsOut(*storm, 1);
}

void MSL31ShowWinterella::Do() {
    HudLink::OpenMapScreen();
    if (Sector* storm = GetSectorWithStorm()) WitchStepsOut(*storm, 2);
}

void MSL33DestroyWizard::Do() {
    // Sent away, not beaten: no fight, no death and no report of a destroyed enemy.
    WalkersManager* walkers = Walkers();
    if (Sector* at = DialogPlacement::GetSectorWithWalker(WalkerTypes::EvilWizard); at && walkers)
        if (Enemy* wizard = at->walkPlace->GetEnemy(); wizard && walkers->GetEnemyManager())
            walkers->GetEnemyManager()->DestroyEnemy(wizard);
    if (WeatherManager::Instance) WeatherManager::Instance->weather.Setup(WeatherTypes::Sun);
}

void MSL33ShowWinterella::Do() {
    HudLink::OpenMapScreen();
    Sector* storm = RaiseStorm(s);
    if (!storm) return;
    // A witch already on the map, alive or dead, walks as the witch's walker type.
    if (Sector* witch = DialogPlacement::GetSectorWithWalker(WalkerTypes::Winterella))
        DialogPlacement::Uncover(*witch, true);
    else
        WitchStepsOut(*storm, 1);
    // The second storm is drawn on the map as it now stands, so never next to her.
    RaiseStorm(s);
}

void MSL33ShowVillage::Do() { HudLink::OpenVillageScreen(); }
