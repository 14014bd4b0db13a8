#pragma once
// An enemy's step machinery for one own turn. The turn asks `NextStep` for a step until the
// steps are spent or a step ends the turn; with no step behaviour installed the first ask ends
// the turn at once. The end runs once per turn: regeneration, then the walker's end, which hands
// the turn back to the roster.
class Enemy;

class EnemyActionsProcessor {
public:
    explicit EnemyActionsProcessor(Enemy& owner) : enemy(&owner) {}
    virtual ~EnemyActionsProcessor() = default;
    EnemyActionsProcessor(const EnemyActionsProcessor&) = delete;
    EnemyActionsProcessor& operator=(const EnemyActionsProcessor&) = delete;

    Enemy* enemy;

    // Starts the step loop of an own turn.
    void ProcessTurn();
    // The next step of the turn, or its end; the steps call it again when they finish.
    virtual void NextStep() { FinishTurn(); }
    // Ends the turn in progress; a second end of the same turn does nothing.
    void FinishTurn();
    bool IsTurnRunning() const { return isTurnRunning_; }

private:
    bool isTurnRunning_ = false;
};
