/*
 * Builds one view object per reachable sector of the current map, places the views on a hexagonal
 * grid, and passes refreshes and action panels on to them. Initialize clears old views and hands
 * the holder down through both builders; GenerateMap then has the views made and gathers handles
 * to them in sectorsList, which the later calls walk. Each sector's own view link is shared state:
 * it marks a sector as reached during building and leads from sector to view afterwards. Destroyed
 * views last until the end of the frame, so isDestr tells old from new.
 */
#include "map/screens/SectorsView.h"

#include <deque>

#include "frame/base/PrefabLoader.h"
#include "map/MapManager.h"
#include "map/screens/MapTemplates.h"
#include "map/Sector.h"
#include "map/kinds/SectorNeighbors.h"
#include "map/screens/SectorView.h"
#include "map/SectorsStructure.h"
#include "units/ITroll.h"
#include "units/TrollWalker.h"
#include "units/actions/SectorActions.h"

namespace {
// Gives null both when the prefab cannot be had and when it carries no SectorView, so callers test
// the result before using it.
SectorView* MakeView(const char* path) {
    eng::GameObject* made = PrefabLoader::GetPrefab(path);
    return made ? made->GetComponent<SectorView>() : nullptr;
}
}  // namespace

void SectorViewBuilder::Initialize(SectorsView* holder) {
    // The holder is kept even when the probe fails; r and R then keep their previous values, zero
    // at first, and neighbours would all land on their parent's place.
    sectors = holder;
    // The ground picture of the ordinary template sets the spacing of the grid.
    if (SectorView* probe = MakeView(kSectorViewTemplate)) {
        if (probe->bg) {
            r = probe->bg->GetWidth() / 2;
            R = probe->bg->GetHeight() / 2;
        }
        // The probe served only for measuring, and it goes before it gets a parent or a sector.
        eng::Destroy(probe->gameObject());
    }
}

SectorView* SectorViewBuilder::CreateVillageView() {
    SectorView* v = MakeView(kVillageViewTemplate);
    if (v) StartSetupSector(*v);
    return v;
}

SectorView* SectorViewBuilder::CreateSectorView() {
    SectorView* v = MakeView(kSectorViewTemplate);
    if (v) StartSetupSector(*v);
    return v;
}

SectorView* SectorViewBuilder::CreateSectorView(SectorView& parent, int direction) {
    SectorView* v = CreateSectorView();
    if (!v) return nullptr;
    LocateNeigbor(parent, *v, direction);
    // Only views made next to a parent take a number, added to the name they came with; the
    // village's view keeps its name.
    v->gameObject()->SetName(v->gameObject()->name() + std::to_string(num));
    ++num;
    return v;
}

// Parent first, position second: the position is local to the holder. A neighbour's view gets its
// final place afterwards from LocateNeigbor.
void SectorViewBuilder::StartSetupSector(SectorView& view) {
    view.Initialize();
    view.gameObject()->SetParent(sectors ? sectors->gameObject() : nullptr, false);
    view.gameObject()->SetLocalPosition({0, 0, -1});
}

// Directions run clockwise from the upper right. Rows lie three quarters of a picture's height
// apart and shift by half a width: with r = 50 and R = 60, direction 0 gives (50, 90) and
// direction 1 gives (100, 0).
eng::Vec3 SectorViewBuilder::NeighbourOffset(int direction) const {
    // The grid's y grows downwards on screen, the scene's upwards: north lies at a larger y.
    switch (direction) {
        case 0: return {r, 1.5f * R, 0};
        case 1: return {2 * r, 0, 0};
        case 2: return {r, -1.5f * R, 0};
        case 3: return {-r, -1.5f * R, 0};
        case 4: return {-2 * r, 0, 0};
        case 5: return {-r, 1.5f * R, 0};
        default: return {0, 0, 0};
    }
}

void SectorViewBuilder::LocateNeigbor(const SectorView& parent, SectorView& child, int direction) const {
    if (direction < 0 || direction >= SectorNeighbors::kDirections) {
        child.gameObject()->SetLocalPosition({0, 0, -1});
        return;
    }
    // Only x and y follow from the parent; the depth is set to -1 again, so it cannot drift from
    // view to view.
    eng::Vec3 p = parent.GetLocalPosition() + NeighbourOffset(direction);
    child.gameObject()->SetLocalPosition({p.x, p.y, -1});
}

void MapViewBuilder::Initialize(SectorsView* holder) {
    sectorsView = holder;
    if (!sectorBuilder) sectorBuilder = gameObject()->GetComponent<SectorViewBuilder>();
    if (sectorBuilder) sectorBuilder->Initialize(holder);
}

