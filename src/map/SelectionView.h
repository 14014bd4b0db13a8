#pragma once
// The selection mark of a sector. The map's selection pool makes these and lends them out.
#include "engine/object.h"
#include "engine/scene.h"

class SelectionView : public eng::Component {
public:
    // Builds the mark's parts; run once, when the pool makes the view.
    void Initialize();

    // The object template the pool makes its marks from.
    static eng::GameObject* MakeTemplate(eng::Scene& scene, eng::GameObject* parent);
};
