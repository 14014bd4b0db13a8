/*
 * Holds everything saved about one map sector as plain ints and bools. Enum values are cast to int
 * on the way in, by the short constructor for a new record or by Setup for a full refill. Describe
 * then gives each field to a visitor under its own name.
 */
#pragma once
// The saved state of one sector of the map; each sector refills its own record.
#include "items/kinds/FindKinds.h"
#include "map/kinds/SectorStates.h"
#include "map/kinds/SurfaceTypes.h"

struct lSector {
    // The enum fields are kept as ints, so code that reads them back has to cast to the enum named
    // beside each.
    int sectorType = 0;  // SurfaceTypes
    int sectorState = 0;  // SectorStates
    int imageNum = 0;
    int walkPrice = 0;
    int findKind = 0;  // FindKinds
    int x = 0;
    int y = 0;
    int radius = 0;  // ring from the village
    bool isWeb = false;
    bool isPoison = false;
    bool isStorm = false;
    bool isTorch = false;
    bool isTorchCrystal = false;
    int stormLive = 0;
    int timeWithoutTroll = 0;
    bool isTrap = false;
    int stepsTillTerramorph = 0;
    bool isTerramorph = false;
    int newSectorType = 0;  // SurfaceTypes

    // Needed because the other constructor suppresses the implicit one, and lMapStructure builds
    // its vector from default records.
    lSector() = default;
    // Sets seven fields; the rest keep their defaults, so radius is 0 and every flag false
    // whatever x and y are. The find comes last here but before x and y in Setup.
    lSector(SurfaceTypes surface, SectorStates state, int imageNum_, int walkPrice_, int x_, int y_,
            FindKinds find)
        : sectorType(static_cast<int>(surface)),
          sectorState(static_cast<int>(state)),
          imageNum(imageNum_),
          walkPrice(walkPrice_),
          findKind(static_cast<int>(find)),
          x(x_),
          y(y_) {}

    // Assigns all 19 fields, so nothing from an earlier refill survives. Neighbouring ints and
    // bools can be swapped without a compile error.
    void Setup(SurfaceTypes sectorType_, SectorStates sectorState_, int imageNum_, int walkPrice_,
               FindKinds findKind_, int x_, int y_, int radius_, bool isWeb_, bool isPoison_,
               bool isStorm_, bool isTorch_, bool isTorchCrystal_, int stormLive_,
               int timeWithoutTroll_, bool isTrap_, int stepsTillTerramorph_, bool isTerramorph_,
               SurfaceTypes newSectorType_) {
        sectorType = static_cast<int>(sectorType_);
        sectorState = static_cast<int>(sectorState_);
        imageNum = imageNum_;
        walkPrice = walkPrice_;
        findKind = static_cast<int>(findKind_);
        x = x_;
        y = y_;
        radius = radius_;
        isWeb = isWeb_;
        isPoison = isPoison_;
        isStorm = isStorm_;
        isTorch = isTorch_;
        isTorchCrystal = isTorchCrystal_;
        stormLive = stormLive_;
        timeWithoutTroll = timeWithoutTroll_;
        isTrap = isTrap_;
        stepsTillTerramorph = stepsTillTerramorph_;
        isTerramorph = isTerramorph_;
        newSectorType = static_cast<int>(newSectorType_);
    }

    // A new field has to be added here and in Setup by hand.
    template <class Self, class Fields>
    static void Describe(Self& r, Fields& f) {
        f.Elem("sectorType", r.sectorType);
        f.Elem("sectorState", r.sectorState);
        f.Elem("imageNum", r.imageNum);
        f.Elem("walkPrice", r.walkPrice);
        f.Elem("findKind", r.findKind);
        f.Elem("x", r.x);
        f.Elem("y", r.y);
        f.Elem("radius", r.radius);
        f.Elem("isWeb", r.isWeb);
        f.Elem("isPoison", r.isPoison);
        f.Elem("isStorm", r.isStorm);
        f.Elem("isTorch", r.isTorch);
        f.Elem("isTorchCrystal", r.isTorchCrystal);
        f.Elem("stormLive", r.stormLive);
        f.Elem("timeWithoutTroll", r.timeWithoutTroll);
        f.Elem("isTrap", r.isTrap);
        f.Elem("stepsTillTerramorph", r.stepsTillTerramorph);
        f.Elem("isTerramorph", r.isTerramorph);
        f.Elem("newSectorType", r.newSectorType);
    }

    // Being defaulted, this takes in a new field by itself, even one that Describe does not list.
    bool operator==(const lSector&) const = default;
};
