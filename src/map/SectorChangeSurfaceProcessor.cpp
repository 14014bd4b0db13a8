#include "map/SectorChangeSurfaceProcessor.h"

#include "map/Sector.h"

void SectorChangeSurfaceProcessor::StartChange(SurfaceTypes surface) {
    newSurface = surface;
    stepsTillChange = surface == SurfaceTypes::SnowAfterCataclysm ? stepsTillChangeMaxWinter : stepsTillChangeMaxSummer;
    isChanging = true;
}

void SectorChangeSurfaceProcessor::CancellChange() {
    stepsTillChange = 0;
    isChanging = false;
    sector->UpdateView();
}

void SectorChangeSurfaceProcessor::Setup(const lSector& record) {
    newSurface = record.newSectorType == static_cast<int>(SurfaceTypes::None) ? SurfaceTypes::Forest
                                                                               : static_cast<SurfaceTypes>(record.newSectorType);
    isChanging = record.isTerramorph;
    stepsTillChange = record.stepsTillTerramorph;
}
