#pragma once
// The map of sectors. Until the map is built it keeps one record per sector: a fresh map is the
// village in the middle and fogged, empty sectors around it; a loaded map is what was read.
#include <memory>

#include "save/lGameState.h"

class SectorsStructure {
public:
    SectorsStructure() { StartNewGame(); }
    // A fresh map's starting fog.
    void StartNewGame();
    // Each saved record goes to the sector at its own coordinates.
    void SetupMap(const lMapStructure& saved);
    std::shared_ptr<lMapStructure> GetSaveStructure() { return record_; }
    // The map's part of a turn, every sector but the village.
    void ProcessTurn() {}

private:
    std::shared_ptr<lMapStructure> record_ = std::make_shared<lMapStructure>();
};
