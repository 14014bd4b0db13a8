/*
 * Creates a scene object under the given parent and attaches this component to it.
 */
#include "map/SectorActionsPrefab.h"

void SectorActionsPrefab::Initialize() {}

eng::GameObject* SectorActionsPrefab::MakeTemplate(eng::Scene& scene, eng::GameObject* parent) {
    eng::GameObject* view = scene.CreateObject("SectorActions", parent);
    view->AddComponent<SectorActionsPrefab>();
    return view;
}
