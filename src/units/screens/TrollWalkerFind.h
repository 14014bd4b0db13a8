#pragma once
// The icon of a find flying from the figure to a tamed creature; it calls back when it lands, or
// at once when it cannot fly (the figure hidden).
#include <functional>

#include "engine/math.h"
#include "engine/object.h"

class TrollWalkerFind : public eng::Component {
public:
    // Units per second.
    float speedMove = 2;
    eng::Vec3 target{};
    bool isMove = false;
    std::function<void()> AfterAction;
    eng::Vec3 startPos{0, 0, -2};

    // World positions.
    void Move(eng::Vec3 start, eng::Vec3 finish, std::function<void()> after);
    void Update(float dt) override;
    void OnDisable() override;

private:
    void Land();
};
