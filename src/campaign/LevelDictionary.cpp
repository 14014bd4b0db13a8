/*
 * Builds the list of levels by walking a static table of factory functions. Each factory makes a
 * new set-up and target; the constructor lets the set-up note its starting switches, then moves
 * the pair into a Level together with the dialog of the same index. A level's number comes only
 * from its position in the table, so inserting or reordering entries changes the numbers written
 * into saved games and the dialogs the levels get.
 */
#include "campaign/LevelDictionary.h"

#include <functional>

#include "campaign/LevelSetups.h"
#include "campaign/LevelTargets.h"
#include "campaign/SceneDialogScenario.h"

namespace {

// Carries a new pair from its factory to the constructor. The unique_ptr members make it
// move-only, and it is left empty once the Level has taken both parts.
struct Entry {
    // Declared first because the factories' braces are evaluated left to right, which makes the
    // set-up before the target.
    std::unique_ptr<ILevelSetup> setup;
    std::unique_ptr<ILevelTarget> target;
};

// Level i + 1's set-up and target, made in this order.
const std::function<Entry()> kEntries[] = {
        [] { return Entry{std::make_unique<Level1Setup>(), std::make_unique<Level1Target>()}; },
        [] { return Entry{std::make_unique<Level2Setup>(), std::make_unique<Level2Target>()}; },
        [] { return Entry{std::make_unique<Level3Setup>(), std::make_unique<Level3Target>()}; },
        [] { return Entry{std::make_unique<Level4Setup>(), std::make_unique<Level4Target>()}; },
        [] { return Entry{std::make_unique<Level5Setup>(), std::make_unique<Level5Target>()}; },
        [] { return Entry{std::make_unique<Level6Setup>(), std::make_unique<Level6Target>()}; },
        [] { return Entry{std::make_unique<Level7Setup>(), std::make_unique<Level7Target>()}; },
        [] { return Entry{std::make_unique<Level8Setup>(), std::make_unique<Level8Target>()}; },
        [] { return Entry{std::make_unique<Level9Setup>(), std::make_unique<Level9Target>()}; },
        [] { return Entry{std::make_unique<Level10Setup>(), std::make_unique<Level10Target>()}; },
        [] { return Entry{std::make_unique<Level11Setup>(), std::make_unique<Level11Target>()}; },
        [] { return Entry{std::make_unique<Level12Setup>(), std::make_unique<Level12Target>()}; },
        [] { return Entry{std::make_unique<Level13Setup>(), std::make_unique<Level13Target>()}; },
        [] { return Entry{std::make_unique<Level14Setup>(), std::make_unique<Level14Target>()}; },
        [] { return Entry{std::make_unique<Level15Setup>(), std::make_unique<Level15Target>()}; },
        [] { return Entry{std::make_unique<Level16Setup>(), std::make_unique<Level16Target>()}; },
        [] { return Entry{std::make_unique<Level17Setup>(), std::make_unique<Level17Target>()}; },
        [] { return Entry{std::make_unique<Level18Setup>(), std::make_unique<Level18Target>()}; },
        [] { return Entry{std::make_unique<Level19Setup>(), std::make_unique<Level19Target>()}; },
        [] { return Entry{std::make_unique<Level20Setup>(), std::make_unique<Level20Target>()}; },
        [] { return Entry{std::make_unique<Level21Setup>(), std::make_unique<Level21Target>()}; },
        [] { return Entry{std::make_unique<Level22Setup>(), std::make_unique<Level22Target>()}; },
        [] { return Entry{std::make_unique<Level23Setup>(), std::make_unique<Level23Target>()}; },
        [] { return Entry{std::make_unique<Level24Setup>(), std::make_unique<Level24Target>()}; },
        [] { return Entry{std::make_unique<Level25Setup>(), std::make_unique<Level25Target>()}; },
        [] { return Entry{std::make_unique<Level26Setup>(), std::make_unique<Level26Target>()}; },
        [] { return Entry{std::make_unique<Level27Setup>(), std::make_unique<Level27Target>()}; },
        [] { return Entry{std::make_unique<Level28Setup>(), std::make_unique<Level28Target>()}; },
        [] { return Entry{std::make_unique<Level29Setup>(), std::make_unique<Level29Target>()}; },
        [] { return Entry{std::make_unique<Level30Setup>(), std::make_unique<Level30Target>()}; },
        [] { return Entry{std::make_unique<Level31Setup>(), std::make_unique<Level31Target>()}; },
        [] { return Entry{std::make_unique<Level32Setup>(), std::make_unique<Level32Target>()}; },
        [] { return Entry{std::make_unique<Level33Setup>(), std::make_unique<Level33Target>()}; },
        [] { return Entry{std::make_unique<Level34Setup>(), std::make_unique<Level34Target>()}; },
};

}  // namespace

// The scenario is needed only during construction: the levels share ownership of their dialogs,
// and no pointer to the scenario itself is kept.
LevelDictionary::LevelDictionary(const SceneDialogScenario* scenario) {
    int i = 0;
    for (const auto& make : kEntries) {
        Entry e = make();
        // Must come before the move below, after which e.setup is null. It also has to happen
        // before play, since loading a game and the clock and book switches write into the same
        // set-up.
        e.setup->KeepInitialSwitches();
        // The index serves as both level number and dialog number: the first pass gives
        // Level1Setup num 0 and dialog 0, the last gives Level34Setup num 33.
        levels.push_back(std::make_shared<Level>(i, std::move(e.setup), std::move(e.target),
                                                 scenario ? scenario->GetDialog(i) : nullptr));
        ++i;
    }
}

std::shared_ptr<Level> LevelDictionary::GetLevel(int level) const {
    // Stepping past the end relies on this check: GetNextLevel on the last entry, num 33, asks for
    // 34, which equals the table's size, and gets nullptr.
    if (level < 0 || level >= static_cast<int>(levels.size())) return nullptr;
    return levels[level];
}
