#pragma once
// The action table: one row per action kind (every `ActionTypes` value, `None` included), in the
// table's fixed order. Rows carry the granting finds, the minimum level, the perk and warning
// flags, the three button pictures (slot names of `ActionAssets`), the name and description keys
// and the sound. The rows are built once and shared by every game.
#include <string>
#include <vector>

#include "engine/object.h"
#include "frame/base/Sounds.h"
#include "items/kinds/FindKinds.h"
#include "items/OrderedMap.h"
#include "localisation/kinds/LocalStrings.h"
#include "units/kinds/ActionTypes.h"
#include "units/kinds/ActionStates.h"

struct sAction {
    ActionTypes actionType = ActionTypes::None;
    // From this Vorlin level a base action is had and a granting find works.
    int minLevel = 0;
    // The finds listed for the action; empty for an action that needs none.
    std::vector<FindKinds> instruments;
    bool isPerk = false;
    // A granting find put into the bag of a Vorlin that cannot use it raises a warning.
    bool isNeedAlarm = false;
    // Picture slots for the states (see `ActionDictionary::GetImage`).
    std::string spriteOn = "None";
    std::string spriteOff = "None";
    std::string spriteBlock = "None";
    LocalStrings name = LocalStrings::ACTIONS_None_h;
    LocalStrings description = LocalStrings::ACTIONS_None_d;
    // Played by the take action; the other actions play fixed sounds of their own.
    Sounds sound = Sounds::TrollAttack;

    bool IsNeedInstrument() const { return !instruments.empty(); }
    bool IsContainInstrument(FindKinds kind) const;
    // The texts of the two keys in the current language.
    std::string Name() const;
    std::string Description() const;
};

// The map manager's component; every copy reads the one shared table.
class ActionDictionary : public eng::Component {
public:
    void Initialize() {}
    // Every action kind has a row, so a look-up never misses.
    const sAction& GetSAction(ActionTypes action) const { return Row(action); }
    // The row's `spriteOn`.
    const std::string& GetImage(ActionTypes action) const { return Row(action).spriteOn; }
    // `Allowed` shows `spriteOn`, `NoPower` `spriteBlock`, the other states `spriteOff`.
    const std::string& GetImage(ActionTypes action, ActionStates state) const { return Image(action, state); }
    static const std::string& Image(ActionTypes action, ActionStates state);

    static const OrderedMap<ActionTypes, sAction>& Table();
    static const sAction& Row(ActionTypes action);
};
