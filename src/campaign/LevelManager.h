#pragma once
// The campaign's manager: the level table and the current level.
//
// Until the campaign is built this keeps only what the frame needs: which level is current, its
// saved record (so a loaded game saves back what it read) and its switches.
#include <functional>
#include <memory>

#include "campaign/LevelTargetActions.h"
#include "frame/base/IManager.h"
#include "map/FindTables.h"
#include "save/lGameState.h"

// One level of the campaign; `num` is its 0-based place.
class Level {
public:
    int num = 0;
    bool isDialogShowed = false;
    lSavedLevel saved;
    // The finds the level lets grow, per surface; empty until the level set-ups fill them.
    FindTables resourcesProbs;
    // The surface's table, or nullptr when the level lists none for it.
    const FindTable* GetResourcesProbs(SurfaceTypes surface) const {
        auto it = resourcesProbs.find(surface);
        return it == resourcesProbs.end() ? nullptr : &it->second;
    }
    // The level's repair step for a stuck story state; empty unless the level's set-up has one.
    void Fix() {}
    // Added to every enemy's attack while the level is current, and to the health of every enemy
    // made then: 1 on the 30th to the 32nd level, else 0.
    int GetEnemyAttackBonus() const { return num >= 29 && num <= 31 ? 1 : 0; }
    int GetEnemyHealthBonus() const { return num >= 29 && num <= 31 ? 1 : 0; }
};

class LevelManager : public ManagerInstance<LevelManager> {
public:
    static constexpr int kLevelCount = 34;

    void Initialize() override;

    // Empty until a game is started or loaded.
    std::shared_ptr<Level> curLevel;

    void ProcessAction(LevelTargetActions action);
    // Hears every report as it arrives; empty unless someone listens (the tests do).
    std::function<void(LevelTargetActions)> listener;
    void SetupLevel(int num);
    void Setup(const lGameState& data);
    std::shared_ptr<lSavedLevel> GetLevelForSave();
    void GenerateFinds();
    void CheckAfterLoad();
    bool IsAvBookOfRecipes() const;
    bool IsAvClock() const;
    // A level is current, its set-up asks for its scene dialog to open by itself, and the dialog
    // has not been shown yet.
    bool IsNeedToAutoOpenDialog() const;

private:
    std::shared_ptr<lSavedLevel> record_ = std::make_shared<lSavedLevel>();
};
