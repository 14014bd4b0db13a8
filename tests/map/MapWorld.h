#pragma once
// A headless engine with the map built the way start-up builds it (the item table and the
// campaign first), scripted random sources, and a slow, literal reference of the map's geometry.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "campaign/LevelManager.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "items/FindsManager.h"
#include "items/screens/ItemTemplates.h"
#include "map/IWalkPlace.h"
#include "map/MapManager.h"
#include "map/Sector.h"
#include "map/SectorsStructure.h"

namespace maptest {

// Every draw at its lowest (or highest) value.
struct ExtremeSource : eng::RandomSource {
    explicit ExtremeSource(bool high_) : high(high_) {}
    bool high;
    int NextInt(int min, int max) override { return high ? max - 1 : min; }
    float NextUnit() override { return high ? 1.0f : 0.0f; }
};

// Integer draws from a script, then from a seeded source; every integer range asked for is kept.
struct ScriptedSource : eng::RandomSource {
    std::deque<int> ints;
    std::deque<float> units;
    std::vector<std::pair<int, int>> asked;
    eng::MersenneSource rest{99};
    int NextInt(int min, int max) override {
        asked.emplace_back(min, max);
        if (ints.empty()) return rest.NextInt(min, max);
        int v = ints.front();
        ints.pop_front();
        return v;
    }
    float NextUnit() override {
        if (units.empty()) return rest.NextUnit();
        float v = units.front();
        units.pop_front();
        return v;
    }
};

// The grid as the design draws it, written out again here so the tests do not lean on the
// code's own tables: odd rows shifted right, directions clockwise from north-east.
constexpr std::array<std::array<int, 2>, 6> kEven = {{{0, -1}, {1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};
constexpr std::array<std::array<int, 2>, 6> kOdd = {{{1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 0}, {0, -1}}};

// Hex distance on the offset grid through axial coordinates.
inline int HexDistance(int x1, int y1, int x2, int y2) {
    auto q = [](int x, int y) { return x - (y - (y & 1)) / 2; };
    const int dq = q(x1, y1) - q(x2, y2);
    const int dr = y1 - y2;
    return (std::abs(dq) + std::abs(dr) + std::abs(dq + dr)) / 2;
}
inline bool OnMap(int x, int y) { return x >= 0 && y >= 0 && x < 13 && y < 13 && HexDistance(x, y, 6, 6) <= 6; }

// The ring query exactly as described: flood from every neighbour again with one step less while
// steps remain, listed ones included. Membership is a flag per cell (the order does not depend on
// how it is tested), which keeps radius 7 over the whole map affordable.
class LiteralFlood {
public:
    std::vector<std::pair<int, int>> Run(int x, int y, int radius) {
        list_.clear();
        in_ = {};
        list_.emplace_back(x, y);
        in_[Index(x, y)] = true;
        Iterate(x, y, radius);
        list_.erase(list_.begin());
        return list_;
    }

private:
    static size_t Index(int x, int y) { return static_cast<size_t>(x * 13 + y); }
    void Iterate(int x, int y, int n) {
        std::array<std::pair<int, int>, 6> local{};
        int count = 0;
        for (const auto& d : (y & 1) ? kOdd : kEven) {
            const int nx = x + d[0], ny = y + d[1];
            if (!OnMap(nx, ny)) continue;
            if (!in_[Index(nx, ny)]) {
                in_[Index(nx, ny)] = true;
                list_.emplace_back(nx, ny);
            }
            local[static_cast<size_t>(count++)] = {nx, ny};
        }
        if (n - 1 > 0)
            for (int i = 0; i < count; ++i) Iterate(local[static_cast<size_t>(i)].first, local[static_cast<size_t>(i)].second, n - 1);
    }
    std::vector<std::pair<int, int>> list_;
    std::array<bool, 169> in_{};
};

inline std::vector<std::pair<int, int>> Cells(const std::vector<Sector*>& sectors) {
    std::vector<std::pair<int, int>> out;
    for (const Sector* s : sectors) out.emplace_back(s->position.x, s->position.y);
    return out;
}

class MapWorld : public ::testing::Test {
protected:
    eng::Engine engine;
    MapManager* map = nullptr;

    void SetUp() override {
        RegisterItemTemplates(engine.templates());
        engine.scene().CreateObject("FindsManager")->AddComponent<FindsManager>()->Initialize();
        engine.scene().CreateObject("LevelManager")->AddComponent<LevelManager>()->Initialize();
        LevelManager::Instance->SetupLevel(0);
        map = engine.scene().CreateObject("MapManager")->AddComponent<MapManager>();
        map->Initialize();
    }

    SectorsStructure& structure() { return *map->sectorsStructure; }
    Sector& At(int x, int y) {
        Sector* s = structure().GetSector(x, y);
        if (!s) throw std::out_of_range("no sector there");
        return *s;
    }
    IWalkPlace& Place(int x, int y) { return *At(x, y).walkPlace; }
    // A new map made with the given source in place.
    template <class Source>
    Source& Regenerate(std::unique_ptr<Source> source) {
        Source& s = *source;
        engine.gameRandom().SetSource(std::move(source));
        map->Initialize();
        return s;
    }
    template <class Source>
    Source& Use(std::unique_ptr<Source> source) {
        Source& s = *source;
        engine.gameRandom().SetSource(std::move(source));
        return s;
    }
    // The current level's find table for a surface.
    void SetLevelTable(SurfaceTypes surface, FindTable table) {
        LevelManager::Instance->curLevel->levelSetup->resources[surface] = std::move(table);
    }
};

}  // namespace maptest
