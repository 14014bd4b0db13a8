#pragma once
// The witch's transforms of the land around the village. Each changes the model at once, so a
// save right after the command holds it; a visible sector keeps its torch and shows its change
// through a blast, whose picture alone waits; a fogged one loses its torch.
#include <set>
#include <vector>

#include "enemies/kinds/EnemyKinds.h"
#include "map/kinds/SurfaceTypes.h"

class Sector;

// The effect templates of the story's blasts, and when each shows the changed sector.
inline constexpr const char* kBlastWitch = "Effects/Boom";
inline constexpr float kBlastWitchChange = 1.0f;
inline constexpr const char* kBlastChangeSector = "Effects/BoomChangeSector";
inline constexpr float kBlastChangeSectorChange = 1.5f;

class SectorTransforms {
public:
    struct Transform {
        SurfaceTypes surface;
        SurfaceTypes newSurface;
        bool isDetroyFind;
        EnemyKinds enemyKind;
    };

    // Sectors free of walkers on rings 2 to 5, in map order, read anew for each transform.
    static std::vector<Sector*> Area();
    // One transform drawn among the area's sectors of its surface; with `clearMarks` the sector
    // loses its poison and web. Nothing with `Settings::minSectorsCountPerType` candidates or
    // fewer. A sector already in `chosen` is not drawn again in the same run.
    static Sector* TransformSector(const Transform& t, bool clearMarks, std::set<Sector*>& chosen);
    // The blast sound once, then each transform in order.
    static void Run(const std::vector<Transform>& list, bool clearMarks);
    // The blast over a visible sector's view, before its model changes.
    static void ShowBoom(Sector& s);
    // The new surface on one sector, a fogged one silently without its torch.
    static void ChangeSector(Sector& s, SurfaceTypes newSurface, bool isDetroyFind, EnemyKinds enemyKind, bool clearMarks);
};
