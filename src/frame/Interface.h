#pragma once
// The HUD over every screen. Until the HUD is built it keeps its find cells and attention flags
// as records, so a loaded game saves back what it read.
#include <memory>

#include "engine/object.h"
#include "save/lGameState.h"

class InterfaceCells {
public:
    void Setup(const std::shared_ptr<lVillageInventory>& saved) {
        if (saved) *record_ = *saved;
    }
    std::shared_ptr<lVillageInventory> GetSaveStructure() { return record_; }
    // Every HUD find cell emptied, its find destroyed.
    void DestroyAll() { record_->inventory.assign(lVillageInventory::kCells, static_cast<int>(FindKinds::None)); }

private:
    std::shared_ptr<lVillageInventory> record_ = std::make_shared<lVillageInventory>();
};

class ClockView {
public:
    void HideAttention() { isAttention = false; }
    void ShowAttention() { isAttention = true; }
    // The moon animation after the enemies' turn; the clock takes taps again when it ends.
    void MoveMoon() { ++moonMoves; }
    bool isAttention = false;
    int moonMoves = 0;
};

class Interface : public eng::Component {
public:
    void Initialize() {}
    // Back to the state of a fresh start: empty cells, no attention flags.
    void Reset() {
        cells = InterfaceCells{};
        clock = ClockView{};
        flags_ = std::make_shared<lInterface>();
    }
    void UpdateView() {}
    void Load(const std::shared_ptr<lInterface>& saved) {
        if (saved) *flags_ = *saved;
        clock.isAttention = flags_->isClockAttention;
    }
    std::shared_ptr<lInterface> GetSaveStructure() {
        flags_->isClockAttention = clock.isAttention;
        return flags_;
    }

    InterfaceCells cells;
    ClockView clock;

private:
    std::shared_ptr<lInterface> flags_ = std::make_shared<lInterface>();
};
