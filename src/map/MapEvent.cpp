/*
 * Answers whether the row may be drawn on a surface by searching its own list, and looks the
 * card's texts up by key at each call.
 */
#include "map/MapEvent.h"

#include <algorithm>

#include "frame/services/SoundManager.h"
#include "localisation/LSM.h"

bool MapEvent::IsAv(SurfaceTypes surface) const {
    return std::find(surfaces.begin(), surfaces.end(), surface) != surfaces.end();
}

void MapEvent::PlaySound() const {
    if (SoundManager::Instance) SoundManager::Instance->Play(isGood ? Sounds::EventGood : Sounds::EventBad);
}

std::string MapEvent::Name() const { return LSM::S(name); }

std::string MapEvent::Description() const { return LSM::S(description); }
