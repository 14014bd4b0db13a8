#pragma once
// What a revealed map-event card shows: one face per kind.
enum class MapEventKinds : int {
    Treasure = 0,
    Research = 1,
    Enemy = 2,
    Buff = 3,
    Hurricane = 4,
};
