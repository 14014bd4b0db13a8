/*
 * Checks the finds that the manager creates, from their components to their end. Each kind is
 * built and its features are compared, as text, with lists written out here, and its record
 * pointers with those of the dictionary. The other tests follow a single find: its picture, its
 * link to a cell, the menu opened on it, and its removal. Destruction takes effect only when a
 * frame ends, so tests that remove something call engine.Step() before they look for it again.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "ItemsWorld.h"
#include "engine/handle.h"
#include "engine/sprite.h"
#include "items/Find.h"
#include "items/screens/FindMenu.h"
#include "items/screens/FindView.h"
#include "items/ICellController.h"

using K = FindKinds;

namespace {

// The picture the find found on its object.
const FindView& ViewOf(const Find& f) { return *static_cast<const FindView*>(f.view); }

// The order counts: it indexes kFeatureNames, and ExpectedFeatures() lists a kind's features in
// it, as the factory must add them.
enum Feature { Eat, Instrument, Potion, Seed, Weapon, Mod };
const char* const kFeatureNames[] = {"food", "instrument", "potion", "seed", "weapon", "modifier"};

// Which features each kind has, written from the feature lists.
std::vector<Feature> ExpectedFeatures(FindKinds k) {
    // The lists overlap on purpose: SeaBuckthorn stands under food, potion and seed, and Fish
    // under food and instrument. They are typed out and not read from the dictionary, so a wrong
    // table row cannot confirm itself.
    static const std::set<K> eat = {K::Acorn, K::Water, K::Blueberry, K::BlueberryJam, K::Cowberry, K::CowberryJam,
                                    K::Fish, K::SeaBuckthorn, K::SeaBuckthornJam, K::IceBerry, K::PotionHealth,
                                    K::Candy, K::StoneOfHealing, K::TreeSeed};
    static const std::set<K> instrument = {
        K::StoneAxe, K::Pickax, K::FishingRod, K::Torch, K::TorchCrystal, K::Bow, K::BowSaphire, K::Crossbow,
        K::Sling, K::Fish, K::QuartzBomb, K::Cudgel, K::SwordSteel, K::SwordSaphire, K::StoneOfHealing,
        K::ShieldSteel, K::ShieldSapphire, K::Armor, K::PrincessArmor, K::SunMagigWand, K::QuartzAxe, K::Trap,
        K::Scroll, K::MagicWand, K::Mace, K::PaidKradichGun, K::PaidCroxySpear, K::PaidGordyArmor,
        K::PaidSquashyArmor, K::RangerCoat};
    static const std::set<K> potion = {K::PotionDefend, K::PotionAttack, K::SeaBuckthorn,
                                       K::SeaBuckthornJam, K::Blueberry, K::BlueberryJam};
    static const std::set<K> seed = {K::Acorn, K::Cowberry, K::Flower, K::Root, K::SeaBuckthorn, K::Blueberry, K::IceBerry};
    static const std::set<K> weapon = {
        K::Bow, K::Sling, K::BowSaphire, K::Cudgel, K::ShieldSapphire, K::ShieldSteel, K::SwordSteel, K::SwordSaphire,
        K::ShieldWooden, K::PrincessArmor, K::WinterSpiderCoat, K::QuartzBomb, K::Crossbow, K::MagicWand,
        K::SunMagigWand, K::QuartzAxe, K::Trap, K::Armor, K::Mace, K::PaidGordyArmor, K::PaidSquashyArmor,
        K::PaidKradichGun, K::PaidCroxySpear, K::RangerCoat};
    static const std::set<K> mod = {K::Boots, K::Loupe};
    // Appended in enum order, since the test compares order as well as content.
    std::vector<Feature> out;
    if (eat.count(k)) out.push_back(Eat);
    if (instrument.count(k)) out.push_back(Instrument);
    if (potion.count(k)) out.push_back(Potion);
    if (seed.count(k)) out.push_back(Seed);
    if (weapon.count(k)) out.push_back(Weapon);
    if (mod.count(k)) out.push_back(Mod);
    return out;
}

// Tells the feature by its runtime type. Whatever matches none of the five casts is reported as a
// modifier, so a new feature class needs a line of its own here.
Feature FeatureOf(const IFindFeature* f) {
    if (dynamic_cast<const FindFeatureEat*>(f)) return Eat;
    if (dynamic_cast<const FindFeatureInstrument*>(f)) return Instrument;
    if (dynamic_cast<const FindFeaturePotion*>(f)) return Potion;
    if (dynamic_cast<const FindFeatureSeed*>(f)) return Seed;
    if (dynamic_cast<const FindFeatureWeapon*>(f)) return Weapon;
    return Mod;
}

// Turns the list into text so that a failed comparison prints names and not numbers: Fish gives
// "food, instrument", Wood gives "none".
std::string Describe(const std::vector<Feature>& features) {
    std::string s;
    for (Feature f : features) s += std::string(s.empty() ? "" : ", ") + kFeatureNames[f];
    return s.empty() ? "none" : s;
}

// A cell that lets its finds be dropped or not, and counts its state checks.
class TestCell : public ICellController {
public:
    // Only counts. With placing and removing left empty as well, the tests link a find to this
    // cell by calling SetCell() themselves.
    void CheckState() override { ++checks; }
    void PlaceFind(Find*) override {}
    void RemoveFind() override {}
    bool IsAvailable(const Find&) const override { return true; }
    bool IsAvDropFind() const override { return allowsDrop; }
    bool allowsDrop = true;
    int checks = 0;
};

}  // namespace

TEST_F(ItemsWorld, FactoryGivesEachKindExactlyItsFeaturesInOrder) {
    for (FindKinds kind : kAllFindKinds) {
        SCOPED_TRACE(std::string(FindKindName(kind)));
        Find* find = manager->CreateFind(kind);
        ASSERT_NE(find, nullptr);
        EXPECT_EQ(find->kind, kind);
        // Compares addresses: the find points at the dictionary's own row and holds no copy.
        EXPECT_EQ(find->structure, dictionary().GetSFind(kind));
        std::vector<Feature> got;
        for (IFindFeature* f : find->gameObject()->GetComponents<IFindFeature>()) {
            // Each feature must point back to the find that it belongs to.
            EXPECT_EQ(f->find, find);
            got.push_back(FeatureOf(f));
        }
        EXPECT_EQ(Describe(got), Describe(ExpectedFeatures(kind)));
        // Each field names its component and its record is the table's.
        EXPECT_EQ(find->eat ? find->eat->structure : nullptr, dictionary().GetSFindEat(kind));
        // Where the component is missing, nullptr is compared with the dictionary's answer, so a
        // row without its component fails just as a component without its row does.
        EXPECT_EQ(find->instrument ? find->instrument->structure : nullptr, dictionary().GetSFindInstrument(kind));
        EXPECT_EQ(find->potion ? find->potion->structure : nullptr, dictionary().GetSFindPotion(kind));
        EXPECT_EQ(find->seed ? find->seed->structure : nullptr, dictionary().GetSFindSeed(kind));
        EXPECT_EQ(find->weapon ? find->weapon->structure : nullptr, dictionary().GetSFindWeapon(kind));
        EXPECT_EQ(find->mod ? find->mod->structure : nullptr, dictionary().GetSFindMod(kind));
        EXPECT_EQ(find->gameObject()->parent(), &engine.scene().root());
        // Removing each find in turn lets the count at the end show that none was left behind,
        // whatever its features.
        find->TakeOutOfPlay();
    }
    // The finds go at the end of this frame; before it they would still be counted under the root.
    engine.Step();
    EXPECT_EQ(engine.scene().root().ChildCount(), 1u);  // the manager alone
}

TEST_F(ItemsWorld, AFindShowsItsPictureAndSharesItsRecord) {
    Find* a = manager->CreateFind(K::Acorn);
    Find* b = manager->CreateFind(K::Acorn);
    // Same address, so two finds of a kind share one record and a change to it would show in both.
    EXPECT_EQ(&a->GetStructure(), &b->GetStructure());
    ASSERT_NE(a->view, nullptr);
    ASSERT_NE(a->drag, nullptr);
    EXPECT_EQ(ViewOf(*a).find, a);
    // The view uses the sprite renderer on the find's own object, not one on a child.
    EXPECT_EQ(ViewOf(*a).mainSprite, a->gameObject()->GetComponent<eng::SpriteRenderer>());
    EXPECT_EQ(ViewOf(*a).mainSprite->picture(), "Finds/Acorn");
    // None is a valid kind to create: it gives a real find, with an empty picture and no features.
    Find* none = manager->CreateFind(K::None);
    EXPECT_EQ(ViewOf(*none).mainSprite->picture(), "");
    EXPECT_TRUE(none->gameObject()->GetComponents<IFindFeature>().empty());
}

TEST_F(ItemsWorld, ANumberThatNamesNoKindIsAnErrorAndLeavesNothing) {
    // Counted before the call, so that a half-built object left under the root by the failed
    // creation would show.
    size_t before = engine.scene().root().ChildCount();
    // 80 lies in the gap between 77 and 88, where no kind is defined.
    EXPECT_THROW(manager->CreateFind(static_cast<FindKinds>(80)), std::runtime_error);
    EXPECT_EQ(engine.scene().root().ChildCount(), before);
}

TEST_F(ItemsWorld, AFeatureGivenAnotherFeaturesRecordIsAProgrammingError) {
    // Stone has no features, so the one added by hand is the only one on the object.
    Find* find = manager->CreateFind(K::Stone);
    auto* eat = find->gameObject()->AddComponent<FindFeatureEat>();
    // The call compiles with a potion's record, so the mismatch can only be caught at run time.
    // The refused component still accepts a record of the right type afterwards.
    EXPECT_THROW(eat->Setup(*dictionary().GetSFindPotion(K::PotionAttack)), std::logic_error);
    EXPECT_NO_THROW(eat->Setup(*dictionary().GetSFindEat(K::Acorn)));
}

TEST_F(ItemsWorld, DropIsRefusedForQuestFindsAndOtherwiseAskedOfTheCell) {
    auto* open = engine.scene().CreateObject("OpenCell")->AddComponent<TestCell>();
    auto* shut = engine.scene().CreateObject("ShutCell")->AddComponent<TestCell>();
    shut->allowsDrop = false;
    Find* stone = manager->CreateFind(K::Stone);
    Find* book = manager->CreateFind(K::Book);
    EXPECT_FALSE(stone->IsAvDrop());  // never placed: no cell to ask
    stone->SetCell(open);
    // Both finds share the cell that permits dropping, so the different answers come from the
    // finds: Book is a quest find, Stone is not.
    book->SetCell(open);
    EXPECT_TRUE(stone->IsAvDrop());
    EXPECT_FALSE(book->IsAvDrop());
    // Moving the stone to the other cell changes the answer at once, as the find asks its current
    // cell on each call.
    stone->SetCell(shut);
    EXPECT_FALSE(stone->IsAvDrop());
    EXPECT_EQ(stone->cell.get(), shut);
}

TEST_F(ItemsWorld, TheHoldingCellReChecksAndTheMenuOpenOnTheFindCountsAsOpen) {
    auto* cell = engine.scene().CreateObject("Cell")->AddComponent<TestCell>();
    Find* find = manager->CreateFind(K::Fish);
    find->CheckCellState();  // no cell yet: nothing to do
    find->SetCell(cell);
    find->CheckCellState();
    EXPECT_EQ(cell->checks, 1);
    EXPECT_FALSE(find->IsOpenedMenu());
    auto* menu = engine.scene().CreateObject("FindMenu")->AddComponent<FindMenu>();
    // Opening and closing the menu each make the cell check itself once, taking the count from 1
    // to 2 and then 3.
    menu->Show(find);
    EXPECT_TRUE(find->IsOpenedMenu());
    EXPECT_EQ(cell->checks, 2);  // opening re-checks the cell
    menu->Close();
    EXPECT_FALSE(find->IsOpenedMenu());
    EXPECT_EQ(cell->checks, 3);
}

TEST_F(ItemsWorld, AFindTakenOutOfPlayIsGoneAfterTheFrame) {
    auto* cell = engine.scene().CreateObject("Cell")->AddComponent<TestCell>();
    Find* find = manager->CreateFind(K::SeaBuckthorn);
    find->SetCell(cell);
    // Handles turn false when their target is destroyed, so they can be tested after the frame,
    // when the plain pointers must no longer be used.
    eng::Handle<Find> handle(find);
    eng::Handle<FindFeaturePotion> potion(find->potion);
    eng::Handle<eng::GameObject> object(find->gameObject());
    find->TakeOutOfPlay();
    EXPECT_TRUE(handle);  // destruction waits for the end of the frame
    engine.Step();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(potion);
    EXPECT_FALSE(object);
    // Taking a find out of play does not by itself make its cell check its state.
    EXPECT_EQ(cell->checks, 0);
}

TEST_F(ItemsWorld, ACellThatIsGoneLeavesTheFindWithoutACell) {
    auto* cell = engine.scene().CreateObject("Cell")->AddComponent<TestCell>();
    Find* find = manager->CreateFind(K::Stone);
    find->SetCell(cell);
    // The cell's object goes at the end of the next frame; the find stays and its link to the cell
    // empties.
    eng::Destroy(cell->gameObject());
    engine.Step();
    EXPECT_FALSE(find->cell);
    EXPECT_FALSE(find->IsAvDrop());
    // Must do nothing, as for a find that was never placed, and not reach for the destroyed cell.
    find->CheckCellState();
}
