#pragma once
// The holder of the one active sector quest and its surface, with its save record. The surface
// stays set after its quest has ended.
#include <memory>
#include <optional>

#include "map/MapQuest.h"
#include "map/kinds/SurfaceTypes.h"
#include "save/lQuests.h"

class MapQuests {
public:
    std::optional<MapQuest> quest;
    SurfaceTypes surface = SurfaceTypes::None;

    void SetupQuest(SurfaceTypes questSurface, MapQuest newQuest);
    // That surface's quest is held and has events left.
    bool IsQuest(SurfaceTypes questSurface) const;
    // The active quest whatever the surface; nullptr without one.
    MapQuest* GetQuest(SurfaceTypes) { return quest ? &*quest : nullptr; }
    // Strikes the step; the last one drops the quest and tells the campaign, so a save made in
    // that report holds the ended quest.
    void OnEndEvent(SurfaceTypes, MapEventTypes mapEvent);
    // The record refilled in place: four places, 0 where no event is.
    std::shared_ptr<lQuests> GetLoadedStructure();
    std::shared_ptr<lQuests> GetSaveStructure() { return GetLoadedStructure(); }
    // No record: no surface and no quest. A record's surface 0 holds no quest.
    void Setup(const std::shared_ptr<lQuests>& saved);
    void Reset() { Setup(nullptr); }

private:
    std::shared_ptr<lQuests> lQuests_ = std::make_shared<lQuests>();
};
