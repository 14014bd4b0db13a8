#pragma once
// The looks of a HUD button.
enum class ButtonStates : int {
    IsActive = 0,
    IsPassive = 1,
    IsHidden = 2,
    IsAttention = 3,
};
