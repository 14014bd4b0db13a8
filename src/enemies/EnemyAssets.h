#pragma once
// The sounds of every enemy kind and the pictures of the dens, by kind.
#include <string>
#include <unordered_map>

#include "engine/object.h"
#include "enemies/EnemyKinds.h"
#include "frame/base/Sounds.h"

struct EnemyAssetsSoundsStructure {
    Sounds death = Sounds::None;
    Sounds eat = Sounds::None;
    Sounds move = Sounds::None;
    Sounds win = Sounds::None;
};

class EnemyAssets : public eng::Component {
public:
    std::unordered_map<EnemyKinds, EnemyAssetsSoundsStructure> sounds;
    // Den pictures by name, set on the roster's object.
    std::string SpriteAntDen = "Enemies/DenAnt";
    std::string SpriteSpiderDen = "Enemies/DenSpider";
    std::string SpriteScorpionDen = "Enemies/DenScorpion";
    std::string SpriteBeeDen = "Enemies/DenBee";
    std::string SpriteLittleSnowSpider = "Enemies/DenSnowSpiderLittle";
    std::string SpriteSlugDen = "Enemies/DenSlug";
    std::string SpriteStumpDen = "Enemies/DenStump";

    // Builds the sounds table afresh.
    void Initialize();
    // `None` for a kind without sounds.
    Sounds GetSoundDeath(EnemyKinds kind) const { return Find(kind).death; }
    Sounds GetSoundEat(EnemyKinds kind) const { return Find(kind).eat; }
    Sounds GetSoundStep(EnemyKinds kind) const { return Find(kind).move; }
    Sounds GetSoundWin(EnemyKinds kind) const { return Find(kind).win; }
    // The den picture of a spawned kind; empty for a kind without one.
    std::string GetSpriteDen(EnemyKinds kind) const;

private:
    const EnemyAssetsSoundsStructure& Find(EnemyKinds kind) const;
};
