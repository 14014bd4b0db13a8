/*
 * Remembers the sector it draws and lends itself to a sector as a handle; the collect callback
 * runs before PlayCollect returns.
 */
#include "map/SectorView.h"

#include "map/Sector.h"

void SectorView::SetSector(Sector* s) {
    sector = s;
    UpdateView();
}

void SectorView::PlayCollect(std::function<void()> AfterCollect) {
    // Nothing to animate yet.
    if (AfterCollect) AfterCollect();
}

void SectorView::AttachTo(Sector* s) {
    if (s) s->SetView(eng::Handle<ISectorView>(this, *this));
}
