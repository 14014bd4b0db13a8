#pragma once
// The view that draws one sector. Until the map screen and its sector views are built it draws
// nothing: the map's model runs without views and calls one only when it is attached.
#include <functional>

#include "engine/handle.h"
#include "engine/object.h"
#include "map/ISectorView.h"

class Sector;

class SectorView : public eng::Component, public ISectorView {
public:
    void SetSector(Sector* s) override;
    void UpdateView() override {}
    void SetupTrap() override {}
    void CatchInTrap() override {}
    void PlayCollect(std::function<void()> AfterCollect) override;
    eng::Vec3 MapPosition() const override { return gameObject()->localPosition(); }
    // Attaches this view to `s` (or detaches it, with null).
    void AttachTo(Sector* s);

    eng::Handle<Sector> sector;
};
