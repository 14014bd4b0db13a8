#pragma once
// Knows whether a game runs and whose turn it is, hands the turn between the player and the
// enemies, and is the single entry point of every save.
#include <functional>
#include <memory>

#include "frame/base/ITurnFlow.h"
#include "frame/base/GameStates.h"
#include "frame/base/IManager.h"

class SaveProcessor;
struct lGameState;

class GameManager : public ManagerInstance<GameManager>, public ITurnFlow {
public:
    GameManager();
    ~GameManager() override;
    void Initialize() override;
    void OnDestroy() override;

    std::unique_ptr<SaveProcessor> saveProcessor;
    bool isActiveGame = false;
    GameStates gameState = GameStates::PlayerTurn;
    bool isEnemyTurned = false;

    void StartNewGame();
    bool IsPlayerTurn() const override { return gameState == GameStates::PlayerTurn; }
    void FinishPlayerTurn();
    void FinishEnemyTurn() override;
    void SetGameState(GameStates state) override { gameState = state; }
    void FinishGame() override { isActiveGame = false; }

    void Save() override;
    void SaveBackup();
    void SaveWithoutEncr();
    void Load(const std::function<void()>& callback);
    // A tree read from a file, or nullptr when there is no usable saved game.
    void LoadFromSavedData(const lGameState* data);

    // The application was paused (true) or resumed (false).
    void OnApplicationPause(bool paused);

private:
    void InitializeManagers();
    void ResetPerGameManagers();
    void LoadSaved(const lGameState& data);
    void LoadAsDefault();
    void CheckFinishAIStep();
};
