#pragma once
// What a sector asks of the view that draws it. The sector holds it through a handle, so a
// sector whose view is gone (or was never built) goes on without it.
#include <functional>

#include "engine/math.h"

class Sector;

class ISectorView {
public:
    virtual ~ISectorView() = default;
    // Binds the view to its sector and draws it.
    virtual void SetSector(Sector* s) = 0;
    virtual void UpdateView() = 0;
    virtual void SetupTrap() = 0;
    virtual void CatchInTrap() = 0;
    // The pick-up of the sector's find; `AfterCollect` runs when it has played.
    virtual void PlayCollect(std::function<void()> AfterCollect) = 0;
    // Where the sector stands on the map, in its parent's space.
    virtual eng::Vec3 MapPosition() const = 0;
    // The fog shown as the walk place now stands, without its clouds' animation.
    virtual void UpdateFogInMoment() {}
    // The end of a surface change: the view plays it and runs `change` once, at the moment the
    // ground is swapped, whatever becomes of the animation. False when it has nothing to play:
    // the change then runs at once.
    virtual bool PlayChangeSector(std::function<void()> /*change*/) { return false; }
    // A blast over a sector whose model is about to change at once: the effect from the template
    // at `effect` plays over the view, which keeps its old picture for `changeAfter` seconds and
    // is then redrawn. False when it has nothing to play.
    virtual bool PlayBlast(const char* /*effect*/, float /*changeAfter*/) { return false; }
};
