#pragma once
// The part of a sector view that borrows a selection mark from the pool while it is shown.
#include "engine/handle.h"
#include "engine/object.h"
#include "map/screens/SelectionView.h"

class SectorSelectionView : public eng::Component {
public:
    eng::Handle<SelectionView> view;

    void Initialize() {}
    void Show(SectorViewSelectionTypes type);
    void Hide();
    void SwitchOff();
};