// Walks outward from the village with a queue. A sector is queued only once it has its view,
// because its neighbours are placed relative to that view.
void MapViewBuilder::CreateViews(SectorsView*) {
    sectors = MapManager::Instance ? MapManager::Instance->sectorsStructure : nullptr;
    if (!sectors || !sectorBuilder) return;
    Sector* village = sectors->GetCentralSector();
    if (!village) return;
    SectorView* villageView = sectorBuilder->CreateVillageView();
    if (!villageView) return;
    villageView->AttachTo(village);
    std::deque<Sector*> queue{village};
    while (!queue.empty()) {
        Sector* s = queue.front();
        queue.pop_front();
        auto* from = dynamic_cast<SectorView*>(s->view.get());
        const auto cells = SectorNeighbors::GetNeigborsCoords(s->position);
        for (int d = 0; d < SectorNeighbors::kDirections; ++d) {
            Sector* n = sectors->GetSector(cells[static_cast<size_t>(d)].x, cells[static_cast<size_t>(d)].y);
            // A view of the map being torn down in this frame still answers until the frame ends.
            auto* had = n ? dynamic_cast<SectorView*>(n->view.get()) : nullptr;
            // A live view means the sector was already reached, which stops the walk from going
            // round in circles. A view with isDestr set belongs to the map being removed and is
            // replaced.
            if (!n || (had && !had->isDestr) || !from) continue;
            SectorView* v = sectorBuilder->CreateSectorView(*from, d);
            if (!v) continue;
            v->AttachTo(n);
            queue.push_back(n);
        }
    }
}

void SectorsView::Initialize() {
    Clear();
    if (!builder) builder = gameObject()->GetComponent<MapViewBuilder>();
    if (builder) builder->Initialize(this);
}

void SectorsView::Clear() {
    for (auto& h : sectorsList)
        if (SectorView* v = h.get()) {
            // Marked before the destroy call, since CreateViews and GenerateMap may meet this view
            // again in the same frame and must pass over it.
            v->isDestr = true;
            eng::Destroy(v->gameObject());
        }
    sectorsList.clear();
}

// Appends to sectorsList without emptying it, so Initialize or Clear has to come before each run;
// otherwise views would be listed twice.
void SectorsView::GenerateMap() {
    if (builder) builder->CreateViews(this);
    // A sector's view holds no other: the walk goes no deeper than each view.
    eng::KindOf<SectorView> sectorView;
    gameObject()->Visit([&](eng::GameObject& o) {
        bool found = false;
        for (auto& c : o.components())
            if (SectorView* v = sectorView(*c)) {
                found = true;
                if (!v->isDestr) sectorsList.emplace_back(v);
            }
        return !found;
    });
}

void SectorsView::UpdateView() {
    for (auto& h : sectorsList)
        if (SectorView* v = h.get()) v->UpdateView();
}

void SectorsView::CloseActions() {
    for (auto& h : sectorsList)
        if (SectorView* v = h.get()) v->CloseActions();
}

// Null when the sector has no view or one of another kind; callers check for it.
SectorView* SectorsView::ViewOf(const Sector& sector) { return dynamic_cast<SectorView*>(sector.view.get()); }

void SectorsView::ShowActions(ITroll& troll) {
    Sector* own = troll.walker ? troll.walker->GetSector() : nullptr;
    // Leaves before CloseActions, so a call for a dead troll or one without a sector keeps the
    // open panels as they are.
    if (troll.parameters.IsDead() || !own) return;
    CloseActions();
    const SectorsStructure* map = MapManager::Instance ? MapManager::Instance->sectorsStructure : nullptr;
    if (!map) return;
    // The own sector and its neighbours get every button, the second ring the bow alone; the
    // panels' actions set their states and mark the targets as they go.
    const size_t nearCount = map->GetNeighbours(*own).size() + 1;
    size_t shown = 0;
    SectorActions::ShowAround(troll, [&](Sector& s) -> SectorActions* {
        SectorView* v = ViewOf(s);
        // Counts every sector offered, even one without a view, so the border between the rings
        // stays right. With six neighbours nearCount is 7: calls 0 to 6 get all buttons, the
        // eighth the bow alone. This relies on ShowAround offering the own sector and its
        // neighbours first.
        bool near = shown++ < nearCount;
        if (!v) return nullptr;
        if (near)
            v->ShowActions(troll);
        else
            v->ShowActions(troll, ActionTypes::Bow);
        // The panel's actions were refreshed by the view; nothing more to refresh.
        return nullptr;
    });
    // The own sector's mark is left out while its surface is changing.
    if (!own->changeSurfaceProcessor.isChanging)
        if (SectorView* v = ViewOf(*own)) v->ShowSelection(SectorViewSelectionTypes::Troll);
}
