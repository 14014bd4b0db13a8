#pragma once
// The Vorlin kind table: one row per Vorlin kind, rows added Finder, Scout, Warrior, Princess.
#include "items/OrderedMap.h"
#include "units/kinds/TrollTypes.h"
#include "units/sTrollSettings.h"

class TrollDictionary {
public:
    TrollDictionary();

    OrderedMap<TrollTypes, sTrollSettings> dictionary;

    // Only the four Vorlin kinds have a row; asking for another is a programming error (throws).
    const sTrollSettings& GetTrollSettings(TrollTypes kind) const;

    // The one table of the run, built at its first use.
    static const TrollDictionary& Shared();
};
