/*
 * Fills a table with one plain record per surface and hands out copies of them. Initialize must
 * run before the first lookup.
 */
#include "map/SectorBaseDictionary.h"

#include <stdexcept>
#include <string>

void SectorBaseDictionary::Initialize() {
    // A filled table is left alone, so a repeated call adds no second set of records.
    if (!records_.empty()) return;
    for (SurfaceTypes s : {SurfaceTypes::Desert, SurfaceTypes::Field, SurfaceTypes::Forest, SurfaceTypes::Mountains,
                           SurfaceTypes::River, SurfaceTypes::Village, SurfaceTypes::Snow, SurfaceTypes::SnowAfterCataclysm,
                           SurfaceTypes::SnowFire, SurfaceTypes::QuestAcademy, SurfaceTypes::QuestCave,
                           SurfaceTypes::QuestHole})
        records_.Add(s, s, SectorStates::IsKnown, 0, 1, 0, 0, FindKinds::None);
}

lSector SectorBaseDictionary::GetLoadedSector(SurfaceTypes surface) const {
    const lSector* record = records_.Get(surface);
    // An uninitialised table ends here too, for every surface.
    if (!record) throw std::logic_error("no base sector for surface " + std::to_string(static_cast<int>(surface)));
    return *record;
}
