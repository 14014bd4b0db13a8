/*
 * Fixes the XML form of a saved game in both directions. GameStateToXml must name and order fields
 * and fill lists as the tables here say, and GameStateFromXml must rebuild an equal tree from that
 * text. The layout tests parse the text with pugixml and find records by XPath, independently of
 * the game's own reader, since writer and reader could agree on a wrong name. The last tests feed
 * hand-written XML to ReadXmlRecord and GameStateFromXml to settle what is tolerated and what
 * counts as SaveDamaged.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>


#include "save/SaveDamaged.h"
#include "save/SaveXml.h"
#include "save/lGameState.h"
#include "SaveTestSupport.h"

namespace {

using savetest::MakeFullGameState;

// load_string copies the text into the document, so the returned tree stays valid after the string
// is gone. The check is EXPECT and not ASSERT because a fatal assertion needs a function returning
// void; after bad XML the caller goes on with whatever was parsed.
pugi::xml_document Parse(const std::string& xml) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(xml.c_str()));
    return doc;
}

// Joins names with single spaces in document order, so one comparison with a literal checks
// presence, spelling, order and repetition: three int children give "int int int". Text and other
// children that are not elements are skipped. A null node, or one with nothing to list, gives an
// empty string.
std::string Names(pugi::xml_node node, bool attributes) {
    std::string names;
    auto add = [&](const char* name) { names += (names.empty() ? "" : " ") + std::string(name); };
    if (attributes)
        for (pugi::xml_attribute a : node.attributes()) add(a.name());
    else
        for (pugi::xml_node c : node.children())
            if (c.type() == pugi::node_element) add(c.name());
    return names;
}

TEST(SaveXml, RoundTripKeepsEveryField) {
    const lGameState original = MakeFullGameState(42);
    const std::string xml = GameStateToXml(original);
    std::unique_ptr<lGameState> read = GameStateFromXml(xml);
    // Catches a field lost or altered on the way, as far as operator== of lGameState compares it;
    // the text comparison below does not depend on that operator.
    EXPECT_TRUE(*read == original);
    // Nothing is lost or reordered on a second pass either.
    EXPECT_EQ(GameStateToXml(*read), xml);
}

TEST(SaveXml, DocumentHasDeclarationAndNoByteOrderMark) {
    const std::string xml = GameStateToXml(MakeFullGameState());
    // With position 0, rfind can match only at the very start, so anything in front of the
    // declaration, even a space, gives npos. The message shows the first 60 characters.
    EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>", 0), 0u) << xml.substr(0, 60);
    EXPECT_EQ(xml.find("\xEF\xBB\xBF"), std::string::npos);
    EXPECT_EQ(Parse(xml).document_element().name(), std::string("GameState"));
}

// Every record's attributes and child elements, by name and in order.
TEST(SaveXml, LayoutOfEveryRecord) {
    const pugi::xml_document doc = Parse(GameStateToXml(MakeFullGameState()));
    struct Row {
        const char* path;
        const char* attributes;
        const char* children;
    };
    // Shared by the finder and the warrior, which both have a name in this tree. It must outlive
    // rows, which keep only the pointer from c_str().
    const std::string troll =
        "level health trollName trollType defendBonus defendBonusTurns attackBonus attackBonusTurns power isWeb "
        "isPoison x y inventory attackPotion defendPotion isAttention isFrozen";
    // An empty string means no attributes, or no child elements. Which of the two forms a field
    // takes is part of the format: garden keeps its five fields as attributes, sector all nineteen
    // as children. One entry stands for its whole list, and XPath counts from 1, so sector[40] is
    // sectors[39].
    const Row rows[] = {
        {"/GameState", "isActiveGame isSound dayOfWeek lastVersion daySinceBegin",
         "level mapStructure workshopInventory donate difSettings marketOffer villageCells enemies gardens interface "
         "trolls buildings Weather Quests"},
        {"/GameState/level", "isDialogShowed isAvButtonRecipes isAvButtonClock isNeedToAutoOpenDialog numLevel isTargetReached",
         "targetValues savedVorlins"},
        {"/GameState/level/targetValues", "", "int int int"},
        {"/GameState/mapStructure", "", "sectors"},
        {"/GameState/mapStructure/sectors/sector[40]", "",
         "sectorType sectorState imageNum walkPrice findKind x y radius isWeb isPoison isStorm isTorch isTorchCrystal "
         "stormLive timeWithoutTroll isTrap stepsTillTerramorph isTerramorph newSectorType"},
        {"/GameState/workshopInventory", "", "cellsInventory cellsCraftTable"},
        {"/GameState/workshopInventory/cellsCraftTable", "", "int int"},
        {"/GameState/donate", "", "donatedFinds"},
        {"/GameState/donate/donatedFinds/find[3]", "", "isActive isReceived donateVar"},
        {"/GameState/difSettings", "", "isCheckVorlinsTurns difLevel"},
        {"/GameState/marketOffer", "", "cellsMarket scalesMarket scalesPlayer"},
        {"/GameState/villageCells", "", "inventory"},
        {"/GameState/enemies", "", "enemies dens"},
        {"/GameState/enemies/enemies/enemy[5]", "",
         "isActive kind power health x y isSlave isStopped master changeSectorDelay"},
        {"/GameState/enemies/dens/den[2]", "", "isActive kind health x y"},
        {"/GameState/gardens", "isNews", "gardens"},
        {"/GameState/gardens/gardens/garden[2]", "find1 find2 growTime isAv seed", ""},
        {"/GameState/interface", "", "isMapButtonAttention isBookAttention isVillageAttention isClockAttention"},
        {"/GameState/trolls", "", "finder warrior scout princess"},
        {"/GameState/trolls/finder", "", troll.c_str()},
        {"/GameState/trolls/warrior", "", troll.c_str()},
        // An absent text is not written.
        {"/GameState/trolls/princess",
         "", "level health trollType defendBonus defendBonusTurns attackBonus attackBonusTurns power isWeb isPoison x y "
             "inventory attackPotion defendPotion isAttention isFrozen"},
        {"/GameState/buildings/building[9]", "level isAvailable isAttention isAvTrollAtHomeMarker",
         "isLearnOpened UpgradeState"},
        {"/GameState/buildings/building[9]/UpgradeState", "", "int int int"},
        {"/GameState/Weather", "", "wish weather days"},
        {"/GameState/Quests", "", "sectorType mapEvents"},
        {"/GameState/Quests/mapEvents", "", "int int int int"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        pugi::xml_node node = doc.select_node(row.path).node();
        // A path that matches nothing yields a null node, for which both name lists would be
        // empty. Stopping here reports the missing record itself and not two puzzling differences.
        ASSERT_TRUE(node);
        EXPECT_EQ(Names(node, true), row.attributes);
        EXPECT_EQ(Names(node, false), row.children);
    }

    struct Count {
        const char* path;
        size_t count;
    };
    // The rows above look at single entries, so list lengths are checked apart. A path without an
    // index selects all matching nodes, for example 12 bag slots for the finder against 6 for the
    // warrior.
    const Count counts[] = {
        {"/GameState/mapStructure/sectors/sector", 127},
        {"/GameState/workshopInventory/cellsInventory/int", 18},
        {"/GameState/donate/donatedFinds/find", 20},
        {"/GameState/marketOffer/cellsMarket/int", 6},
        {"/GameState/marketOffer/scalesMarket/int", 2},
        {"/GameState/marketOffer/scalesPlayer/int", 2},
        {"/GameState/villageCells/inventory/int", 9},
        {"/GameState/enemies/enemies/enemy", 40},
        {"/GameState/enemies/dens/den", 20},
        {"/GameState/gardens/gardens/garden", 3},
        {"/GameState/trolls/finder/inventory/int", 12},
        {"/GameState/trolls/warrior/inventory/int", 6},
        {"/GameState/trolls/scout/inventory/int", 6},
        {"/GameState/trolls/princess/inventory/int", 6},
        {"/GameState/buildings/building", 9},
    };
    for (const Count& c : counts) EXPECT_EQ(doc.select_nodes(c.path).size(), c.count) << c.path;
}

// Each field's value under its own name (a swapped pair of names would survive a round trip).
TEST(SaveXml, EveryFieldUnderItsOwnName) {
    const lGameState s = MakeFullGameState(7);
    const pugi::xml_document doc = Parse(GameStateToXml(s));
    // C++ indices start at 0 and XPath at 1, so sectors[33] is sector[34] in the table, enemies[6]
    // is enemy[7], dens[4] is den[5] and buildings[5] is building[6]. Changing an index here means
    // changing the paths with it.
    const lSector& sector = s.mapStructure->sectors[33];
    const lEnemy& enemy = s.enemies->enemies[6];
    const lDen& den = s.enemies->dens[4];
    const lTroll& scout = *s.trolls->scout;
    const lSavedBuilding& building = s.buildings[5];
    auto b = [](bool v) { return std::string(v ? "true" : "false"); };
    auto i = [](int v) { return std::to_string(v); };
    // Literal values repeat what MakeFullGameState(7) puts in the tree, so a change to that
    // fixture must be made here too; rows built with b and i follow it by themselves. A swapped
    // pair of names shows up only where the two fields hold different values.
    const std::pair<std::string, std::string> rows[] = {
        {"/GameState/@isActiveGame", "true"},
        {"/GameState/@isSound", "false"},
        {"/GameState/@dayOfWeek", "3"},
        {"/GameState/@lastVersion", "61"},
        {"/GameState/@daySinceBegin", "7"},
        {"/GameState/level/@isDialogShowed", "true"},
        {"/GameState/level/@isAvButtonRecipes", "false"},
        {"/GameState/level/@isAvButtonClock", "true"},
        {"/GameState/level/@isNeedToAutoOpenDialog", "false"},
        {"/GameState/level/@numLevel", "17"},
        {"/GameState/level/@isTargetReached", "true"},
        {"/GameState/level/targetValues/int[2]", "3"},
        {"/GameState/level/savedVorlins", "4"},
        {"/GameState/mapStructure/sectors/sector[34]/sectorType", i(sector.sectorType)},
        {"/GameState/mapStructure/sectors/sector[34]/sectorState", i(sector.sectorState)},
        {"/GameState/mapStructure/sectors/sector[34]/imageNum", i(sector.imageNum)},
        {"/GameState/mapStructure/sectors/sector[34]/walkPrice", i(sector.walkPrice)},
        {"/GameState/mapStructure/sectors/sector[34]/findKind", i(sector.findKind)},
        {"/GameState/mapStructure/sectors/sector[34]/x", i(sector.x)},
        {"/GameState/mapStructure/sectors/sector[34]/y", i(sector.y)},
        {"/GameState/mapStructure/sectors/sector[34]/radius", i(sector.radius)},
        {"/GameState/mapStructure/sectors/sector[34]/isWeb", b(sector.isWeb)},
        {"/GameState/mapStructure/sectors/sector[34]/isPoison", b(sector.isPoison)},
        {"/GameState/mapStructure/sectors/sector[34]/isStorm", b(sector.isStorm)},
        {"/GameState/mapStructure/sectors/sector[34]/isTorch", b(sector.isTorch)},
        {"/GameState/mapStructure/sectors/sector[34]/isTorchCrystal", b(sector.isTorchCrystal)},
        {"/GameState/mapStructure/sectors/sector[34]/stormLive", i(sector.stormLive)},
        {"/GameState/mapStructure/sectors/sector[34]/timeWithoutTroll", i(sector.timeWithoutTroll)},
        {"/GameState/mapStructure/sectors/sector[34]/isTrap", b(sector.isTrap)},
        {"/GameState/mapStructure/sectors/sector[34]/stepsTillTerramorph", i(sector.stepsTillTerramorph)},
        {"/GameState/mapStructure/sectors/sector[34]/isTerramorph", b(sector.isTerramorph)},
        {"/GameState/mapStructure/sectors/sector[34]/newSectorType", i(sector.newSectorType)},
        {"/GameState/workshopInventory/cellsInventory/int[4]", "42"},
        {"/GameState/workshopInventory/cellsCraftTable/int[2]", "88"},
        {"/GameState/donate/donatedFinds/find[2]/isActive", "true"},
        {"/GameState/donate/donatedFinds/find[2]/isReceived", "false"},
        {"/GameState/donate/donatedFinds/find[2]/donateVar", "8"},
        {"/GameState/difSettings/isCheckVorlinsTurns", "true"},
        {"/GameState/difSettings/difLevel", "2"},
        {"/GameState/marketOffer/cellsMarket/int[6]", "42"},
        {"/GameState/marketOffer/scalesMarket/int[1]", "6"},
        {"/GameState/marketOffer/scalesPlayer/int[1]", "88"},
        {"/GameState/villageCells/inventory/int[1]", "10"},
        {"/GameState/enemies/enemies/enemy[7]/isActive", b(enemy.isActive)},
        {"/GameState/enemies/enemies/enemy[7]/kind", i(enemy.kind)},
        {"/GameState/enemies/enemies/enemy[7]/power", i(enemy.power)},
        {"/GameState/enemies/enemies/enemy[7]/health", i(enemy.health)},
        {"/GameState/enemies/enemies/enemy[7]/x", i(enemy.x)},
        {"/GameState/enemies/enemies/enemy[7]/y", i(enemy.y)},
        {"/GameState/enemies/enemies/enemy[7]/isSlave", b(enemy.isSlave)},
        {"/GameState/enemies/enemies/enemy[7]/isStopped", b(enemy.isStopped)},
        {"/GameState/enemies/enemies/enemy[7]/master", i(enemy.master)},
        {"/GameState/enemies/enemies/enemy[7]/changeSectorDelay", i(enemy.changeSectorDelay)},
        {"/GameState/enemies/dens/den[5]/isActive", b(den.isActive)},
        {"/GameState/enemies/dens/den[5]/kind", i(den.kind)},
        {"/GameState/enemies/dens/den[5]/health", i(den.health)},
        {"/GameState/enemies/dens/den[5]/x", i(den.x)},
        {"/GameState/enemies/dens/den[5]/y", i(den.y)},
        {"/GameState/gardens/@isNews", "true"},
        {"/GameState/gardens/gardens/garden[1]/@find1", "7"},
        {"/GameState/gardens/gardens/garden[1]/@find2", "42"},
        {"/GameState/gardens/gardens/garden[1]/@growTime", "3"},
        {"/GameState/gardens/gardens/garden[1]/@isAv", "true"},
        {"/GameState/gardens/gardens/garden[1]/@seed", "62"},
        {"/GameState/interface/isMapButtonAttention", "true"},
        {"/GameState/interface/isBookAttention", "false"},
        {"/GameState/interface/isVillageAttention", "true"},
        {"/GameState/interface/isClockAttention", "false"},
        {"/GameState/trolls/scout/level", i(scout.level)},
        {"/GameState/trolls/scout/health", i(scout.health)},
        {"/GameState/trolls/scout/trollName", scout.trollName},
        {"/GameState/trolls/warrior/trollName", "Воин"},
        {"/GameState/trolls/scout/trollType", "2"},
        {"/GameState/trolls/scout/defendBonus", "0"},
        {"/GameState/trolls/scout/defendBonusTurns", i(scout.defendBonusTurns)},
        {"/GameState/trolls/scout/attackBonus", "0"},
        {"/GameState/trolls/scout/attackBonusTurns", i(scout.attackBonusTurns)},
        {"/GameState/trolls/scout/power", i(scout.power)},
        {"/GameState/trolls/scout/isWeb", b(scout.isWeb)},
        {"/GameState/trolls/scout/isPoison", b(scout.isPoison)},
        {"/GameState/trolls/scout/x", i(scout.x)},
        {"/GameState/trolls/scout/y", i(scout.y)},
        {"/GameState/trolls/scout/inventory/int[6]", "88"},
        {"/GameState/trolls/scout/attackPotion", i(scout.attackPotion)},
        {"/GameState/trolls/scout/defendPotion", i(scout.defendPotion)},
        {"/GameState/trolls/scout/isAttention", b(scout.isAttention)},
        {"/GameState/trolls/scout/isFrozen", b(scout.isFrozen)},
        {"/GameState/buildings/building[6]/@level", i(building.level)},
        {"/GameState/buildings/building[6]/@isAvailable", b(building.isAvailable)},
        {"/GameState/buildings/building[6]/@isAttention", b(building.isAttention)},
        {"/GameState/buildings/building[6]/@isAvTrollAtHomeMarker", b(building.isAvTrollAtHomeMarker)},
        {"/GameState/buildings/building[6]/isLearnOpened", b(building.isLearnOpened)},
        {"/GameState/buildings/building[6]/UpgradeState/int[2]", "6"},
        {"/GameState/Weather/wish", "88"},
        {"/GameState/Weather/weather", "1"},
        {"/GameState/Weather/days", "5"},
        {"/GameState/Quests/sectorType", "11"},
        {"/GameState/Quests/mapEvents/int[2]", "27"},
        {"/GameState/Quests/mapEvents/int[4]", "0"},
    };
    for (const auto& [path, expected] : rows) {
        pugi::xpath_node found = doc.select_node(path.c_str());
        ASSERT_TRUE(found) << path;
        // A path ending in /@name gives a result with its attribute set; the other paths give an
        // element, whose value is the text inside it. child_value returns an empty string when
        // there is no text, so such a row fails in the comparison.
        const std::string value = found.attribute() ? found.attribute().value() : found.node().child_value();
        EXPECT_EQ(value, expected) << path;
    }
}

TEST(SaveXml, NewTreeHoldsOnlyWeatherAndQuestsWithFourZeroEvents) {
    // A default lGameState already has its weather and quests. The writer leaves out the other
    // records altogether, the buildings list included, and does not write empty elements for them.
    const pugi::xml_document doc = Parse(GameStateToXml(lGameState()));
    EXPECT_EQ(Names(doc.document_element(), false), "Weather Quests");
    // Validation refuses a quest record with 3 events, so a new tree must start with the full
    // four.
    EXPECT_EQ(Names(doc.child("GameState").child("Quests").child("mapEvents"), false), "int int int int");
    for (pugi::xml_node item : doc.child("GameState").child("Quests").child("mapEvents").children())
        EXPECT_STREQ(item.child_value(), "0");
}

TEST(SaveXml, ReadingMatchesByNameSkipsUnknownAndKeepsConstructorValues) {
    pugi::xml_document doc;
    // The x inside unknown must not reach the record, y comes before x, 3 has spaces around it, 9
    // has a plus sign, and the element named other is passed over in the list, which leaves 1 and
    // 88.
    ASSERT_TRUE(doc.load_string(
        "<troll><unknown><x>1</x></unknown><y> 3 </y><isWeb>true</isWeb><x>+9</x>"
        "<inventory><int>1</int><other>5</other><int>88</int></inventory><extra/></troll>"));
    lTroll troll;
    ReadXmlRecord(doc.child("troll"), troll);
    EXPECT_EQ(troll.x, 9);
    EXPECT_EQ(troll.y, 3);
    EXPECT_TRUE(troll.isWeb);
    // The entries read replace the constructor's and are not added to them: a new lTroll starts
    // with twelve, as the second half of this test shows, and this one ends with two.
    EXPECT_EQ(troll.inventory, (std::vector<int>{1, 88}));
    // Absent fields keep what the constructor gave them.
    EXPECT_EQ(troll.level, 0);
    EXPECT_FALSE(troll.isFrozen);

    lTroll fresh;
    // Loading again discards the previous tree, so nodes taken from doc before this line must not
    // be used after it.
    ASSERT_TRUE(doc.load_string("<troll/>"));
    ReadXmlRecord(doc.child("troll"), fresh);
    // An absent inventory element does not mean an empty bag: the constructor's twelve slots of
    // FindKinds::None stay. The position likewise stays at (6, 6), the village cell.
    EXPECT_EQ(fresh.inventory, std::vector<int>(12, static_cast<int>(FindKinds::None)));
    EXPECT_EQ(fresh.x, 6);
    EXPECT_EQ(fresh.y, 6);
}

TEST(SaveXml, BadValuesAndDocumentsAreDamaged) {
    // The first six are well-formed XML with a value of the wrong form: a word for a number, a
    // bool spelled yes, 99999999999 beyond the 32-bit limit of 2147483647, a fraction, an empty
    // number and a bad list item. The other five fail as documents: an unclosed tag, a wrong root
    // name, two roots, no text at all, and text without an element.
    const char* damaged[] = {
        "<GameState dayOfWeek=\"three\"/>",
        "<GameState isSound=\"yes\"/>",
        "<GameState dayOfWeek=\"99999999999\"/>",
        "<GameState><level numLevel=\"1.5\"/></GameState>",
        "<GameState><Weather><days></days></Weather></GameState>",
        "<GameState><level><targetValues><int>x</int></targetValues></level></GameState>",
        "<GameState>",
        "<SaveState/>",
        "<GameState/><GameState/>",
        "",
        "just text",
    };
    // Parse errors and bad values must both arrive as SaveDamaged, so a caller can handle them
    // with one catch.
    for (const char* text : damaged) EXPECT_THROW(GameStateFromXml(text), SaveDamaged) << text;
    // Spaces around a number and a minus sign are allowed. Reading checks the form of a value and
    // lets -4 through; range rules, such as the one refusing dayOfWeek 8, are tested on
    // ValidateLoadedGameState.
    EXPECT_NO_THROW(GameStateFromXml("<?xml version=\"1.0\"?>\n<GameState dayOfWeek=\" -4 \"/>\n"));
    // A plain file saved by an editor may begin with a byte-order mark.
    EXPECT_NO_THROW(GameStateFromXml("\xEF\xBB\xBF<GameState/>"));
}

}  // namespace
