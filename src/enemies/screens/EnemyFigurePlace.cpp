/*
 * Finds where figures stand by way of the sector's view. PlaceOf asks the view for the walker's
 * place, PutUnder moves a figure there and IsOnMap checks the result from the figure's side. A
 * view marked isDestr offers no place and does not count as the map, though its position can still
 * be read.
 */
#include "enemies/screens/EnemyFigurePlace.h"

#include "map/Sector.h"
#include "map/screens/SectorView.h"
#include "map/screens/SectorsView.h"

namespace {
SectorView* ViewOf(const Sector* sector) { return sector ? SectorsView::ViewOf(*sector) : nullptr; }
}  // namespace

eng::GameObject* EnemyFigurePlace::PlaceOf(const Sector* sector, const IMapWalker& walker) {
    SectorView* v = ViewOf(sector);
    return v && !v->isDestr ? v->GetParentPlaceForWalker(walker) : nullptr;
}

bool EnemyFigurePlace::PutUnder(eng::GameObject& figure, const Sector* sector, const IMapWalker& walker, bool keepWorld) {
    eng::GameObject* place = PlaceOf(sector, walker);
    if (!place) return false;
    // With `keepWorld`, a figure already under its place is left exactly where it is; without it,
    // it is centred again.
    if (figure.parent() != place) figure.SetParent(place, keepWorld);
    if (!keepWorld) figure.SetLocalPosition({0, 0, 0});
    return true;
}

bool EnemyFigurePlace::IsOnMap(const eng::GameObject& figure) {
    // The nearest sector view above the figure decides; the climb does not go on past one marked
    // isDestr.
    for (const eng::GameObject* p = figure.parent(); p; p = p->parent())
        if (const SectorView* v = p->GetComponent<SectorView>()) return !v->isDestr;
    return false;
}

eng::Vec3 EnemyFigurePlace::MapPositionOf(const Sector* sector) {
    SectorView* v = ViewOf(sector);
    return v ? v->GetLocalPosition() : eng::Vec3{};
}

eng::Vec3 EnemyFigurePlace::WorldPositionOf(const Sector* sector) {
    SectorView* v = ViewOf(sector);
    return v ? v->gameObject()->position() : eng::Vec3{};
}

eng::Vec3 EnemyFigurePlace::PlaceWorldPosition(const Sector* sector, const IMapWalker& walker) {
    eng::GameObject* place = PlaceOf(sector, walker);
    return place ? place->position() : WorldPositionOf(sector);
}
