/*
 * Builds the picture names of each ground once and looks them up by surface and number. The
 * lookups go through one surface switch, and they return references into the shared sets or to one
 * empty name, so no string is copied.
 */
#include "map/SectorAssets.h"

#include "engine/random.h"

namespace {
// Lives at namespace scope because the lookups return it by reference; a local string would be
// gone by the time the caller read it.
const std::string kNoPicture;

// Numbers run from 0 and match the position in the set: "River" with 3 gives Map/River0,
// Map/River1 and Map/River2.
SectorAssets::Images Set(const std::string& name, int count) {
    SectorAssets::Images out;
    for (int i = 0; i < count; ++i) out.push_back("Map/" + name + std::to_string(i));
    return out;
}
}  // namespace

const SectorAssets& SectorAssets::Shared() {
    // Built on the first call and kept until the program ends, so references to its names stay
    // valid.
    static const SectorAssets assets = [] {
        SectorAssets a;
        // Generation draws pictures 0 to 2 and a terraform 0 or 1; the sets with one picture
        // fall back to it.
        a.mountainsImages = Set("Mountains", 3);
        a.desertImages = Set("Desert", 3);
        a.riverImages = Set("River", 3);
        a.fieldImages = Set("Field", 3);
        a.forestImages = Set("Forest", 3);
        a.villageImages = Set("Village", 1);
        a.snowImages = Set("Snow", 3);
        a.snowFireImages = Set("SnowFire", 2);
        a.snowAfterCatImages = Set("SnowAfterCataclysm", 2);
        a.questAcademy = Set("QuestAcademy", 1);
        a.questCave = Set("QuestCave", 1);
        a.questHole = Set("QuestHole", 1);
        return a;
    }();
    return assets;
}

const SectorAssets::Images& SectorAssets::GetImages(SurfaceTypes surface) const {
    switch (surface) {
        case SurfaceTypes::Desert: return desertImages;
        case SurfaceTypes::Mountains: return mountainsImages;
        case SurfaceTypes::River: return riverImages;
        case SurfaceTypes::Field: return fieldImages;
        case SurfaceTypes::Village: return villageImages;
        case SurfaceTypes::Snow: return snowImages;
        case SurfaceTypes::SnowFire: return snowFireImages;
        case SurfaceTypes::SnowAfterCataclysm: return snowAfterCatImages;
        case SurfaceTypes::QuestAcademy: return questAcademy;
        case SurfaceTypes::QuestCave: return questCave;
        case SurfaceTypes::QuestHole: return questHole;
        default: return forestImages;
    }
}

const std::string& SectorAssets::GetImage(SurfaceTypes surface, int num) const {
    const Images& set = GetImages(surface);
    if (set.empty()) return kNoPicture;
    // SnowFire has two pictures, so number 2 falls back to its picture 0.
    if (num < 0 || num >= static_cast<int>(set.size())) return set.front();
    return set[static_cast<size_t>(num)];
}

const std::string& SectorAssets::GetRandomImage(SurfaceTypes surface, eng::Random& random) const {
    const Images& set = GetImages(surface);
    if (set.empty()) return kNoPicture;
    // The upper bound is exclusive: a set of three draws 0, 1 or 2.
    return GetImage(surface, random.Range(0, static_cast<int>(set.size())));
}
