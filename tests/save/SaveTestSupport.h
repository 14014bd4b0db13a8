/*
 * Builds saved-game trees for tests and gives them a place on disk. MakeFullGameState fills the
 * tree from loop indices and fixed values, using MakeTroll for the four trolls and MapCells for
 * positions, so the same marker gives equal trees on every call. Numbers are kept within the
 * limits of their kind where the tables give one, so the tree stands for a game that could have
 * been played. TempFolder and the two byte helpers handle the files around it.
 */
#pragma once
// Shared by the saved-game tests, the benchmark and the fuzz seeds: a complete tree in which
// every field holds a value of its own, and a scratch folder.
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "map/kinds/MapGrid.h"
#include "save/SavedKindRows.h"
#include "save/lGameState.h"

namespace savetest {

// The map's cells in the saved order: x outer, y inner.
inline std::vector<std::pair<int, int>> MapCells() {
    std::vector<std::pair<int, int>> cells;
    for (int x = 0; x < kMapGridSize; ++x)
        for (int y = 0; y < kMapGridSize; ++y)
            if (IsMapCell(x, y)) cells.emplace_back(x, y);
    return cells;
}

// Numbers apart for every `seed` (10, 20, ...) and within what play reaches for the kind.
inline lTroll MakeTroll(TrollTypes type, int seed, std::string name) {
    lTroll t;
    // Capped at the top level of the kind: seed 40 asks for level 4 and gets less if the kind ends
    // earlier.
    t.level = std::min(seed / 10, SavedVorlinTopLevel(static_cast<int>(type)));
    t.health = seed / 10 + 2;
    t.trollName = std::move(name);
    t.trollType = static_cast<int>(type);
    t.defendBonusTurns = seed / 10 + 3;
    t.attackBonusTurns = seed / 10 + 2;
    t.power = seed + 5;
    // Exactly one of web and poison is set. With seeds that are tens it is the web.
    t.isWeb = seed % 2 == 0;
    t.isPoison = seed % 2 == 1;
    // Keeps the troll on x 6 to 8 and y 5 or 6. Seed 10 stands at (7, 5), seed 20 at (8, 5).
    t.x = 6 + seed % 3;
    t.y = 5 + seed % 2;
    t.inventory.assign(static_cast<size_t>(lTroll::BagCellsOf(type)), static_cast<int>(FindKinds::None));
    // Fills every second cell and leaves the others empty, so gaps in the bag are saved too. Seed
    // 10 puts 10, 12 and 14 into cells 0, 2 and 4, and the remainder keeps kinds below 78.
    for (size_t i = 0; i < t.inventory.size(); i += 2) t.inventory[i] = (seed + static_cast<int>(i)) % 78;
    // Replaces whatever the last cell held. The bag must have at least one cell for this.
    t.inventory.back() = static_cast<int>(FindKinds::RangerCoat);
    t.attackPotion = seed + 6;
    t.defendPotion = seed + 7;
    // Exactly one of the two is set: seed 30 gives attention, while 10, 20 and 40 give frozen.
    t.isAttention = seed % 3 == 0;
    t.isFrozen = seed % 3 != 0;
    return t;
}

// `marker` goes into daySinceBegin so tests can tell trees apart.
inline lGameState MakeFullGameState(int marker = 1) {
    lGameState s;
    s.isActiveGame = true;
    s.isSound = false;
    s.dayOfWeek = 3;
    s.lastVersion = 61;
    s.daySinceBegin = marker;

    s.level = std::make_shared<lSavedLevel>();
    s.level->isDialogShowed = true;
    s.level->isAvButtonRecipes = false;
    s.level->isAvButtonClock = true;
    s.level->isNeedToAutoOpenDialog = false;
    s.level->numLevel = 17;
    s.level->isTargetReached = true;
    s.level->targetValues = {5, 3, 12};
    s.level->savedVorlins = 4;

    s.mapStructure = std::make_shared<lMapStructure>();
    const auto cells = MapCells();
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        // Sector i belongs to cell i of MapCells, so the tree keeps the saved order.
        lSector& c = s.mapStructure->sectors[static_cast<size_t>(i)];
        // Different divisors make neighbouring sectors differ in many fields. Sector 10 gets type
        // 10, image 1, walk price 2 and a storm with 2 left to live.
        c.sectorType = i % 13;
        c.sectorState = i % 2;
        c.imageNum = i % 3;
        c.walkPrice = 1 + i % 3;
        c.findKind = i == 5 ? static_cast<int>(FindKinds::RangerCoat) : i % 78;
        c.x = cells[static_cast<size_t>(i)].first;
        c.y = cells[static_cast<size_t>(i)].second;
        // Derived from the cell, so that the ring agrees with the coordinates.
        c.radius = RingOfCell(c.x, c.y);
        c.isWeb = i % 2 == 0;
        c.isPoison = i % 3 == 0;
        c.isStorm = i % 5 == 0;
        c.isTorch = i % 7 == 0;
        c.isTorchCrystal = i % 11 == 0;
        // A sector without a storm holds 0, one with a storm 1 to 3.
        c.stormLive = c.isStorm ? 1 + i % 3 : 0;
        // No two sectors share this number, so sectors saved in the wrong order would show.
        c.timeWithoutTroll = 300 + i;
        c.isTrap = i % 4 == 1;
        c.isTerramorph = i % 6 == 1;
        // Follows the flag as the storm does: sector 7 changes in 1 + 7 % 5 = 3 steps, and sectors
        // that do not change hold 0.
        c.stepsTillTerramorph = c.isTerramorph ? 1 + i % 5 : 0;
        // A shift of 5 within 13 types cannot land on the sector's present type: type 10 becomes
        // 2.
        c.newSectorType = (i + 5) % 13;
    }

