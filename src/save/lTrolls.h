#pragma once
// The saved Vorlins; each Vorlin refills its own record.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "frame/base/Settings.h"
#include "items/kinds/FindKinds.h"
#include "units/kinds/TrollTypes.h"

struct lTroll {
    // Bag cells: the Finder carries twice as much as the others.
    static constexpr int kFinderBagCells = 12;
    static constexpr int kBagCells = 6;

    int level = 0;
    int health = 0;
    std::string trollName;
    int trollType = 0;  // TrollTypes
    int defendBonus = 0;  // always written 0
    int defendBonusTurns = 0;
    int attackBonus = 0;  // always written 0
    int attackBonusTurns = 0;
    int power = 0;
    bool isWeb = false;
    bool isPoison = false;
    int x = Settings::radius;
    int y = Settings::radius;
    std::vector<int> inventory = std::vector<int>(kFinderBagCells, static_cast<int>(FindKinds::None));
    int attackPotion = 0;
    int defendPotion = 0;
    bool isAttention = false;
    bool isFrozen = false;

    static constexpr int BagCellsOf(TrollTypes type) {
        return type == TrollTypes::FINDER ? kFinderBagCells : kBagCells;
    }

    // The record refilled from values named at the call, `record.Setup({.level = 2, ...})`; the
    // two bonuses are always written 0.
    void Setup(lTroll values) {
        *this = std::move(values);
        defendBonus = 0;
        attackBonus = 0;
    }

    template <class Self, class Fields>
    static void Describe(Self& r, Fields& f) {
        f.Elem("level", r.level);
        f.Elem("health", r.health);
        f.Elem("trollName", r.trollName);
        f.Elem("trollType", r.trollType);
        f.Elem("defendBonus", r.defendBonus);
        f.Elem("defendBonusTurns", r.defendBonusTurns);
        f.Elem("attackBonus", r.attackBonus);
        f.Elem("attackBonusTurns", r.attackBonusTurns);
        f.Elem("power", r.power);
        f.Elem("isWeb", r.isWeb);
        f.Elem("isPoison", r.isPoison);
        f.Elem("x", r.x);
        f.Elem("y", r.y);
        f.Array("inventory", "int", r.inventory);
        f.Elem("attackPotion", r.attackPotion);
        f.Elem("defendPotion", r.defendPotion);
        f.Elem("isAttention", r.isAttention);
        f.Elem("isFrozen", r.isFrozen);
    }

    bool operator==(const lTroll&) const = default;
};

// A Vorlin whose element is missing from the file stays empty here and starts fresh.
struct lTrolls {
    std::optional<lTroll> finder;
    std::optional<lTroll> warrior;
    std::optional<lTroll> scout;
    std::optional<lTroll> princess;

    template <class Self, class Fields>
    static void Describe(Self& r, Fields& f) {
        f.Elem("finder", r.finder);
        f.Elem("warrior", r.warrior);
        f.Elem("scout", r.scout);
        f.Elem("princess", r.princess);
    }

    bool operator==(const lTrolls&) const = default;
};
