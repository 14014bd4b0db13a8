#pragma once
// The surface of a sector. The numbers are written into saved games.
enum class SurfaceTypes : int {
    None = 0,
    Desert = 1,
    Forest = 2,
    Mountains = 3,
    River = 4,
    Field = 5,
    Village = 6,
    Snow = 7,
    SnowFire = 8,
    SnowAfterCataclysm = 9,
    QuestAcademy = 10,
    QuestCave = 11,
    QuestHole = 12,
};
