#pragma once
// The text quest's fixed tables, built whenever the manager is initialised: the hero kinds, the
// quest's finds and every action with its button label, result text and look.
#include <vector>

#include "items/OrderedMap.h"
#include "localisation/kinds/LocalStrings.h"
#include "textquest/kinds/TQKinds.h"

struct TQsPlayer {
    TQLocalStrings name;
};

struct TQsFind {
    TQFindKinds kind;
    TQLocalStrings name;
};

struct TQsAction {
    TQActionKinds kind;
    // The button's label and the text shown once it is chosen.
    TQLocalStrings name;
    TQLocalStrings res;
    TQActionDangerLevel dangerLevel = TQActionDangerLevel::normal;
};

class TQPlayerDictionary {
public:
    TQPlayerDictionary();
    // Null for a kind without a row (only the Scout has one).
    const TQsPlayer* GetSPlayer(TQPlayerKinds kind) const;

    OrderedMap<TQPlayerKinds, TQsPlayer> players;
};

class TQFindsDictionary {
public:
    TQFindsDictionary();
    const TQsFind* GetFind(TQFindKinds kind) const;

    OrderedMap<TQFindKinds, TQsFind> finds;
};

class TQActionsDictionary {
public:
    TQActionsDictionary() { InitQ1(); }
    // Null for the two kinds without a row; a scene never offers them.
    const TQsAction* GetAction(TQActionKinds kind) const;

    OrderedMap<TQActionKinds, TQsAction> actions;

private:
    void InitQ1();
};
