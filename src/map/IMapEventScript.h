#pragma once
// What one map event does to the Vorlin that met it on its sector. One object per event, shared
// by every showing of it, so a script that keeps state keeps it between showings.
#include <string>

class ITroll;
class Sector;

class IMapEventScript {
public:
    virtual ~IMapEventScript() = default;

    virtual void Do(Sector& /*sector*/, ITroll& /*troll*/) {}
    // Whether the event can happen there for that Vorlin now.
    virtual bool IsAv(Sector& /*sector*/, ITroll& /*troll*/) { return true; }
    // The card's text for that Vorlin.
    virtual std::string GetDescription(ITroll& /*troll*/) { return {}; }
    virtual bool HasCustomDescription() { return false; }
    // When a card is revealed, before its text is read.
    virtual void Prepare() {}
};
