#pragma once
// One candidate step of an enemy: the sector it is about, how much the enemy wants it, the way's
// length and first sector (set by the path finder), and what running it does. Candidates are
// made for one step, ordered, one is run, and all are dropped.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/handle.h"

class Enemy;
class EnemyActionsProcessor;
class Sector;

// Read only by the diagnostic line.
enum class EnemyAITargetTypes : int {
    Troll = 0,
    Resource = 1,
    Village = 2,
    Sector = 3,
    Web = 4,
    CreateChild = 5,
    ChangeSector = 6,
    None = 7,
};

class IEnemyAITarget {
public:
    virtual ~IEnemyAITarget() = default;

    eng::Handle<Sector> sector;
    int taste = 0;
    int distance = 0;
    EnemyAITargetTypes type = EnemyAITargetTypes::None;
    // The sector the enemy enters next toward `sector`; empty without a way, `sector` itself when
    // the enemy stands next to it, the enemy's own sector when `sector` is its own.
    eng::Handle<Sector> wayToTarget;
    // Drawn when a list is ordered, so equal tastes and distances fall in a fair random order.
    uint32_t tieKey = 0;

    // Higher taste first, then shorter distance, then the smaller tie key; a target equals only
    // itself.
    virtual bool CompareTo(const IEnemyAITarget& other) const;
    virtual void Setup(Sector* s, int t, EnemyAITargetTypes tag);
    // Runs the step; a target whose sector has gone does nothing but hand the turn on.
    virtual void Do(EnemyActionsProcessor& processor) = 0;
    virtual bool IsReachable(const Enemy& enemy) const;
    virtual Sector* GetWaySectorToTarget(const Enemy& enemy) const;

    void SetTaste(int t) { taste = t; }
    std::string GetDescr() const;

protected:
    // The enemy stands next to `sector`.
    bool IsAdjacent() const { return wayToTarget && wayToTarget.get() == sector.get(); }
    bool IsOnOwnSector(const EnemyActionsProcessor& processor) const;
    // A lair never walks: it spends a step point and asks again.
    static void StandStill(EnemyActionsProcessor& processor);
};

using EnemyTargetPtr = std::unique_ptr<IEnemyAITarget>;

class EnemyTargetTroll : public IEnemyAITarget {
public:
    EnemyTargetTroll(Sector* s, const Enemy& enemy);
    void Do(EnemyActionsProcessor& processor) override;
    // 9 for a Vorlin, 8 for a peasant, 7 for anything else.
    static int TasteOf(const Sector& s);
};

class EnemyTargetTrollRange : public IEnemyAITarget {
public:
    explicit EnemyTargetTrollRange(Sector* s);
    void Do(EnemyActionsProcessor& processor) override;
};

class EnemyTargetVillage : public IEnemyAITarget {
public:
    explicit EnemyTargetVillage(Sector* s);
    void Do(EnemyActionsProcessor& processor) override;
};

class EnemyTargetResource : public IEnemyAITarget {
public:
    explicit EnemyTargetResource(Sector* s);
    void Do(EnemyActionsProcessor& processor) override;
};

class EnemyTargetSector : public IEnemyAITarget {
public:
    EnemyTargetSector(Sector* s, const Enemy& enemy);
    void Do(EnemyActionsProcessor& processor) override;
    // A walk never enters a sector where another live walker stands (the village is never
    // taken), so such a way counts as none.
    bool IsReachable(const Enemy& enemy) const override;
};

class EnemyTargetSkip : public IEnemyAITarget {
public:
    explicit EnemyTargetSkip(Sector* s);
    void Do(EnemyActionsProcessor& processor) override;
};

class EnemyTargetCreateChild : public IEnemyAITarget {
public:
    explicit EnemyTargetCreateChild(Sector* s);
    void Do(EnemyActionsProcessor& processor) override;
};

class EnemyTargetChangeTroll : public IEnemyAITarget {
public:
    explicit EnemyTargetChangeTroll(Sector* s);
    void Do(EnemyActionsProcessor& processor) override;
};

class EnemyTargetWeb : public IEnemyAITarget {
public:
    explicit EnemyTargetWeb(Sector* s);
    void Do(EnemyActionsProcessor& processor) override;
};
