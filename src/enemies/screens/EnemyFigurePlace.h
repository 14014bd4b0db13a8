#pragma once
// Where an enemy's or a den's figure stands on the map: under the walk place of its sector's
// view, at that place's centre or at an offset from it. Without a sector view (the map not built,
// or headless) the figure stays where it is.
#include "engine/math.h"
#include "engine/object.h"

class IMapWalker;
class Sector;

class EnemyFigurePlace {
public:
    EnemyFigurePlace() = delete;
    // The object figures stand under on `sector` for `walker`; null without a view.
    static eng::GameObject* PlaceOf(const Sector* sector, const IMapWalker& walker);
    // Moves `figure` under its place on `sector`, keeping where it stands in the world (the start
    // of a walk) or at the place's centre.
    static bool PutUnder(eng::GameObject& figure, const Sector* sector, const IMapWalker& walker, bool keepWorld);
    // Whether `figure` stands under some sector view (not yet placed, or its views were rebuilt,
    // otherwise).
    static bool IsOnMap(const eng::GameObject& figure);
    // Whether the figure can play anything: shown, and standing on the map's views. A figure
    // that cannot ends what it is asked to play at once.
    static bool CanShow(const eng::GameObject& figure) { return figure.activeInHierarchy() && IsOnMap(figure); }
    // The position of a sector view in the sector views' own space; (0, 0, 0) without a view.
    static eng::Vec3 MapPositionOf(const Sector* sector);
    // The world position of a sector's view; (0, 0, 0) without one.
    static eng::Vec3 WorldPositionOf(const Sector* sector);
    // The world position of the place `walker` would stand on at `sector`.
    static eng::Vec3 PlaceWorldPosition(const Sector* sector, const IMapWalker& walker);
};
