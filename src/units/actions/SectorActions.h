#pragma once
// The actions of one sector's panel: one object of every action class, bound together to the
// sector. The panel's buttons each drive one of them; headless, the panel drives them all.
#include <functional>
#include <vector>

#include "engine/object.h"
#include "units/kinds/ActionTypes.h"

class IAction;
class ITroll;
class Sector;

class SectorActions : public eng::Component {
public:
    // Makes one action of each class on this object, in the order of the class table.
    void Initialize();
    void Setup(Sector* sector);
    // Kind, Vorlin and state of every action, for the Vorlin.
    void ShowActions(ITroll* troll);
    // The same for the actions of one kind only (the bow on the second ring).
    void ShowActions(ITroll* troll, ActionTypes actionType);

    template <class T>
    T* Get() const {
        for (IAction* a : actions)
            if (auto* t = dynamic_cast<T*>(a)) return t;
        return nullptr;
    }

    std::vector<IAction*> actions;

    // Shows a Vorlin's actions around it: on its sector and its neighbours, and for a Scout with a
    // long-range weapon the bow alone on the second ring's other sectors. `panelFor` gives the
    // panel of a sector (none to skip it). Nothing for a dead or unplaced Vorlin. Returns the
    // panels shown, own sector first.
    static std::vector<SectorActions*> ShowAround(ITroll& troll,
                                                  const std::function<SectorActions*(Sector&)>& panelFor);
};