    s.workshopInventory = std::make_shared<lWorkshopInventory>();
    for (int i = 0; i < lWorkshopInventory::kInventoryCells; ++i)
        s.workshopInventory->cellsInventory.push_back(i % 4 == 3 ? static_cast<int>(FindKinds::None) : 20 + i);
    s.workshopInventory->cellsCraftTable = {static_cast<int>(FindKinds::None), static_cast<int>(FindKinds::RangerCoat)};

    s.donate = std::make_shared<lDonate>();
    // Eight entries alternate between active and inactive and carry 7 to 14.
    for (int i = 0; i < 8; ++i) s.donate->donatedFinds[static_cast<size_t>(i)].Setup(i % 2 == 0, 7 + i);
    // An inactive entry keeps what it held before.
    s.donate->donatedFinds[10].isReceived = true;
    s.donate->donatedFinds[10].donateVar = 9;

    s.difSettings = std::make_shared<lDiddiculty>();
    s.difSettings->Setup(true, DifKinds::Hard);

    s.marketOffer = std::make_shared<lMarketOffer>();
    s.marketOffer->Setup({1, 2, 3, 4, 5, 42}, {6, 7}, {88, 42});

    s.villageCells = std::make_shared<lVillageInventory>();
    s.villageCells->inventory = {10, 11, 12, 13, 14, 15, 16, 42, 42};

