/*
 * Holds one quest with its surface and moves both to and from the save record; finishing the last
 * step drops the quest and reports it to the level.
 */
#include "map/MapQuests.h"

#include "frame/base/ICurrentLevel.h"

void MapQuests::SetupQuest(SurfaceTypes questSurface, MapQuest newQuest) {
    surface = questSurface;
    quest = std::move(newQuest);
}

bool MapQuests::IsQuest(SurfaceTypes questSurface) const {
    return questSurface != SurfaceTypes::None && questSurface == surface && quest && !quest->IsEnded();
}

void MapQuests::OnEndEvent(SurfaceTypes, MapEventTypes mapEvent) {
    if (!quest) return;
    quest->OnEventEnd(mapEvent);
    if (!quest->IsEnded()) return;
    quest.reset();
    CurrentLevel::Report(LevelTargetActions::QuestFinished);
}

std::shared_ptr<lQuests> MapQuests::GetLoadedStructure() {
    // The surface is written even after the quest has ended. Loading such a record makes a quest
    // without events, which IsQuest rejects through IsEnded.
    lQuests_->Setup(surface, quest ? quest->GetEvents() : std::vector<MapEventTypes>{});
    return lQuests_;
}

void MapQuests::Setup(const std::shared_ptr<lQuests>& saved) {
    quest.reset();
    surface = SurfaceTypes::None;
    if (!saved) return;
    surface = static_cast<SurfaceTypes>(saved->sectorType);
    if (surface != SurfaceTypes::None) quest.emplace(*saved);
}
