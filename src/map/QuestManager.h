#pragma once
// The sector quests. Until they are built the quest holder keeps its saved record.
#include <memory>

#include "frame/base/IManager.h"
#include "save/lQuests.h"

class MapQuests {
public:
    void Setup(const std::shared_ptr<lQuests>& saved) {
        if (saved) *record_ = *saved;
    }
    std::shared_ptr<lQuests> GetSaveStructure() { return record_; }
    void Reset() { record_ = std::make_shared<lQuests>(); }
    // The quest stands on that surface and has events left.
    bool IsQuest(SurfaceTypes surface) const {
        if (surface == SurfaceTypes::None || record_->sectorType != static_cast<int>(surface)) return false;
        for (int event : record_->mapEvents)
            if (event != static_cast<int>(MapEventTypes::None)) return true;
        return false;
    }

private:
    std::shared_ptr<lQuests> record_ = std::make_shared<lQuests>();
};

class QuestManager : public ManagerInstance<QuestManager> {
public:
    void Initialize() override {
        BecomeInstance();
        isDialog = false;
        mapQuests.Reset();
        isloaded = true;
    }
    // The quest window is open.
    bool isDialog = false;
    MapQuests mapQuests;
};
