#pragma once
// The view that draws one sector. Until the map screen and its sector views are built it draws
// nothing: the map's model runs without views and calls one only when it is attached.
#include <functional>

#include "engine/handle.h"
#include "engine/object.h"

class Sector;

class SectorView : public eng::Component {
public:
    // Binds the view to its sector and draws it.
    void SetSector(Sector* s);
    void UpdateView() {}
    void SetupTrap() {}
    void CatchInTrap() {}
    // The pick-up of the sector's find; `AfterCollect` runs when it has played.
    void PlayCollect(std::function<void()> AfterCollect);

    eng::Handle<Sector> sector;
};
