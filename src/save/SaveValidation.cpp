#include "save/SaveValidation.h"

#include <algorithm>
#include <string>
#include <vector>

#include "campaign/kinds/LevelTargetValuesCount.h"
#include "frame/base/Settings.h"
#include "frame/base/IDifLevel.h"
#include "items/kinds/FindKinds.h"
#include "map/kinds/MapEventTypes.h"
#include "map/kinds/MapGrid.h"
#include "map/kinds/SectorStates.h"
#include "map/kinds/SurfaceTypes.h"
#include "map/kinds/WeatherTypes.h"
#include "map/kinds/WorldCalendar.h"
#include "save/SaveDamaged.h"
#include "save/SavedKindRows.h"
#include "save/lGameState.h"
#include "units/kinds/TrollTypes.h"

namespace {

constexpr int kLevelCount = static_cast<int>(kLevelTargetValuesCount.size());
// A counter that grows by a few a turn at most (a level's counts, the peasants brought home, the
// steps an enemy owes) stays far below this in any game a player can live through, and so far
// from wrapping that nothing adding to it can.
constexpr int kLastCount = 1'000'000'000;
// A sector's picture: 0 to 2 from the map's making, 0 or 1 after a change.
constexpr int kLastSectorPicture = 2;
// The game only ever sets a walk price of 1; a saved game may carry a dearer one, up to a price
// no Vorlin's turn can pay, which keeps an enemy's steps owed within bounds.
constexpr int kDearestWalk = 100;
// A storm is raised with three lives and dies at 0.
constexpr int kStormLives = 3;
// The longest surface-change countdown (to cataclysm snow).
constexpr int kLongestSurfaceChange = 5;

// The largest of one value over the three difficulty presets: a game may change its preset, and
// a countdown started under one runs on under another.
template <class Value>
int LargestOverPresets(Value value) {
    return std::max({value(DifLevelEasy()), value(DifLevelNorm()), value(DifLevelHard())});
}

int LongestWeatherCountdown() {
    return LargestOverPresets([](const IDifLevel& p) { return p.daysUntillBadWeatherMax; });
}

// What a check is about, named in the message only when the check fails: "sector 3", "level".
struct Subject {
    const char* name;
    int index = -1;

