#pragma once
// The actions a Vorlin has now: those of its kind that need no find, and those its carried
// tools enable (a tool carried twice lists its action twice).
#include <algorithm>
#include <vector>

#include "units/kinds/ActionTypes.h"

class ITroll;

class TrollActions {
public:
    void Initialize(ITroll* owner) {
        troll = owner;
        baseActions.clear();
        instrumentActions.clear();
    }
    void ClearBaseActions() { baseActions.clear(); }
    void AddBaseAction(ActionTypes a) { baseActions.push_back(a); }
    void ClearInstrumentActions() { instrumentActions.clear(); }
    void AddInstrumentAction(ActionTypes a) { instrumentActions.push_back(a); }
    bool IsAvBaseAction(ActionTypes a) const { return Has(baseActions, a); }
    bool IsAvInstrumentActions(ActionTypes a) const { return Has(instrumentActions, a); }
    bool IsAvailableAction(ActionTypes a) const { return IsAvBaseAction(a) || IsAvInstrumentActions(a); }

    ITroll* troll = nullptr;
    std::vector<ActionTypes> baseActions;
    std::vector<ActionTypes> instrumentActions;

private:
    static bool Has(const std::vector<ActionTypes>& list, ActionTypes a) {
        return std::find(list.begin(), list.end(), a) != list.end();
    }
};
