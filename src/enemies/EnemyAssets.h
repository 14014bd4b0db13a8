#pragma once
// The sounds of every enemy kind and the pictures of the dens, by kind.
#include <string>
#include <unordered_map>

#include "engine/object.h"
#include "enemies/kinds/EnemyKinds.h"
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
    std::string SpriteAntDen = "Dens/Ant";
    std::string SpriteSpiderDen = "Dens/Spider";
    std::string SpriteScorpionDen = "Dens/Scorpion";
    std::string SpriteBeeDen = "Dens/Bee";
    std::string SpriteLittleSnowSpider = "Dens/SnowSpiderLittle";
    std::string SpriteSlugDen = "Dens/Slug";
    std::string SpriteStumpDen = "Dens/Stump";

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
