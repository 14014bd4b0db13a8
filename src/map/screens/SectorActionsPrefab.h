#pragma once
// The panel of action buttons on a sector: one button per action of the sector's actions, laid
// out in the middle of the hex. The map's action pool makes these and lends them out; a closed
// panel waits `animTimer` seconds (for a pressed button's wobble) before it is released.
#include <functional>
#include <vector>

#include "engine/object.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "units/kinds/ActionTypes.h"

class ActionView;
class ITroll;
class Sector;
class SectorActions;

class SectorActionsPrefab : public eng::Component {
public:
    std::vector<ActionView*> actions;
    SectorActions* model = nullptr;
    float animTimer = 0.6f;
    bool isClosing = false;
    std::function<void()> AfterHide;
    Sector* sector = nullptr;

    // Builds the panel's parts; run once, when the pool makes the view.
    void Initialize();
    void Setup(Sector* s);
    void ShowActions(ITroll* troll);
    void ShowActions(ITroll* troll, ActionTypes actionType);
    void CloseActions(std::function<void()> after);
    void CheckAfterHide();
    // The buttons shown now, in panel order.
    std::vector<ActionView*> ShownButtons() const;

    // The object template the pool makes its panels from.
    static eng::GameObject* MakeTemplate(eng::Scene& scene, eng::GameObject* parent);

private:
    void Arrange();
    eng::Routine WaitAndRelease();
};
