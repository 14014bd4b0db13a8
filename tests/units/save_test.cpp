/*
 * Checks that a saved game brings the Vorlins back as they were, on two levels. The VorlinSave
 * tests run the whole game on a data directory: they save, launch again and compare, and through
 * ReadMain and WriteMain they can look at the record tree in the file or change it between two
 * launches. The bag and record tests leave the file out and work on a single record, handing one
 * to Setup or taking one from GetSaveStructure. In the full-game tests Launch comes before the
 * start to a new game or the main menu, and the trolls manager is fetched again after it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "UnitsWorld.h"
#include "frame/flow/GameManager.h"
#include "save/SaveProcessor.h"
#include "save/SaveXml.h"
#include "support/GameFixture.h"
#include "support/MainSaveFile.h"
#include "units/TrollsFactory.h"

namespace {

class VorlinSave : public test::GameFixture {
protected:
    void NewGame() {
        Launch();
        StartToNewGame();
    }
    std::filesystem::path Main() const { return dataDir / "lbmeiwwc"; }
    // Reads the tree from the file, not from the running game, so a check on it tests what was
    // really written.
    lGameState ReadMain() { return test::ReadSaveTree(Main()); }
    void WriteMain(const lGameState& tree) { test::WriteSaveTree(Main(), tree); }
    // Looked up at the call, so a test that launches again gets the manager that is current then.
    // The tests carry records over a Launch, not references to Vorlins.
    static TrollsManager& Trolls() { return *TrollsManager::Instance; }
    // Puts a new find in the bag by two calls that must use the same index, AddFind and then
    // PlaceFindAtTempCell. The caller picks the index, so a test can leave empty cells before the
    // find.
    static ::Find* Give(ITroll& t, int index, FindKinds kind) {
        ::Find* f = FindsManager::Instance->CreateFind(kind);
        t.inventory.AddFind(index, f);
        t.inventory.PlaceFindAtTempCell(index, f);
        return f;
    }
};

}  // namespace

TEST_F(VorlinSave, TheFourVorlinsComeBackAsTheyWereBagsIncluded) {
    NewGame();
    TrollsManager& m = Trolls();
    Give(*m.finder, 0, FindKinds::Wood);
    Give(*m.finder, 11, FindKinds::Boots);  // the Finder's second page
    Give(*m.scout, 3, FindKinds::Bow);
    Give(*m.warrior, 5, FindKinds::RebirthRing);
    // The bonus of 3 is looked for again after the load, as attackBase + 3.
    m.warrior->AddAttackBonus(3, 4);
    m.warrior->parameters.isPoisoned = true;
    m.warrior->isAttention = true;
    m.princess->parameters.isFrozen = true;
    m.scout->parameters.Web();
    m.scout->parameters.power = 0;
    // One step, while powerBase is 3 after the load: a load that refilled the steps would no
    // longer match the saved record.
    m.finder->parameters.power = 1;
    m.scout->SetupPosition(MapManager::Instance->sectorsStructure->GetSector(6, 5));
    m.finder->SetupPosition(MapManager::Instance->sectorsStructure->GetSector(4, 7));
    GameManager::Instance->Save();
    // Kept in a local as the expected value for the party that the second Launch loads.
    const lTrolls before = *m.GetSaveStructure();
    EXPECT_EQ(ReadMain().trolls->finder, before.finder) << "the file holds what the Vorlins hold";
    // A saved bag has one entry per cell, empty cells included: twelve for the Finder with two
    // finds, six for the Scout with one. The position in the list is the cell, which is why the
    // boots must be at 11.
    EXPECT_EQ(before.finder->inventory.size(), 12u);
    EXPECT_EQ(before.scout->inventory.size(), 6u);
    EXPECT_EQ(before.finder->inventory[11], static_cast<int>(FindKinds::Boots));

    // A new run of the program reads the saved game at start-up.
    Launch();
    StartToMainMenu();
    ASSERT_TRUE(GameManager::Instance->isActiveGame);
    TrollsManager& again = Trolls();
    EXPECT_EQ(*again.GetSaveStructure(), before);
    // From here the checks go past the record to what the load has to rebuild from it: the steps
    // and the attack that the finds give, the bow's action, and the link between Vorlin and sector
    // in both directions.
    EXPECT_EQ(again.finder->inventory.GetFind(11)->kind, FindKinds::Boots);
    EXPECT_EQ(again.finder->parameters.powerBase, 3) << "the boots' step is counted again";
    EXPECT_EQ(again.scout->parameters.attackWeapon,
              FindsManager::Instance->dictionary->GetSFindWeapon(FindKinds::Bow)->GetAttack(TrollTypes::SCOUT));
    EXPECT_TRUE(again.scout->actions.IsAvInstrumentActions(ActionTypes::Bow));
    EXPECT_EQ(again.scout->walker->GetSector(), MapManager::Instance->sectorsStructure->GetSector(6, 5));
    EXPECT_EQ(MapManager::Instance->sectorsStructure->GetSector(4, 7)->walkPlace->GetTroll(), again.finder.get());
    EXPECT_EQ(again.warrior->parameters.attack, again.warrior->parameters.attackBase + 3);
    EXPECT_TRUE(again.scout->parameters.isWeb);
}

// The turn may be handed back, and the game saved, after an enemy's last blow but before its
// death check has run: the Vorlin then stands where it fell with no health left. Such a file
// loads as the death leaves the Vorlin in the running game, in the village with no steps,
// potions or poison, and leaves its sector free.
TEST_F(VorlinSave, AVorlinSavedBeforeItsDeathCheckLoadsAsItsDeathLeavesIt) {
    NewGame();
    TrollsManager& m = Trolls();
    Sector* fell = MapManager::Instance->sectorsStructure->GetSector(4, 7);
    m.scout->SetupPosition(fell);
    // Bonus, poison and leftover steps give the death something to clear, so a load that skipped
    // part of it would differ from the running game.
    m.scout->AddAttackBonus(3, 4);
    m.scout->parameters.isPoisoned = true;
    m.scout->parameters.power = 2;
    // Takes the whole health away but passes false, and the Vorlin is not marked dead yet.
    // CheckDead does that further down, after the save.
    m.scout->parameters.Hurt(m.scout->parameters.health, false);
    ASSERT_FALSE(m.scout->parameters.isDead) << "the death waits for its check";
    GameManager::Instance->Save();
    ASSERT_EQ(ReadMain().trolls->scout->x, 4) << "saved where it fell";

    // The running game's own death.
    m.scout->walker->CheckDead();
    // Gives the death time to finish; by then the Vorlin is expected in the central sector.
    engine->RunFor(3);
    // The expected record comes from the running game instead of being written out by hand, so the
    // live death and the load are held to the same outcome. The Save above came before CheckDead,
    // so the load has to work out the death itself.
    const lTroll died = m.scout->GetSaveStructure();
    EXPECT_EQ(m.scout->walker->GetSector(), MapManager::Instance->sectorsStructure->GetCentralSector());

    Launch();
    StartToMainMenu();
    ASSERT_TRUE(GameManager::Instance->isActiveGame);
    ITroll& loaded = *Trolls().scout;
    EXPECT_TRUE(loaded.parameters.isDead);
    EXPECT_EQ(loaded.GetSaveStructure(), died) << "the loaded Vorlin is the one its death left";
    EXPECT_EQ(loaded.walker->GetSector(), MapManager::Instance->sectorsStructure->GetCentralSector());
    EXPECT_EQ(MapManager::Instance->sectorsStructure->GetSector(4, 7)->walkPlace->walker.get(), nullptr)
        << "nobody keeps watch where it fell";
}

TEST_F(VorlinSave, ABagOrAPlaceOffTheRecordsDamagesTheFile) {
    struct Case {
        const char* name;
        std::function<void(lTrolls&)> damage;
    };
    // The first case goes through the same reading and writing with no change, which shows that
    // the round trip alone doesn't spoil a file. The Finder's extra entry is None, so a list that
    // is too long counts as damage even when the surplus is empty.
    const Case cases[] = {
        {"untouched", nullptr},
        {"a bag index past the warrior's six cells",
         [](lTrolls& t) { t.warrior->inventory.push_back(static_cast<int>(FindKinds::Wood)); }},
        {"the finder's thirteenth cell",
         [](lTrolls& t) { t.finder->inventory.push_back(static_cast<int>(FindKinds::None)); }},
        {"the scout off the map", [](lTrolls& t) { t.scout->x = 13; }},
        {"the princess at a corner outside the hexagon", [](lTrolls& t) { t.princess->x = 0, t.princess->y = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewGame();
        // No Save is called here: the test relies on the start of a new game having written the
        // main file.
        lGameState tree = ReadMain();
        // The untouched case holds an empty function, and calling that would throw.
        if (c.damage) c.damage(*tree.trolls);
        WriteMain(tree);
        Launch();
        StartToMainMenu();
        if (!c.damage) {
            EXPECT_TRUE(GameManager::Instance->isActiveGame) << "the file as written loads";
        } else {
            EXPECT_FALSE(GameManager::Instance->isActiveGame) << "damaged, and no backup to fall back on";
            EXPECT_EQ(Trolls().scout->walker->GetSector(), nullptr) << "nothing of the file was applied";
        }
        // Clears what this case wrote, so the next one can't load it. remove_all takes the
        // directory itself away too, so it has to be made again.
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
    }
}

class VorlinBagRecord : public unitstest::UnitsWorld {};

// The bag's reader never writes past its cells, whatever reaches it.
TEST_F(VorlinBagRecord, ALongerSavedBagFillsOnlyTheBagsCells) {
    lTroll record = TrollsFactory::CreateNewTroll(TrollTypes::WARRIOR);
    // Twelve finds for six cells: six are made, and the record written back has six entries, so
    // the surplus doesn't reach the next save either.
    record.inventory.assign(12, static_cast<int>(FindKinds::Wood));
    trolls->warrior->Setup(&record);
    EXPECT_EQ(trolls->warrior->inventory.finds.size(), 6u);
    EXPECT_EQ(trolls->warrior->inventory.GetFindsCount(), 6);
    EXPECT_EQ(trolls->warrior->GetSaveStructure().inventory.size(), 6u);
    // A new-game record's twelve empty entries make nothing in a six-cell bag.
    const lTroll fresh = TrollsFactory::CreateNewTroll(TrollTypes::SCOUT);
    // A new record has twelve entries even for the Scout, whose bag holds six, so Setup has to
    // accept a list longer than the bag.
    EXPECT_EQ(fresh.inventory.size(), 12u);
    trolls->scout->Setup(&fresh);
    EXPECT_EQ(trolls->scout->inventory.GetFindsCount(), 0);
    EXPECT_EQ(fresh.power, 5);
    EXPECT_EQ(fresh.x, 6);
    EXPECT_EQ(fresh.y, 6);
}

class VorlinRecord : public unitstest::UnitsWorld {};

// Each of a Vorlin's values lands in the record's field of the same meaning: set apart from one
// another, no two can be swapped unseen.
TEST_F(VorlinRecord, EachValueOfTheVorlinIsWrittenUnderItsOwnName) {
    ITroll& w = Warrior();
    TrollParameters& p = w.parameters;
    p.SetLevel(2);
    p.health = 7;
    p.trollName = "Gorm";
    // A potion fills its own amount and the turn count, not the plain bonus: 6 for 4 turns is
    // written as attackPotion 6, attackBonusTurns 4 and attackBonus 0.
    p.AddAttackBonusPotion(6, 4);
    p.AddDefendBonusPotion(8, 3);
    p.power = 1;
    p.isWeb = true;
    p.isPoisoned = true;
    p.isFrozen = true;
    w.isAttention = true;
    w.SetupPosition(&At(6, 5));
    ::Find* stone = FindsManager::Instance->CreateFind(FindKinds::Stone);
    w.inventory.AddFind(2, stone);
    w.inventory.PlaceFindAtTempCell(2, stone);

    const lTroll& r = w.GetSaveStructure();
    EXPECT_EQ(r.trollName, "Gorm");
    std::vector<int> bag(lTroll::kBagCells, static_cast<int>(FindKinds::None));
    bag[2] = static_cast<int>(FindKinds::Stone);
    EXPECT_EQ(r.inventory, bag);
    struct Field {
        const char* name;
        int written;
        int expected;
    };
    const Field fields[] = {
        {"level", r.level, 2},
        {"health", r.health, 7},
        {"trollType", r.trollType, static_cast<int>(TrollTypes::WARRIOR)},
        {"defendBonus", r.defendBonus, 0},
        {"defendBonusTurns", r.defendBonusTurns, 3},
        {"attackBonus", r.attackBonus, 0},
        {"attackBonusTurns", r.attackBonusTurns, 4},
        {"power", r.power, 1},
        {"isWeb", r.isWeb, 1},
        {"isPoison", r.isPoison, 1},
        {"x", r.x, 6},
        {"y", r.y, 5},
        {"attackPotion", r.attackPotion, 6},
        {"defendPotion", r.defendPotion, 8},
        {"isAttention", r.isAttention, 1},
        {"isFrozen", r.isFrozen, 1},
    };
    // The name goes into the message because the fields share one line of code; EXPECT carries on,
    // so one run reports each field that is off.
    for (const Field& f : fields) EXPECT_EQ(f.written, f.expected) << f.name;
}
