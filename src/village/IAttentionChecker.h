#pragma once
// Anything that may want the player's attention now: a building, a HUD button, the end-turn
// clock, a Vorlin's card. Its badge asks; the owner says when to ask again.
class IAttentionChecker {
public:
    virtual ~IAttentionChecker() = default;
    virtual bool IsAttention() const = 0;
};