    s.enemies = std::make_shared<lEnemies>();
    for (int i = 0; i < lEnemies::kEnemySlots; ++i) {
        lEnemy& e = s.enemies->enemies[static_cast<size_t>(i)];
        // No enemy stands on the village.
        auto cell = cells[static_cast<size_t>(i * 3)];
        // The other enemies stand on cells whose index divides by three, so moving two cells on
        // cannot meet one of them.
        if (cell == std::make_pair(6, 6)) cell = cells[static_cast<size_t>(i * 3 + 2)];
        // Every kind but `None`, which has no row.
        const int kind = i % 17 == static_cast<int>(EnemyKinds::None) ? static_cast<int>(EnemyKinds::Slug) : i % 17;
        // Taking the slot number off the kind's power tells enemies of one kind apart. Health runs
        // from 1 to the kind's full health, so no enemy is saved dead.
        e.Setup(static_cast<EnemyKinds>(kind), SavedEnemyRowPower(kind) - i, 1 + i % SavedEnemyRowHealth(kind), cell.first,
                cell.second, i % 3 == 0, i % 4 == 0, static_cast<TrollTypes>(i % 6), i % 8);
        // Odd slots are free again; (0, 0) is off the map.
        if (i % 2 == 1) e.isActive = false, e.x = 0, e.y = 0;
    }
    // The kinds a den may be saved as, and cells apart from the enemies' and from the village's.
    const EnemyKinds denKinds[] = {EnemyKinds::Ant,  EnemyKinds::Bee,  EnemyKinds::Scorpion, EnemyKinds::Spider,
                                   EnemyKinds::SnowSpider, EnemyKinds::SnowSpiderLittle, EnemyKinds::Slug,
                                   EnemyKinds::Stump};
    for (int i = 0; i < lEnemies::kDenSlots; ++i) {
        // Index 6i + 1 leaves 1 when divided by three, while the enemies' cells leave 0 or 2, so
        // the two cannot share a cell.
        const auto cell = cells[static_cast<size_t>(i * 6 + 1)];
        // Starts three places into the list and goes round it: den 0 is a Spider and den 5 an Ant.
        const EnemyKinds kind = denKinds[(i + 3) % 8];
        s.enemies->dens[static_cast<size_t>(i)].Setup(kind, 1 + i % SavedDenRowHealth(static_cast<int>(kind)), cell.first,
                                                      cell.second);
        // Unlike the freed enemy slots, these dens keep their kind, health and cell while
        // inactive.
        if (i >= 15) s.enemies->dens[static_cast<size_t>(i)].isActive = false;
    }

    s.gardens = std::make_shared<lGardens>();
    s.gardens->isNews = true;
    s.gardens->gardens[0].Setup(FindKinds::SeaBuckthorn, FindKinds::None, 3, true, FindKinds::TreeSeed);
    s.gardens->gardens[1].Setup(FindKinds::Blueberry, FindKinds::Cowberry, 1, false, FindKinds::Cowberry);
    s.gardens->gardens[2].Setup(FindKinds::None, FindKinds::RangerCoat, 4, true, FindKinds::None);

    s.lInterface = std::make_shared<lInterface>();
    s.lInterface->Setup(true, false, true, false);

    s.trolls = std::make_shared<lTrolls>();
    // The four names try plain letters, letters of several bytes in UTF-8, characters that XML has
    // to escape, and an empty name.
    s.trolls->finder = MakeTroll(TrollTypes::FINDER, 10, "Finder");
    s.trolls->warrior = MakeTroll(TrollTypes::WARRIOR, 20, "Воин");
    s.trolls->scout = MakeTroll(TrollTypes::SCOUT, 30, "Scout & <Co> \"x\"");
    s.trolls->princess = MakeTroll(TrollTypes::PRINCESS, 40, "");

    for (int i = 0; i < lGameState::kBuildings; ++i) {
        lSavedBuilding& b = s.buildings.emplace_back();
        b.Setup(i, i % 2 == 0, i % 3 == 0, i % 4 == 0, i % 2 == 1, {i, i + 1, 42});
    }

    // The weather and the quests are not created here as the other records are: a new lGameState
    // already holds them.
    s.weather->Setup(FindKinds::RangerCoat, WeatherTypes::Clouds, 5);
    s.quests->Setup(SurfaceTypes::QuestCave, {MapEventTypes::FogWitch, MapEventTypes::FindPearl});
    return s;
}

// A fresh folder, by default under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    explicit TempFolder(const std::filesystem::path& under = std::filesystem::temp_directory_path()) {
        // One counter serves the whole process, and the process id in the name keeps test programs
        // running side by side apart.
        static std::atomic<int> counter{0};
        path_ = under /
                ("vorlins-save-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // An ended process with the same id may have left a folder of this name, so it is emptied
        // first.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    // A copy would name the same folder, and the first of the two to be destroyed would delete it
    // under the other.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // The overload with an error code does not throw on a file system error, as an exception
        // leaving a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Empty when the file does not exist.
inline std::string ReadFileBytes(const std::filesystem::path& file) {
    // Opened at the end, so that the position gives the size for the buffer. Reading then has to
    // go back to the start.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return std::string();
    std::string bytes(static_cast<size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// Replaces the whole content of an existing file. The folder must exist, as opening a stream does
// not create it.
inline void WriteFileBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

}  // namespace savetest
