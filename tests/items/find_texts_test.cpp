/*
 * Checks that the texts of finds and find categories are read from the current language at the
 * moment they are asked for. The fixture starts an English language world, then adds a
 * FindsManager to its scene, and both tests read records out of that manager's dictionary.
 */
#include <gtest/gtest.h>

#include "items/FindsDictionary.h"
#include "items/FindsManager.h"
#include "localisation/lang_world.h"

namespace {

struct ItemsTexts : ::testing::Test {
    LangWorld world{"en"};
    FindsManager* manager = nullptr;
    void SetUp() override {
        world.Started();
        manager = world.engine.scene().CreateObject("FindsManager")->AddComponent<FindsManager>();
        manager->Initialize();
    }
    // Dereferences the lookup unchecked, so k must be a kind the dictionary holds a record for.
    const sFind& Record(FindKinds k) { return *manager->dictionary->GetSFind(k); }
};

}  // namespace

TEST_F(ItemsTexts, QuestionReadsAsNoneAndTheAllCategoryReadsAll) {
    EXPECT_EQ(Record(FindKinds::Question).fName(), Record(FindKinds::None).fName());
    EXPECT_EQ(Record(FindKinds::Question).fDescription(), Record(FindKinds::None).fDescription());
    EXPECT_EQ(manager->dictionary->GetSType(FindTypes::NONE)->Name(), "All");
    EXPECT_EQ(Record(FindKinds::StoneOfHealing).fName(), world.manager->S(LocalStrings::FIND_StoneOfHealth_n));
}

TEST_F(ItemsTexts, ALanguageSwitchShowsAtOnceWithoutRebuilding) {
    // Both references outlive the switch to Russian, so the later checks pass only if the same
    // records look their text up again on each call.
    const sFind& pickax = Record(FindKinds::Pickax);
    const sFindType& food = *manager->dictionary->GetSType(FindTypes::FOOD);
    std::string english = pickax.shortDescription();
    EXPECT_EQ(english, "For Squashy");
    EXPECT_EQ(food.Name(), "Food");
    world.manager->ChoseLocal(Locals::Rus);
    EXPECT_EQ(pickax.shortDescription(), world.manager->StringIn(Locals::Rus, LocalStrings::FIND_Pickax_s));
    EXPECT_NE(pickax.shortDescription(), english);
    EXPECT_EQ(pickax.fName(), world.manager->StringIn(Locals::Rus, LocalStrings::FIND_Pickax_n));
    EXPECT_EQ(food.Name(), world.manager->StringIn(Locals::Rus, LocalStrings::FINDKIND_FOOD));
    EXPECT_NE(food.Name(), "Food");
}