    std::string Text() const { return index < 0 ? std::string(name) : std::string(name) + " " + std::to_string(index); }
};

[[noreturn]] void Fail(const Subject& subject, const std::string& what) { throw SaveDamaged(subject.Text() + " " + what); }

void CheckRange(const Subject& subject, const char* field, int value, int min, int max) {
    if (value < min || value > max) Fail(subject, std::string("has ") + field + " " + std::to_string(value));
}

template <class E>
void CheckEnum(const Subject& subject, const char* field, int value, E last) {
    CheckRange(subject, field, value, 0, static_cast<int>(last));
}

void CheckFind(const Subject& subject, const char* field, int value) {
    if (!IsValidFindKind(value)) Fail(subject, std::string("has ") + field + " " + std::to_string(value));
}

void CheckFinds(const Subject& subject, const char* field, const std::vector<int>& values) {
    for (int value : values) CheckFind(subject, field, value);
}

void CheckLength(const Subject& subject, const char* field, size_t length, size_t expected) {
    if (length != expected)
        Fail(subject, std::string("has ") + std::to_string(length) + " " + field + " entries, not " +
                          std::to_string(expected));
}

void CheckCell(const Subject& subject, int x, int y) {
    CheckRange(subject, "x", x, 0, kMapGridSize - 1);
    CheckRange(subject, "y", y, 0, kMapGridSize - 1);
    if (!IsMapCell(x, y))
        Fail(subject, "is at (" + std::to_string(x) + ", " + std::to_string(y) + "), outside the map");
}

template <class R>
const R& Present(const std::shared_ptr<R>& record, const char* name) {
    if (!record) throw SaveDamaged(std::string("the saved game has no ") + name);
    return *record;
}

bool IsUtf8(const std::string& text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t extra = 0;
        unsigned min = 0;
        unsigned code = 0;
        if (lead < 0x80) { ++i; continue; }
        if ((lead & 0xE0) == 0xC0) { extra = 1; min = 0x80; code = lead & 0x1F; }
        else if ((lead & 0xF0) == 0xE0) { extra = 2; min = 0x800; code = lead & 0x0F; }
        else if ((lead & 0xF8) == 0xF0) { extra = 3; min = 0x10000; code = lead & 0x07; }
        else return false;
        if (i + extra >= text.size()) return false;
        for (size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

void CheckSectors(const lMapStructure& map) {
    CheckLength({"the map"}, "sector", map.sectors.size(), kMapSectorCount);
    bool seen[kMapGridSize][kMapGridSize] = {};
    for (size_t i = 0; i < map.sectors.size(); ++i) {
        const lSector& s = map.sectors[i];
        const Subject subject{"sector", static_cast<int>(i)};
        CheckCell(subject, s.x, s.y);
        if (seen[s.x][s.y])
            Fail(subject, "repeats the cell (" + std::to_string(s.x) + ", " + std::to_string(s.y) + ")");
        seen[s.x][s.y] = true;
        CheckEnum(subject, "sectorType", s.sectorType, SurfaceTypes::QuestHole);
        CheckEnum(subject, "sectorState", s.sectorState, SectorStates::IsFog);
        CheckFind(subject, "findKind", s.findKind);
        // The fog rule and the quests trust the saved ring, so it must be the cell's own.
        if (s.radius != RingOfCell(s.x, s.y))
            Fail(subject, "has radius " + std::to_string(s.radius) + " but lies in ring " + std::to_string(RingOfCell(s.x, s.y)));
        CheckEnum(subject, "newSectorType", s.newSectorType, SurfaceTypes::QuestHole);
        if (s.walkPrice > kDearestWalk) Fail(subject, "has walkPrice " + std::to_string(s.walkPrice));
        CheckRange(subject, "imageNum", s.imageNum, 0, kLastSectorPicture);
        // A standing storm has a life left; a dead one has none.
        CheckRange(subject, "stormLive", s.stormLive, s.isStorm ? 1 : 0, kStormLives);
        CheckRange(subject, "timeWithoutTroll", s.timeWithoutTroll, 0, kWorldLastDay);
        // A running countdown ends as it reaches 0.
        CheckRange(subject, "stepsTillTerramorph", s.stepsTillTerramorph, s.isTerramorph ? 1 : 0, kLongestSurfaceChange);
    }
}

void CheckTroll(const lTroll& troll, const char* place, TrollTypes type) {
    const Subject subject{place};
    if (troll.trollType != static_cast<int>(type))
        Fail(subject, "has trollType " + std::to_string(troll.trollType) + ", not " +
                          std::to_string(static_cast<int>(type)));
    const size_t cells = static_cast<size_t>(lTroll::BagCellsOf(type));
    if (troll.inventory.size() > cells)
        Fail(subject, "carries " + std::to_string(troll.inventory.size()) + " bag entries, more than " +
                          std::to_string(cells));
    CheckFinds(subject, "inventory", troll.inventory);
    CheckCell(subject, troll.x, troll.y);
    const int kind = static_cast<int>(type);
    CheckRange(subject, "level", troll.level, 0, SavedVorlinTopLevel(kind));
    // 0 is a Vorlin that died; above the reach no level and Tree ever gave it.
    CheckRange(subject, "health", troll.health, 0, SavedVorlinHealthReach(kind));
    // More steps than its turn gives are cut to them on loading; fewer than none are never had.
    CheckRange(subject, "power", troll.power, 0, kLastCount);
    CheckRange(subject, "attackBonusTurns", troll.attackBonusTurns, 0, SavedPotionTurns());
    CheckRange(subject, "defendBonusTurns", troll.defendBonusTurns, 0, SavedPotionTurns());
    CheckRange(subject, "attackPotion", troll.attackPotion, 0, kLastCount);
    CheckRange(subject, "defendPotion", troll.defendPotion, 0, kLastCount);
    if (!IsUtf8(troll.trollName)) Fail(subject, "has a name that is not UTF-8");
    // Control characters never belong in a name, and a carriage return would not read back.
    for (char c : troll.trollName)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) Fail(subject, "has a control character in its name");
}


// An active walker stands on a map sector that is not the village, and no other active walker
// stands there too.
void CheckWalkerCell(const Subject& subject, int x, int y, bool (&taken)[kMapGridSize][kMapGridSize]) {
    CheckCell(subject, x, y);
    if (RingOfCell(x, y) == 0) Fail(subject, "stands on the village");
    if (taken[x][y])
        Fail(subject, "stands at (" + std::to_string(x) + ", " + std::to_string(y) + "), where another walker stands");
    taken[x][y] = true;
}

void CheckEnemies(const lEnemies& roster) {
    CheckLength({"the enemies"}, "enemy", roster.enemies.size(), lEnemies::kEnemySlots);
    CheckLength({"the enemies"}, "den", roster.dens.size(), lEnemies::kDenSlots);
    bool taken[kMapGridSize][kMapGridSize] = {};
    const int changeSectorDelay = LargestOverPresets([](const IDifLevel& p) { return p.changeSectorDelay; });
    for (size_t i = 0; i < roster.enemies.size(); ++i) {
        const lEnemy& e = roster.enemies[i];
        const Subject subject{"enemy", static_cast<int>(i)};
        CheckEnum(subject, "kind", e.kind, EnemyKinds::ScorpionKing);
        CheckEnum(subject, "master", e.master, TrollTypes::PRINCESS);
        // An inactive slot keeps whatever it held last (at first (0, 0), off the map).
        if (!e.isActive) continue;
        if (!SavedEnemyKindHasRow(e.kind))
            Fail(subject, "has kind " + std::to_string(e.kind) + ", which has no enemy row");
        CheckWalkerCell(subject, e.x, e.y, taken);
        // Only a living enemy is saved; it keeps its health into a level with a smaller bonus.
        CheckRange(subject, "health", e.health, 1, SavedEnemyRowHealth(e.kind) + SavedLevelsEnemyHealthBonus());
        // Steps are refilled to the row's; what a turn spends may take them below 0.
        CheckRange(subject, "power", e.power, -kLastCount, SavedEnemyRowPower(e.kind));
        CheckRange(subject, "changeSectorDelay", e.changeSectorDelay, 0, changeSectorDelay);
    }
    for (size_t i = 0; i < roster.dens.size(); ++i) {
        const lDen& d = roster.dens[i];
        const Subject subject{"den", static_cast<int>(i)};
        CheckEnum(subject, "kind", d.kind, EnemyKinds::ScorpionKing);
        if (!d.isActive) continue;
        if (!SavedDenKindHasRow(d.kind))
            Fail(subject, "has kind " + std::to_string(d.kind) + ", which has no den row");
        CheckWalkerCell(subject, d.x, d.y, taken);
        CheckRange(subject, "health", d.health, 1, SavedDenRowHealth(d.kind));
    }
}

}  // namespace

void CheckGameState(const lGameState& state) {
    const Subject root{"the saved game"};
    CheckRange(root, "dayOfWeek", state.dayOfWeek, 1, kWorldDaysInWeek);
    CheckRange(root, "daySinceBegin", state.daySinceBegin, 1, kWorldLastDay);

    const lSavedLevel& level = Present(state.level, "level");
    CheckRange({"level"}, "numLevel", level.numLevel, 0, kLevelCount - 1);
    // A target reads back as many counters as it writes; fewer cannot be this game's own file.
    const size_t counters = static_cast<size_t>(kLevelTargetValuesCount[level.numLevel]);
    if (level.targetValues.size() < counters)
        Fail({"level"}, "has " + std::to_string(level.targetValues.size()) + " targetValues entries, not " +
                            std::to_string(counters));
    for (int value : level.targetValues) CheckRange({"level"}, "targetValue", value, 0, kLastCount);
    CheckRange({"level"}, "savedVorlins", level.savedVorlins, 0, kLastCount);

    CheckSectors(Present(state.mapStructure, "mapStructure"));

    const lWorkshopInventory& workshop = Present(state.workshopInventory, "workshopInventory");
    const Subject workshopSubject{"the workshop"};
    CheckLength(workshopSubject, "cellsInventory", workshop.cellsInventory.size(), lWorkshopInventory::kInventoryCells);
    CheckLength(workshopSubject, "cellsCraftTable", workshop.cellsCraftTable.size(), lWorkshopInventory::kCraftTableCells);
    CheckFinds(workshopSubject, "cellsInventory", workshop.cellsInventory);
    CheckFinds(workshopSubject, "cellsCraftTable", workshop.cellsCraftTable);

    // The magic shelf, the difficulty, the weather and the quest may be absent: their owners
    // then keep what they have. A difficulty number out of range selects Norm when applied.
    if (const lDonate* donate = state.donate.get()) {
        CheckLength({"the magic shelf"}, "donatedFinds", donate->donatedFinds.size(), lDonate::kEntries);
        for (size_t i = 0; i < donate->donatedFinds.size(); ++i) {
            const lDonatedFind& entry = donate->donatedFinds[i];
            if (entry.isActive)
                CheckRange({"shelf entry", static_cast<int>(i)}, "donateVar", entry.donateVar,
                           lDonate::kFirstShelfNumber, lDonate::kLastShelfNumber);
        }
    }

    const lMarketOffer& market = Present(state.marketOffer, "marketOffer");
    const Subject marketSubject{"the market"};
    CheckLength(marketSubject, "cellsMarket", market.cellsMarket.size(), lMarketOffer::kMarketCells);
    CheckLength(marketSubject, "scalesMarket", market.scalesMarket.size(), lMarketOffer::kScalesCells);
    CheckLength(marketSubject, "scalesPlayer", market.scalesPlayer.size(), lMarketOffer::kScalesCells);
    CheckFinds(marketSubject, "cellsMarket", market.cellsMarket);
    CheckFinds(marketSubject, "scalesMarket", market.scalesMarket);
    CheckFinds(marketSubject, "scalesPlayer", market.scalesPlayer);

    const lVillageInventory& hud = Present(state.villageCells, "villageCells");
    CheckLength({"the HUD"}, "inventory", hud.inventory.size(), lVillageInventory::kCells);
    CheckFinds({"the HUD"}, "inventory", hud.inventory);

    CheckEnemies(Present(state.enemies, "enemies"));

    const lGardens& farm = Present(state.gardens, "gardens");
    CheckLength({"the farm"}, "garden", farm.gardens.size(), lGardens::kGardens);
    for (size_t i = 0; i < farm.gardens.size(); ++i) {
        const lGarden& garden = farm.gardens[i];
        const Subject subject{"garden", static_cast<int>(i)};
        CheckFind(subject, "find1", garden.find1);
        CheckFind(subject, "find2", garden.find2);
        CheckFind(subject, "seed", garden.seed);
        CheckRange(subject, "growTime", garden.growTime, 0, Settings::farmGrowTime);
    }

    Present(state.lInterface, "interface");

    const lTrolls& trolls = Present(state.trolls, "trolls");
    // A missing Vorlin is no damage: it starts fresh.
    if (trolls.finder) CheckTroll(*trolls.finder, "the finder", TrollTypes::FINDER);
    if (trolls.warrior) CheckTroll(*trolls.warrior, "the warrior", TrollTypes::WARRIOR);
    if (trolls.scout) CheckTroll(*trolls.scout, "the scout", TrollTypes::SCOUT);
    if (trolls.princess) CheckTroll(*trolls.princess, "the princess", TrollTypes::PRINCESS);

    CheckLength(root, "building", state.buildings.size(), lGameState::kBuildings);
    for (size_t i = 0; i < state.buildings.size(); ++i)
        CheckLength({"building", static_cast<int>(i)}, "UpgradeState", state.buildings[i].UpgradeState.size(),
                    lSavedBuilding::kUpgradeCells);

    if (const lWeather* weather = state.weather.get()) {
        CheckFind({"the weather"}, "wish", weather->wish);
        CheckEnum({"the weather"}, "weather", weather->weather, WeatherTypes::Sun);
        CheckRange({"the weather"}, "days", weather->days, 0, LongestWeatherCountdown());
    }

    if (const lQuests* quests = state.quests.get()) {
        CheckEnum({"the quest"}, "sectorType", quests->sectorType, SurfaceTypes::QuestHole);
        // Only a quest surface holds a quest; 0 means no quest was ever set.
        if (quests->sectorType != 0 && quests->sectorType < static_cast<int>(SurfaceTypes::QuestAcademy))
            Fail({"the quest"}, "has sectorType " + std::to_string(quests->sectorType) + ", not a quest surface");
        CheckLength({"the quest"}, "mapEvents", quests->mapEvents.size(), lQuests::kEvents);
        for (int event : quests->mapEvents) CheckEnum({"the quest"}, "mapEvent", event, MapEventTypes::FindPearl);
    }
}

void ValidateLoadedGameState(lGameState& state) {
    // The weather may be absent, so its countdown is mended rather than refused.
    if (lWeather* weather = state.weather.get())
        weather->days = std::clamp(weather->days, 0, LongestWeatherCountdown());
    CheckGameState(state);
    for (lSector& sector : state.mapStructure->sectors)
        if (sector.walkPrice < 1) sector.walkPrice = 1;
}
