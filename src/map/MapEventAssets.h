#pragma once
// The pictures of the map-event cards: one face per kind and the back. The quest window shows the
// same ones.
#include <string>

#include "map/kinds/MapEventKinds.h"

struct MapEventAssets {
    std::string imageHurricane = "MapEvents/Cards/Hurricane";
    std::string imageBuff = "MapEvents/Cards/Buff";
    std::string imageTreasure = "MapEvents/Cards/Treasure";
    std::string imageEnemy = "MapEvents/Cards/Enemy";
    std::string imageResearch = "MapEvents/Cards/Research";
    std::string imageBack = "MapEvents/Cards/Back";

    const std::string& GetBackImage() const { return imageBack; }
    const std::string& GetImage(MapEventKinds kind) const {
        switch (kind) {
            case MapEventKinds::Treasure: return imageTreasure;
            case MapEventKinds::Research: return imageResearch;
            case MapEventKinds::Enemy: return imageEnemy;
            case MapEventKinds::Buff: return imageBuff;
            case MapEventKinds::Hurricane: return imageHurricane;
        }
        return imageBack;
    }
};
