#pragma once
// The pictures of a Vorlin's face, alive and dead, by kind.
#include <string>

#include "units/TrollTypes.h"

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
