/*
 * Holds the fixed stats of the Vorlin kinds and looks them up by kind and level. The constructor
 * fills the table, Shared hands out one read-only copy of it, and GetTrollSettings returns a
 * reference to a row, so callers read the row in place. Per-level lists are indexed from level 0,
 * and health also grows with a village building.
 */
#include "units/TrollDictionary.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "frame/base/IVillageLevels.h"
#include "localisation/LSM.h"

// The parameters take defence before attack; both are int vectors, so swapped arguments would
// compile unnoticed.
sTrollSettings::sTrollSettings(LocalStrings name_, std::vector<int> power_, std::vector<int> health_,
                               std::vector<int> defence_, std::vector<int> attack_, std::vector<ActionTypes> actions_,
                               std::map<MapEventTypes, int> mapEventBonuses_, int bagSize_)
    : power(std::move(power_)),
      health(std::move(health_)),
      attack(std::move(attack_)),
      defence(std::move(defence_)),
      actions(std::move(actions_)),
      mapEventBonuses(std::move(mapEventBonuses_)),
      bagSize(bagSize_),
      name(name_) {}

std::string sTrollSettings::Name() const { return LSM::S(name); }

// The village's value is added on top of the row's: a Scout at level 3, with VillageLevels::Of
// giving 2, has 4 + 2 = 6.
int sTrollSettings::GetHealth(int level) const {
    return At(health, level) + VillageLevels::Of(BuildingTypes::TREE);
}

bool sTrollSettings::ContainsAction(ActionTypes action) const {
    return std::find(actions.begin(), actions.end(), action) != actions.end();
}

// Levels outside the list take the nearest entry: in {2, 3, 4, 4} level 7 reads index 3 and level
// -1 reads index 0.
int sTrollSettings::At(const std::vector<int>& values, int level) {
    // An empty list must leave here: last would be -1, and std::clamp needs a low bound that is
    // not above the high one.
    if (values.empty()) return 0;
    const int last = static_cast<int>(values.size()) - 1;
    return values[static_cast<size_t>(std::clamp(level, 0, last))];
}

TrollDictionary::TrollDictionary() {
    using A = ActionTypes;
    dictionary.Add(TrollTypes::FINDER, LocalStrings::VORLIN_FINDER_NAME, std::vector<int>{2, 2, 3, 3, 3},
                   std::vector<int>{1, 2, 3, 3, 4}, std::vector<int>{0, 0, 0, 1, 1}, std::vector<int>{0, 0, 0, 0, 0},
                   std::vector<A>{A::Hack, A::Mine, A::Fish, A::Go, A::BlindResearch, A::Hand, A::GoToFog, A::Bomb,
                                  A::ResearchQuest, A::FinderArmor, A::ScoutActions},
                   std::map<MapEventTypes, int>{}, 12);
    // This is the only row with Bow, so TrollInventory counts a bow's weapon values for no other
    // kind.
    dictionary.Add(TrollTypes::SCOUT, LocalStrings::VORLIN_SCOUT_NAME, std::vector<int>{2, 3, 3, 3, 3},
                   std::vector<int>{2, 2, 3, 4, 4}, std::vector<int>{0, 0, 0, 1, 2}, std::vector<int>{0, 0, 1, 1, 1},
                   std::vector<A>{A::Research, A::RemWeb, A::Bow, A::Torch, A::UnTorch, A::Hand, A::Go,
                                  A::ResearchQuest},
                   std::map<MapEventTypes, int>{}, 6);
    dictionary.Add(TrollTypes::WARRIOR, LocalStrings::VORLIN_WARRIOR_NAME, std::vector<int>{2, 2, 3, 3, 3},
                   std::vector<int>{2, 3, 4, 5, 6}, std::vector<int>{1, 1, 2, 2, 3}, std::vector<int>{1, 2, 3, 4, 5},
                   std::vector<A>{A::Attack, A::Hill, A::Tame, A::BlindResearch, A::Hand, A::Go, A::GoToFog,
                                  A::HeavyArmor, A::ResearchQuest, A::ScoutActions},
                   std::map<MapEventTypes, int>{}, 6);
    // The lists have four entries here, so At gives level 4 the same values as level 3.
    dictionary.Add(TrollTypes::PRINCESS, LocalStrings::VORLIN_PRINCESS_NAME, std::vector<int>{2, 2, 3, 3},
                   std::vector<int>{2, 3, 4, 4}, std::vector<int>{0, 1, 2, 3}, std::vector<int>{0, 0, 1, 2},
                   std::vector<A>{A::BlindResearch, A::Go, A::GoToFog, A::Trap, A::Terramorph, A::Fireball,
                                  A::ResearchQuest, A::PrincessArmor, A::ScoutActions},
                   std::map<MapEventTypes, int>{}, 6);
}

const sTrollSettings& TrollDictionary::GetTrollSettings(TrollTypes kind) const {
    const sTrollSettings* row = dictionary.Get(kind);
    if (!row) throw std::logic_error("no Vorlin kind " + std::to_string(static_cast<int>(kind)));
    return *row;
}

const TrollDictionary& TrollDictionary::Shared() {
    static const TrollDictionary table;
    return table;
}
