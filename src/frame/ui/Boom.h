#pragma once
// A one-shot explosion: a bang, the flash, and the effect removes itself after `time` seconds.
// It leaves the view that exploded at once, so it plays on when that view is destroyed.
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/routine.h"

inline constexpr const char* kBoomTemplate = "Effects/Boom";
inline constexpr const char* kBoomSummerTemplate = "Effects/BoomSummer";
inline constexpr const char* kBoomGrenadeTemplate = "Effects/BoomGrenade";

class Boom : public eng::Component {
public:
    // The visible explosion, inactive until Play.
    eng::Handle<eng::GameObject> boom;
    float time = 1.2f;

    void Initialize() {}
    void Play();

    // Makes the effect from `path` under `parent` at (0, 0, -20), in front of the map, and plays it.
    static Boom* PlayAt(const char* path, eng::GameObject* parent);

private:
    eng::Routine Live();
};

// Takes an effect off the view it was put under, keeping its place in the world.
void DetachEffect(eng::Component& effect);
