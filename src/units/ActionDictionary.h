#pragma once
// The action table: one row per action kind (every `ActionTypes` value, `None` included), in the
// table's fixed order. Rows carry what the Vorlins' model reads: the granting finds, the minimum
// level, the perk and warning flags. Pictures, texts and sounds join the rows with the action
// buttons. The rows are built once and shared by every game.
#include <vector>

#include "engine/object.h"
#include "items/FindKinds.h"
#include "items/OrderedMap.h"
#include "units/ActionTypes.h"

struct sAction {
    ActionTypes actionType = ActionTypes::None;
    // From this Vorlin level a base action is had and a granting find works.
    int minLevel = 0;
    // The finds listed for the action; empty for an action that needs none.
    std::vector<FindKinds> instruments;
    bool isPerk = false;
    // A granting find put into the bag of a Vorlin that cannot use it raises a warning.
    bool isNeedAlarm = false;

    bool IsNeedInstrument() const { return !instruments.empty(); }
    bool IsContainInstrument(FindKinds kind) const;
};

// The map manager's component; every copy reads the one shared table.
class ActionDictionary : public eng::Component {
public:
    void Initialize() {}
    // Every action kind has a row, so a look-up never misses.
    const sAction& GetSAction(ActionTypes action) const { return Row(action); }

    static const OrderedMap<ActionTypes, sAction>& Table();
    static const sAction& Row(ActionTypes action);
};
