/*
 * Makes the template as a scene object under the given parent and adds this component.
 */
#include "map/SelectionView.h"

void SelectionView::Initialize() {}

eng::GameObject* SelectionView::MakeTemplate(eng::Scene& scene, eng::GameObject* parent) {
    eng::GameObject* view = scene.CreateObject("SelectionView", parent);
    view->AddComponent<SelectionView>();
    return view;
}
