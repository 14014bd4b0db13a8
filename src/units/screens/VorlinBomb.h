#pragma once
// The quartz bomb's throw: shown at the thrower turned towards the target neighbour, its blast
// sound and the camera's shake, then it hides and lets the throw's own continuation apply the
// damage. Throws that overlap each keep their continuation, run exactly once.
#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/object.h"

class Sector;

class VorlinBomb : public eng::Component {
public:
    // Seconds from the throw to the blast sound, and to the end of the effect.
    float timeTillBoom = 0.55f;
    float time = 0.9f;
    // The effect's turn for each direction to the target (NE, E, SE, SW, W, NW): about the
    // vertical axis, then in the map plane, in degrees.
    static constexpr std::array<std::array<float, 2>, 6> directions = {{{0, 60}, {0, 0}, {0, -60}, {-180, -60}, {180, 0}, {-180, 60}}};
    // The picture that flies (a child of this object).
    eng::GameObject* effect = nullptr;

    void Play(eng::GameObject* transformFrom, Sector& sFrom, Sector& sTo, std::function<void()> After);
    // The row of `sTo` among `sFrom`'s neighbour cells; 0 when it is none of them.
    static int DirectionIndex(const Sector& sFrom, const Sector& sTo);
    // Throws in the air.
    size_t Pending() const { return pending_.size(); }
    void OnDisable() override;

private:
    eng::Routine End(uint64_t id);
    eng::Routine Boom();
    void Finish(uint64_t id);
    std::vector<std::pair<uint64_t, std::function<void()>>> pending_;
    uint64_t next_ = 0;
};
