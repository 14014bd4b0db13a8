#pragma once
// Tints every sprite, image and text below it: plain when active, the passive colour otherwise.
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/ui.h"

class ViewActiveColorController : public eng::Component {
public:
    // The whole colour of a passive view, alpha included (set by the scene).
    eng::Color colorPassive{0.5f, 0.5f, 0.5f, 1};

    bool isActive = true;

    // Collects every sprite, image and text below, inactive ones included.
    void Initialize();
    void Setup(bool active) { isActive = active; }
    void UpdateView();
    // Opaque white when active, else the passive colour.
    eng::Color GetColor() const { return isActive ? eng::Color::White() : colorPassive; }

private:
    std::vector<eng::Handle<eng::SpriteRenderer>> sprites_;
    std::vector<eng::Handle<eng::Image>> images_;
    std::vector<eng::Handle<eng::Label>> texts_;
};
