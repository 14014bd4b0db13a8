/*
 * Answers a building's level from the registered village, with 0 standing for both no village and
 * an unbuilt level.
 */
#include "frame/base/IVillageLevels.h"

#include "frame/base/RegisteredHandle.h"

namespace VillageLevels {

void Register(eng::Handle<IVillageLevels> village) { RegisteredHandle<IVillageLevels>() = village; }

int Of(BuildingTypes type) {
    const IVillageLevels* v = RegisteredHandle<IVillageLevels>().get();
    return v ? v->BuildingLevel(type) : 0;
}

}  // namespace VillageLevels
