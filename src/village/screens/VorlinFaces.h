#pragma once
// The pictures of a Vorlin's face, alive and dead, by kind.
#include <string>

#include "units/kinds/TrollTypes.h"

inline std::string VorlinKindFolder(TrollTypes kind) {
    switch (kind) {
        case TrollTypes::FINDER: return "FINDER";
        case TrollTypes::WARRIOR: return "WARRIOR";
        case TrollTypes::SCOUT: return "SCOUT";
        case TrollTypes::PRINCESS: return "PRINCESS";
        default: return "FINDER";
    }
}
inline std::string VorlinFace(TrollTypes kind, bool dead) {
    return "Vorlins/" + VorlinKindFolder(kind) + (dead ? "/FaceDead" : "/Face");
}
// The portrait by mood (1 to 3, 3 the happiest) and death; any other mood reads as 3.
inline std::string VorlinPortrait(TrollTypes kind, int mood, bool dead) {
    if (dead) return VorlinFace(kind, true);
    if (mood == 1 || mood == 2) return "Vorlins/" + VorlinKindFolder(kind) + "/FaceM" + std::to_string(mood);
    return VorlinFace(kind, false);
}
