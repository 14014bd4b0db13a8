#pragma once
// The look of the book effect: loose pages circling a glow that swells and fades. It only moves
// its own children; nothing waits on it.
#include <vector>

#include "engine/object.h"
#include "engine/ui.h"

class TQBookSwirl : public eng::Component {
public:
    std::vector<eng::GameObject*> pages;
    eng::GameObject* glow = nullptr;
    float turnSpeed = 140;  // degrees per second
    float radius = 230;

    void OnEnable() override { time_ = 0; }
    void Update(float dt) override;

private:
    float time_ = 0;
};
