#pragma once
// The saved enemies' roster: a fixed number of enemy and den slots. Slot i stands for the
// roster's i-th entry; live entries beyond the slots are not saved.
#include <cstddef>
#include <string>
#include <vector>

#include "enemies/kinds/EnemyKinds.h"
#include "engine/log.h"
#include "units/kinds/TrollTypes.h"

struct lEnemy {
    bool isActive = false;
    int kind = 0;  // EnemyKinds
    int power = 0;
    int health = 0;
    int x = 0;
    int y = 0;
    bool isSlave = false;
    bool isStopped = false;
    int master = static_cast<int>(TrollTypes::NONE);  // the Vorlin that leads it
    int changeSectorDelay = 0;

    void Setup(EnemyKinds kind_, int power_, int health_, int x_, int y_, bool isSlave_,
               bool isStopped_, TrollTypes master_, int changeSectorDelay_) {
        isActive = true;
        kind = static_cast<int>(kind_);
        power = power_;
        health = health_;
        x = x_;
        y = y_;
        isSlave = isSlave_;
        isStopped = isStopped_;
        master = static_cast<int>(master_);
        changeSectorDelay = changeSectorDelay_;
    }

    template <class Self, class Fields>
    static void Describe(Self& r, Fields& f) {
        f.Elem("isActive", r.isActive);
        f.Elem("kind", r.kind);
        f.Elem("power", r.power);
        f.Elem("health", r.health);
        f.Elem("x", r.x);
        f.Elem("y", r.y);
        f.Elem("isSlave", r.isSlave);
        f.Elem("isStopped", r.isStopped);
        f.Elem("master", r.master);
        f.Elem("changeSectorDelay", r.changeSectorDelay);
    }

    bool operator==(const lEnemy&) const = default;
};

struct lDen {
    bool isActive = false;
    int kind = 0;  // EnemyKinds: the kind the den spawns
    int health = 0;
    int x = 0;
    int y = 0;

    void Setup(EnemyKinds kind_, int health_, int x_, int y_) {
        isActive = true;
        kind = static_cast<int>(kind_);
        health = health_;
        x = x_;
        y = y_;
    }

    template <class Self, class Fields>
    static void Describe(Self& r, Fields& f) {
        f.Elem("isActive", r.isActive);
        f.Elem("kind", r.kind);
        f.Elem("health", r.health);
        f.Elem("x", r.x);
        f.Elem("y", r.y);
    }

    bool operator==(const lDen&) const = default;
};

// Refills `slots` from a roster: slot i stands for roster entry i. A live entry is copied in by
// `fill(entry, slot)` (the slot's Setup marks it active); a dead or missing one only marks its
// slot inactive, so its other fields keep their values. Live entries beyond the slots are logged
// as not saved. Returns how many were left out.
template <class Slot, class Roster, class IsAlive, class Fill>
int FillSaveSlots(std::vector<Slot>& slots, const Roster& roster, IsAlive isAlive, Fill fill,
                  const char* what) {
    size_t index = 0;
    int leftOut = 0;
    for (const auto& entry : roster) {
        if (index < slots.size()) {
            slots[index].isActive = false;
            if (isAlive(entry)) fill(entry, slots[index]);
        } else if (isAlive(entry)) {
            ++leftOut;
        }
        ++index;
    }
    for (; index < slots.size(); ++index) slots[index].isActive = false;
    if (leftOut > 0)
        eng::Log::Warning(std::to_string(leftOut) + " live " + what + " beyond the " +
                          std::to_string(slots.size()) + " save slots are not saved");
    return leftOut;
}

struct lEnemies {
    static constexpr int kEnemySlots = 40;
    static constexpr int kDenSlots = 20;

    std::vector<lEnemy> enemies = std::vector<lEnemy>(kEnemySlots);
    std::vector<lDen> dens = std::vector<lDen>(kDenSlots);

    template <class Roster, class IsAlive, class Fill>
    int FillEnemies(const Roster& roster, IsAlive isAlive, Fill fill) {
        return FillSaveSlots(enemies, roster, isAlive, fill, "enemies");
    }
    template <class Roster, class IsAlive, class Fill>
    int FillDens(const Roster& roster, IsAlive isAlive, Fill fill) {
        return FillSaveSlots(dens, roster, isAlive, fill, "dens");
    }

    template <class Self, class Fields>
    static void Describe(Self& r, Fields& f) {
        f.Array("enemies", "enemy", r.enemies);
        f.Array("dens", "den", r.dens);
    }

    bool operator==(const lEnemies&) const = default;
};
