#pragma once
// The Vorlins' headless world with the map events and the sector quests, on a cleared map: every
// sector known, of field ground, with no finds, storms or walkers but the Vorlins in the village.
// No window exists, so a card's event runs as soon as it is drawn.
#include "../units/UnitsWorld.h"
#include "MapWorld.h"
#include "campaign/Level.h"
#include "enemies/Enemy.h"
#include "frame/base/IDifLevel.h"
#include "map/MapEventsManager.h"
#include "map/QuestManager.h"
#include "map/SectorsStructure.h"
#include "units/WalkersManager.h"

namespace maptest {

class MapEventsWorld : public unitstest::UnitsWorld {
public:
    using UnitsWorld::Finder;
    using UnitsWorld::Give;
    using UnitsWorld::Scout;
    using UnitsWorld::Table;

    MapEventsManager* events = nullptr;
    QuestManager* quests = nullptr;
    IDifLevel preset;

    void SetUp() override {
        UnitsWorld::SetUp();
        events = Make<MapEventsManager>("MapEventsManager");
        quests = Make<QuestManager>("QuestManager");
        preset = *DifficultManager::Instance->difLevel;
        DifficultManager::Instance->difLevel = &preset;
        for (Sector* s : All()) {
            s->walkPlace->state = SectorStates::IsKnown;
            s->resource.ClearEvent();
            if (s->surface.surfaceType != SurfaceTypes::Village) s->surface.surfaceType = SurfaceTypes::Field;
        }
    }
    const std::vector<Sector*>& All() { return MapManager::Instance->sectorsStructure->GetAllSectors(); }
    // A 1-based level number, as the levels' set-ups count them, with the events the story lists
    // for it.
    void OnLevel(int level) {
        LevelManager::Instance->SetupLevel(level - 1);
        if (level >= 5) LevelManager::Instance->curLevel->levelSetup->avMapEvents = StoryEvents(level);
    }
    // The lists of the levels the tests play, as the story gives them.
    static std::vector<MapEventTypes> StoryEvents(int level) {
        using E = MapEventTypes;
        std::vector<E> list{E::EnemyTrail, E::FogWitch, E::Map};
        if (level < 10) return list;
        if (level < 13) {
            list.insert(list.end(), {E::Hurricane, E::Trap, E::Treasure, E::StrengthTree, E::DefenceTree, E::HealthBerry,
                                     E::FrostyPaw, E::HotPaw, E::BeeAmbush, E::RushOfSteps});
            return list;
        }
        list = {E::EnemyTrail,        E::FogWitch,        E::BeeAmbush, E::SpidersAmbush, E::Hurricane,    E::Map,
                E::Trap,              E::Treasure,        E::SnowSpidersAmbush, E::ScorpionsAmbush, E::Pet, E::StrengthTree,
                E::DefenceTree,       E::HealthBerry,     E::FrostyPaw, E::HotPaw,        E::RushOfSteps};
        if (level < 25 || level > 32) return list;
        std::erase(list, E::BeeAmbush);
        std::erase(list, E::SpidersAmbush);
        if (level >= 27) list.push_back(E::Slug);
        return list;
    }
    // The first sector of that ring in all-sectors order, then the next ones.
    Sector& OnRing(int ring, int nth = 0) {
        for (Sector* s : All())
            if (s->position.radius == ring && nth-- == 0) return *s;
        throw std::out_of_range("no such sector");
    }
    Sector& Of(std::pair<int, int> cell) { return At(cell.first, cell.second); }
    void Fog(Sector& s) { s.walkPlace->state = SectorStates::IsFog; }
    bool IsFog(Sector& s) { return s.walkPlace->IsFog(); }
    Enemy* Foe(Sector& s, EnemyKinds kind = EnemyKinds::Ant) { return MapManager::Instance->walkersManager->CreateEnemy(&s, kind); }
    Enemy* EnemyOn(Sector& s) { return s.walkPlace->GetEnemy(); }
    // The Vorlin moves onto the sector as a walk would leave it.
    ITroll& Stand(ITroll& t, Sector& s) {
        t.SetupPosition(&s);
        t.parameters.healthMax = 10;
        t.parameters.health = 10;
        return t;
    }
    ScriptedSource& Rolls(std::deque<int> ints) {
        auto source = std::make_unique<ScriptedSource>();
        source->ints = std::move(ints);
        ScriptedSource& s = *source;
        engine.gameRandom().SetSource(std::move(source));
        return s;
    }
    MapEvent& Row(MapEventTypes type) { return *events->mapEventsDictionary->GetMapEvent(type); }
    int Markers() {
        int n = 0;
        for (Sector* s : All()) n += s->resource.IsMapEvent();
        return n;
    }
    int BagCount(ITroll& t, FindKinds kind) {
        int n = 0;
        for (auto& f : t.inventory.finds) n += f && f->kind == kind;
        return n;
    }
    void FillBag(ITroll& t) {
        while (!t.inventory.IsFull()) Give(t, FindKinds::Stone);
    }
};

}  // namespace maptest
