// The witch's winter, levels 21 to 24: plain land around the village turns to snow, some of it
// with her creatures; at level 22 she falls in her own blast; at level 24 every plain sector
// freezes.
#include "campaign/DialogPlacement.h"
#include "campaign/DialogScripts.h"
#include "campaign/SectorTransforms.h"
#include "enemies/Enemy.h"
#include "frame/base/IHud.h"
#include "frame/services/SoundManager.h"
#include "map/IWalkPlace.h"
#include "map/MapManager.h"
#include "map/Sector.h"
#include "map/SectorsStructure.h"
#include "units/actions/ActionWorld.h"

namespace {

using S = SurfaceTypes;
using K = EnemyKinds;
using T = SectorTransforms::Transform;

constexpr S kSnow = S::SnowAfterCataclysm;
constexpr S kFire = S::SnowFire;

// `count` times the same transform.
void Repeat(std::vector<T>& list, int count, const T& t) { list.insert(list.end(), count, t); }

std::vector<T> FrozeList() {
    std::vector<T> l;
    l.push_back({S::Mountains, kSnow, false, K::None});
    l.push_back({S::Mountains, kSnow, false, K::SnowSpiderLittle});
    l.push_back({S::Mountains, kSnow, false, K::None});
    l.push_back({S::Mountains, kFire, false, K::None});
    Repeat(l, 2, {S::Mountains, kFire, true, K::None});
    l.push_back({S::Forest, kSnow, false, K::None});
    l.push_back({S::Forest, kSnow, false, K::SnowSpiderLittle});
    l.push_back({S::Forest, kSnow, false, K::None});
    Repeat(l, 3, {S::Forest, kFire, true, K::None});
    l.push_back({S::River, kSnow, false, K::None});
    l.push_back({S::River, kSnow, false, K::Slug});
    l.push_back({S::River, kSnow, false, K::None});
    Repeat(l, 3, {S::River, kFire, true, K::None});
    Repeat(l, 3, {S::Desert, kSnow, false, K::None});
    Repeat(l, 3, {S::Desert, kFire, true, K::None});
    Repeat(l, 6, {S::Field, kSnow, false, K::None});
    Repeat(l, 3, {S::Field, kFire, true, K::None});
    return l;
}

const std::vector<T>& SpawnList() {
    static const std::vector<T> list = {
        {S::Forest, kSnow, false, K::SnowSpiderLittle},
        {S::Mountains, kSnow, false, K::SnowSpiderLittle},
        {S::Field, kSnow, false, K::Slug},
        {S::Field, kSnow, false, K::Slug},
        {S::River, kSnow, false, K::Scorpion},
    };
    return list;
}

// The witch arrives in a blast that leaves burning snow under her. The model changes at once (a
// save during the blast keeps her); only the picture waits for the blast.
void WitchArrives(std::vector<int> rings, bool dropCrystalTorch) {
    HudLink::OpenMapScreen();
    Sector* s = DialogPlacement::GetFreeSector(DialogPlacement::OnRings(std::move(rings)),
                                               DialogPlacement::Neighbours::VillageOrVorlin);
    if (!s || !MapManager::Instance || !MapManager::Instance->walkersManager) return;
    // The blast brings its own bang; without a view to play it the bang is heard alone.
    ISectorView* view = s->view.get();
    if (!view || !view->PlayBlast(kBlastWitch, kBlastWitchChange)) PlaySound(Sounds::CraftBoom);
    IWalkPlace& place = *s->walkPlace;
    if (s->resource.IsMapEvent()) s->resource.ClearEvent();
    s->Setup(kFire);
    place.DelTorch();
    if (dropCrystalTorch) place.DelTorchCrystal();
    place.ClearPoison();
    place.ClearWeb();
    MapManager::Instance->walkersManager->CreateEnemy(s, K::Winterella);
    DialogPlacement::Uncover(*s, true);
}

bool IsPlain(S s) { return s == S::Desert || s == S::Field || s == S::Forest || s == S::Mountains || s == S::River; }

}  // namespace

void MSL21ShowWinterella::Do() { WitchArrives({3, 4}, false); }
void MSL23ShowWinterella::Do() { WitchArrives({5, 6}, true); }

void MSL21FrozeSectors::Do() {
    static const std::vector<T> list = FrozeList();
    SectorTransforms::Run(list, true);
}

void MSL22SpawnEnemies::Do() {
    SectorTransforms::Run(SpawnList(), false);
    Sector* s = DialogPlacement::GetSectorWithWalker(WalkerTypes::Winterella);
    Enemy* witch = s ? s->walkPlace->GetEnemy() : nullptr;
    if (!witch) return;
    witch->properties.Hurt(100);
    // Her death goes on through the enemies' own check: headless it completes at once.
    ActionWorld::CheckDeath(*witch);
}

void MSL24Freeze::Do() {
    HudLink::OpenMapScreen();
    if (!MapManager::Instance || !MapManager::Instance->sectorsStructure) return;
    std::vector<Sector*> plain;
    for (Sector* s : MapManager::Instance->sectorsStructure->GetAllSectors())
        if (IsPlain(s->surface.surfaceType)) plain.push_back(s);
    PlaySound(Sounds::CraftBoom);
    for (Sector* s : plain) {
        // Walkers, finds, poison and webs stay. A fogged sector changes silently, keeping its find
        // table and losing its torch; a visible one freezes in a blast that brings the snow's table.
        if (s->walkPlace->IsFog()) {
            s->walkPlace->DelTorch();
            s->surface.Setup(kSnow);
            s->UpdateView();
        } else {
            SectorTransforms::ShowBoom(*s);
            s->Setup(kSnow);
        }
    }
}
