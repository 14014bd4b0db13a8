#pragma once
// Which of the magic shelf's special finds were taken in this game, by shelf number, in the
// order the marks were first made.
#include <vector>

#include "save/lDonate.h"

struct DonatedFind {
    DonatedFind(int var, bool received) : donateVar(var), isReceived(received) {}
    int donateVar;
    bool isReceived;
};

class DonatedFinds {
public:
    std::vector<DonatedFind> finds;

    void Initialize() { finds.clear(); }
    bool IsReceived(int donateVar) const;
    // Marks the shelf number taken, adding its mark when it has none.
    void OnReceive(int donateVar);
    // A new game: nothing taken, the marks themselves stay.
    void ResetReceivedState();
    // A loaded game's marks added to these. An entry naming no special find, or one already read,
    // is skipped with a log line.
    void Setup(const lDonate& saved);
};
