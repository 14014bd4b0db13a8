#pragma once
// Game constants read by several subsystems.
#include "map/kinds/MapRadius.h"

class Settings {
public:
    Settings() = delete;

    // The edition written into saved games.
    static constexpr int curEdition = 61;
    static constexpr int daysTillFogWithoutTroll = 10;
    // Rings of sectors around the village; the village's cell is (radius, radius).
    static constexpr int radius = kMapRadius;
    static constexpr int minSectorsCountPerType = 4;
    static constexpr int trollInvPlace = 6;
    static constexpr int startFogRadius = 0;
    static constexpr int dayTrollInWeb = 5;
    static constexpr int farmGrowTime = 5;
    // Units per second.
    static constexpr float trollWalkSpeed = 2.0f;
    static constexpr float cameraBaseSize = 3.63f;
    static constexpr float cameraBaseAspect = 1.77f;
    static constexpr int maxMapEventsCount = 1;
    static constexpr int maxTorchesCount = 15;
    static constexpr int maxTorchesCrystalCount = 4;
    static constexpr float enemyGenDeathBonus = 1.3f;
    // Percent.
    static constexpr int probOfChangeSectorRes = 5;
    static constexpr bool isEncryptSaves = true;
};
