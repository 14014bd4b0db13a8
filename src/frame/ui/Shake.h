#pragma once
// Shakes its object along a path of offsets from where it stood, then puts it back exactly there.
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "frame/base/fPoint.h"

class Shake : public eng::Component {
public:
    // Units per second (set by the scene; this default only keeps an unset shake moving).
    float speed = 10;
    // Offsets from the start position, visited in order.
    std::vector<fPoint> path;

    eng::Vec3 startPosition{};
    eng::Vec3 target{};
    size_t targetNumber = 0;
    bool isMove = false;

    void Setup(std::vector<fPoint> offsets);
    // Runs the path once from the current position.
    void DoShake();

    void Update(float dt) override;

private:
    eng::Vec3 Offset(size_t i) const { return startPosition + eng::Vec3{path[i].x, path[i].y, 0}; }
};
