#pragma once
// The panel of action buttons on a sector. The map's action pool makes these and lends them out.
#include "engine/object.h"
#include "engine/scene.h"

class SectorActionsPrefab : public eng::Component {
public:
    // Builds the panel's parts; run once, when the pool makes the view.
    void Initialize();

    // The object template the pool makes its panels from.
    static eng::GameObject* MakeTemplate(eng::Scene& scene, eng::GameObject* parent);
};
