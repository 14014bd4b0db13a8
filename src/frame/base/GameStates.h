#pragma once
// Whose turn it is.
enum class GameStates : int {
    PlayerTurn = 0,
    EnemyTurn = 1,
    SceneDialog = 2,
};
