#pragma once
// The map of sectors. Until the map is built it keeps the saved sector records as they were read.
#include <memory>

#include "save/lGameState.h"

class SectorsStructure {
public:
    // A fresh map's starting fog.
    void StartNewGame() { record_ = std::make_shared<lMapStructure>(); }
    void SetupMap(const lMapStructure& saved) { *record_ = saved; }
    std::shared_ptr<lMapStructure> GetSaveStructure() { return record_; }
    // The map's part of a turn, every sector but the village.
    void ProcessTurn() {}

private:
    std::shared_ptr<lMapStructure> record_ = std::make_shared<lMapStructure>();
};
