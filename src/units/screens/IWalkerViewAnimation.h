#pragma once
// The base of every figure animation on the map, the Vorlins' and the enemies': a per-frame
// movement that is enabled only while it plays and ends itself when it reaches its goal.
#include "engine/math.h"
#include "engine/object.h"

class IWalkerViewAnimation : public eng::Component {
public:
    // The animation is running.
    bool isMove = false;

    virtual void Initialize() {}
    virtual void Play() {}
    // Ends it where it stands, without its end effect.
    virtual void Break() { Switch(false); }
    // Ends it at once with its end effect.
    virtual void Stop() { Switch(false); }

    // The way to face when walking from `from` to the centre (0, 0, 0) of the place: -1 to the left.
    static int GetLookDir(eng::Vec3 from) { return from.x > 0 ? -1 : 1; }
    static int GetLookDir(eng::Vec3 from, eng::Vec3 to) { return from.x > to.x ? -1 : 1; }
    void Switch(bool on) {
        if (!on) isMove = false;
        SetEnabled(on);
    }
};
