#pragma once
// Makes every enemy from its kind's object template and every den from the den template, and
// owns the two kind tables. A component beside the roster, the assets and the tables.
#include <string>

#include "engine/object.h"
#include "enemies/EnemyDictionary.h"

class Den;
class Enemy;
class Sector;

class EnemyWalkerBuilder : public eng::Component {
public:
    // The template path of each kind; a kind without one of its own takes the spider's.
    std::string pathAnt = "Enemies/Ant";
    std::string pathScorpion = "Enemies/Scorpion";
    std::string pathSpider = "Enemies/Spider";
    std::string pathBee = "Enemies/Bee";
    std::string pathSnowSpider = "Enemies/SnowSpider";
    std::string pathSnowSpiderLittle = "Enemies/SnowSpiderLittle";
    std::string pathTrader = "Enemies/Trader";
    std::string pathSlug = "Enemies/Slug";
    std::string pathWinterella = "Enemies/Winterella";
    std::string pathPeasantMale = "Enemies/PeasantMale";
    std::string pathPeasantFemale = "Enemies/PeasantFemale";
    std::string pathStump = "Enemies/Stump";
    std::string pathWinterellaDead = "Enemies/WinterellaDead";
    std::string pathScorpionKing = "Enemies/ScorpionKing";
    std::string pathSnowSpiderRunner = "Enemies/SnowSpiderRunner";
    std::string pathWizardEvil = "Enemies/WizardEvil";
    // Every den is made from it.
    std::string denTemplate = "Enemies/Den";
    EnemyDictionary* enemyDictionary = nullptr;

    // Takes the tables of its own object and builds them.
    void Initialize();
    // A new enemy standing on `sector`'s slot. Nullptr, with a log line, when the kind has no row
    // or its template is missing.
    Enemy* CreateEnemy(Sector* sector, EnemyKinds kind);
    // A new den on `sector`, fading in; nullptr, with a log line, as for an enemy.
    Den* CreateDen(Sector* sector, EnemyKinds kind);
    const std::string& GetTemplatePath(EnemyKinds kind) const;

    const sEnemy& GetSEnemy(EnemyKinds kind) const { return enemyDictionary->GetEnemyStructure(kind); }
    const sDen& GetSDen(EnemyKinds kind) const { return enemyDictionary->GetDenStructure(kind); }
    bool HasEnemy(EnemyKinds kind) const { return enemyDictionary && enemyDictionary->HasEnemy(kind); }
    bool HasDen(EnemyKinds kind) const { return enemyDictionary && enemyDictionary->HasDen(kind); }

private:
    // The made object goes under the roster's object, so the roster finds and clears it.
    eng::GameObject* Make(const std::string& path);
};
