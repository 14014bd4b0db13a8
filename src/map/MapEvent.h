#pragma once
// One row of the map events' table: the event, its script, the surfaces it may be drawn on, its
// card's face, sound and texts. Built once and never changed.
#include <memory>
#include <string>
#include <vector>

#include "localisation/kinds/LocalStrings.h"
#include "map/IMapEventScript.h"
#include "map/kinds/MapEventKinds.h"
#include "map/kinds/MapEventTypes.h"
#include "map/kinds/SurfaceTypes.h"

class MapEvent {
public:
    MapEventTypes eventType = MapEventTypes::None;
    std::shared_ptr<IMapEventScript> script;
    std::vector<SurfaceTypes> surfaces;
    // Chooses the sound of the reveal, nothing else.
    bool isGood = false;
    MapEventKinds kind = MapEventKinds::Treasure;
    LocalStrings name = LocalStrings::empty;
    LocalStrings description = LocalStrings::empty;

    void Do(Sector& sector, ITroll& troll) { script->Do(sector, troll); }
    bool IsAv(Sector& sector, ITroll& troll) { return script->IsAv(sector, troll); }
    bool IsAv(SurfaceTypes surface) const;
    std::string GetDescription(ITroll& troll) { return script->GetDescription(troll); }
    void Prepare() { script->Prepare(); }
    void PlaySound() const;
    std::string Name() const;
    std::string Description() const;
};
