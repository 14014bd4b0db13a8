#pragma once
// The two fixed sequences that put the game into a playable state: a new game and a loaded one.
#include "frame/base/IManager.h"

struct lGameState;

class SetupManager : public ManagerInstance<SetupManager> {
public:
    static constexpr int kTargetFrameRate = 60;
    // Editions up to this one wrote no usable difficulty; their games switch to the Norm preset.
    static constexpr int kLastEditionWithoutDifficulty = 55;

    void Initialize() override;
    void StartNewGame();
    // Throws when a record the game needs is missing or out of range.
    void StartLoadedGame(const lGameState& data);
};
