#pragma once
// The part of a sector view that borrows a panel of action buttons from the pool while the
// selected Vorlin's actions are shown there.
#include "engine/handle.h"
#include "engine/object.h"
#include "units/kinds/ActionTypes.h"

class ITroll;
class Sector;
class SectorActionsPrefab;

class SectorActionsView : public eng::Component {
public:
    eng::Handle<SectorActionsPrefab> actionsPrefab;
    bool isNeedToFreePrefab = true;
    Sector* sector = nullptr;

    void Initialize();
    void Setup(Sector* s);
    void ShowActions(ITroll* troll);
    void ShowActions(ITroll* troll, ActionTypes actionType);
    void InitializePrefab();
    void CloseActions();
    void FreePrefab();
};
