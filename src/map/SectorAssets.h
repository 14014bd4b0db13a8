#pragma once
// The pictures of every ground: twelve ordered sets of picture names, one per surface kind (the
// surfaces without a set of their own draw the forest's).
#include <string>
#include <vector>

#include "map/kinds/SurfaceTypes.h"

namespace eng {
class Random;
}

class SectorAssets {
public:
    using Images = std::vector<std::string>;

    Images mountainsImages, desertImages, riverImages, fieldImages, forestImages, villageImages, snowImages,
        snowFireImages, snowAfterCatImages, questAcademy, questCave, questHole;

    // The sets as the map's art draws them.
    static const SectorAssets& Shared();

    const Images& GetImages(SurfaceTypes surface) const;
    // Picture `num` of the surface's set; a number outside the set gives its first picture, and
    // an empty set the empty name (the engine's placeholder).
    const std::string& GetImage(SurfaceTypes surface, int num) const;
    // One picture of the set, drawn uniformly from the looks source; empty for an empty set.
    const std::string& GetRandomImage(SurfaceTypes surface, eng::Random& random) const;
};
