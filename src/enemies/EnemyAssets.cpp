/*
 * Fills the table that gives each listed kind its four sounds, and answers lookups by kind for
 * both sounds and den pictures. `Initialize` has to come first: while the table is empty, a sound
 * lookup ends in the silent entry. The den pictures do not depend on the table.
 */
#include "enemies/EnemyAssets.h"

void EnemyAssets::Initialize() {
    sounds.clear();
    using K = EnemyKinds;
    using S = Sounds;
    // `emplace` keeps the first entry of a kind, so a kind listed twice would keep its earlier
    // sounds.
    auto add = [this](std::initializer_list<K> kinds, EnemyAssetsSoundsStructure s) {
        for (K k : kinds) sounds.emplace(k, s);
    };
    add({K::Ant}, {S::AntDeath, S::AntEat, S::AntStep, S::AntWin});
    add({K::Bee}, {S::BeeDeath, S::BeeEat, S::BeeStep, S::BeeWin});
    add({K::Spider}, {S::SpiderDeath, S::SpiderEat, S::SpiderStep, S::SpiderWin});
    add({K::Scorpion}, {S::ScorpionDeath, S::ScorpionEat, S::ScorpionStep, S::ScorpionWin});
    add({K::SnowSpider, K::SnowSpiderLittle, K::Trader, K::Slug, K::Stump, K::Winterella},
        {S::SnowSpiderDeath, S::SnowSpiderEat, S::SnowSpiderStep, S::SnowSpiderWin});
    // These die without a sound.
    add({K::PeasantMale, K::PeasantFemale, K::WinterellaDead, K::SnowSpiderRunner, K::WizardEvil, K::ScorpionKing},
        {S::None, S::SnowSpiderEat, S::SnowSpiderStep, S::SnowSpiderWin});
}

const EnemyAssetsSoundsStructure& EnemyAssets::Find(EnemyKinds kind) const {
    static const EnemyAssetsSoundsStructure kSilent;
    auto it = sounds.find(kind);
    return it == sounds.end() ? kSilent : it->second;
}

// Expects the kind a den sends out: the `SnowSpider` den sends out `Spider`, so it gets the spider
// den's picture.
std::string EnemyAssets::GetSpriteDen(EnemyKinds kind) const {
    switch (kind) {
        case EnemyKinds::Ant: return SpriteAntDen;
        case EnemyKinds::Spider: return SpriteSpiderDen;
        case EnemyKinds::Scorpion: return SpriteScorpionDen;
        case EnemyKinds::Bee: return SpriteBeeDen;
        case EnemyKinds::SnowSpiderLittle: return SpriteLittleSnowSpider;
        case EnemyKinds::Slug: return SpriteSlugDen;
        case EnemyKinds::Stump: return SpriteStumpDen;
        default: return {};
    }
}
