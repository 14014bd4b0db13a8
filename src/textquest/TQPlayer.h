#pragma once
// The text quest's hero: health and attack between their floors and caps, and a bag of the
// quest's own finds (not the main game's) with no size limit.
#include <string>
#include <vector>

#include "localisation/kinds/LocalStrings.h"
#include "textquest/kinds/TQKinds.h"

struct TQPlayerProps {
    static constexpr int healthMax = 3;
    static constexpr int attackMax = 3;

    TQPlayerProps(TQPlayerKinds kind, int health, int attack);

    TQPlayerKinds kind;
    // Copied from the hero table when the values are made.
    TQLocalStrings name;
    // Alive while above 0.
    int health;
    // Shown on the page; no scene tests it.
    int attack;
};

class TQPlayerInv {
public:
    // In the order they were added; a kind may appear more than once.
    std::vector<TQFindKinds> finds;

    // The finds' names joined by ", ", or the "empty bag" text.
    std::string ToString() const;
};

class TQPlayerLogic {
public:
    TQPlayerLogic(TQPlayerProps props_, TQPlayerInv inv_) : props(props_), inv(std::move(inv_)) {}

    TQPlayerProps props;
    TQPlayerInv inv;

    void Hurt(int value);
    void Cure(int value);
    void DecrAttack(int value);
    void AddFind(TQFindKinds find) { inv.finds.push_back(find); }
    // The earliest entry of that kind only; nothing when there is none.
    void DelFind(TQFindKinds find);
    void ClearInv() { inv.finds.clear(); }
    bool IsFind(TQFindKinds find) const;
};
