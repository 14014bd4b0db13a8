#pragma once
// An explosion that hides a sector, changes it unseen (a new surface, the map-event marker gone,
// where asked a new enemy or the find removed) and fades it back in; the effect lives 5.5 s.
// A sector replaced meanwhile (a new game, a load) is left alone: the effect only removes itself.
#include "enemies/kinds/EnemyKinds.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "map/kinds/SurfaceTypes.h"

class Sector;

inline constexpr const char* kBoomChangeSectorTemplate = "Effects/BoomChangeSector";

class BoomChangeSector : public eng::Component {
public:
    eng::Handle<eng::GameObject> boom;
    float timeTillCnange = 1.5f;
    float timeTillDestroy = 4;

    eng::Handle<Sector> s;
    SurfaceTypes surface = SurfaceTypes::None;
    EnemyKinds enemy = EnemyKinds::None;
    bool isDeleteFindKind = false;

    void Initialize() {}
    void Play(Sector* sector, SurfaceTypes newSurface, EnemyKinds newEnemy, bool deleteFind);
    // The flash alone, over a sector the model has changed already; gone at the same moment.
    void PlayPicture();

private:
    eng::Routine Run();
    void ChangeSector(Sector& sector);
};
