#pragma once
// What the story's dialog commands may change, read the same way from the running game and from
// a saved file: every sector by its grid place (surface, walker, fog, find, torch, storm, poison,
// web), the weather and the wizard's wish, the sector quest, the buildings' switches and markers,
// and the map button's badge.
#include <map>
#include <utility>
#include <vector>

#include "enemies/Den.h"
#include "enemies/Enemy.h"
#include "frame/ui/Interface.h"
#include "frame/ui/ScreenManager.h"
#include "map/IWalkPlace.h"
#include "map/MapManager.h"
#include "map/QuestManager.h"
#include "map/Sector.h"
#include "map/SectorsStructure.h"
#include "map/WeatherManager.h"
#include "map/WorldManager.h"
#include "save/lGameState.h"
#include "units/IMapWalker.h"
#include "village/Building.h"

namespace test {

struct SectorLook {
    int surface = 0;
    // WalkerTypes, or -1 for none.
    int walker = -1;
    // The enemy's kind, or the kind a den spawns; -1 without.
    int kind = -1;
    bool fog = false;
    int find = 0;
    bool torch = false;
    bool storm = false;
    bool poison = false;
    bool web = false;
    int ring = 0;
    bool operator==(const SectorLook&) const = default;
};

using Place = std::pair<int, int>;

struct StoryWorld {
    std::map<Place, SectorLook> sectors;
    int weather = 0;
    int days = 0;
    int wish = 0;
    lQuests quest;
    // isOn and the at-home marker, in the village's order.
    std::vector<std::pair<bool, bool>> buildings;
    bool mapBadge = false;
    bool operator==(const StoryWorld&) const = default;

    // The places whose sector differs from `other`'s.
    std::vector<Place> ChangedFrom(const StoryWorld& other) const {
        std::vector<Place> out;
        for (const auto& [at, look] : sectors)
            if (other.sectors.at(at) != look) out.push_back(at);
        return out;
    }
    // All but the sectors equal.
    bool SameBesideSectors(const StoryWorld& other) const {
        StoryWorld a = *this, b = other;
        a.sectors.clear();
        b.sectors.clear();
        return a == b;
    }

    // The running game; the Vorlins are left out with `withVorlins` false, as a saved file keeps
    // them apart from the map.
    static StoryWorld Of(bool withVorlins = true) {
        StoryWorld w;
        for (Sector* s : MapManager::Instance->sectorsStructure->GetAllSectors()) {
            SectorLook l;
            const IWalkPlace& p = *s->walkPlace;
            l.surface = static_cast<int>(s->surface.surfaceType);
            if (const IMapWalker* walker = p.walker.get(); walker && (withVorlins || walker->walkerType != WalkerTypes::Troll)) {
                l.walker = static_cast<int>(walker->walkerType);
                if (const Enemy* e = p.GetEnemy()) l.kind = static_cast<int>(e->properties.kind);
                if (const auto* d = dynamic_cast<const DenWalker*>(walker)) l.kind = static_cast<int>(d->den->properties.enemyKind);
            }
            l.fog = p.IsFog();
            l.find = static_cast<int>(s->resource.findKind);
            l.torch = p.isTorch;
            l.storm = s->storm.isStorm;
            l.poison = p.isPoison;
            l.web = p.isWeb;
            l.ring = s->position.radius;
            w.sectors[{s->position.x, s->position.y}] = l;
        }
        lWeather weather;
        WeatherManager::Instance->FillSaveStructure(weather);
        w.weather = weather.weather;
        w.days = weather.days;
        w.wish = weather.wish;
        w.quest = *QuestManager::Instance->mapQuests.GetSaveStructure();
        for (const Building* b : WorldManager::Instance->village.buildings)
            w.buildings.push_back({b->isOn, b->isTrollAtHomeMarker});
        w.mapBadge = ScreenManager::Instance->interfaceBlock->IsMapButtonAttention();
        return w;
    }

    // A saved file, without its Vorlins.
    static StoryWorld Of(const lGameState& saved) {
        StoryWorld w;
        if (saved.mapStructure)
            for (const lSector& r : saved.mapStructure->sectors) {
                SectorLook l;
                l.surface = r.sectorType;
                l.fog = r.sectorState == static_cast<int>(SectorStates::IsFog);
                l.find = r.findKind;
                l.torch = r.isTorch;
                l.storm = r.isStorm;
                l.poison = r.isPoison;
                l.web = r.isWeb;
                l.ring = r.radius;
                w.sectors[{r.x, r.y}] = l;
            }
        if (saved.enemies) {
            for (const lEnemy& e : saved.enemies->enemies)
                if (e.isActive) {
                    SectorLook& l = w.sectors[{e.x, e.y}];
                    l.walker = static_cast<int>(Enemy::WalkerTypeOf(static_cast<EnemyKinds>(e.kind)));
                    l.kind = e.kind;
                }
            for (const lDen& d : saved.enemies->dens)
                if (d.isActive) {
                    SectorLook& l = w.sectors[{d.x, d.y}];
                    l.walker = static_cast<int>(WalkerTypes::Den);
                    l.kind = d.kind;
                }
        }
        if (saved.weather) {
            w.weather = saved.weather->weather;
            w.days = saved.weather->days;
            w.wish = saved.weather->wish;
        }
        if (saved.quests) w.quest = *saved.quests;
        for (const lSavedBuilding& b : saved.buildings) w.buildings.push_back({b.isAvailable, b.isAvTrollAtHomeMarker});
        if (saved.lInterface) w.mapBadge = saved.lInterface->isMapButtonAttention;
        return w;
    }
};

}  // namespace test
