/*
 * Turns a kind into an enemy or a den on a sector. Both creators work alike: check that the kind
 * has a table row, make the object from its template, find the component, fill it from the row,
 * then place and redraw it. Initialize must run before them, since without the dictionary no kind
 * has a row and each call logs an error and returns nullptr.
 */
#include "enemies/EnemyWalkerBuilder.h"

#include "enemies/Den.h"
#include "enemies/Enemy.h"
#include "engine/log.h"
#include "frame/base/PrefabLoader.h"

namespace {
std::string KindText(EnemyKinds kind) { return std::to_string(static_cast<int>(kind)); }
}  // namespace

void EnemyWalkerBuilder::Initialize() {
    enemyDictionary = gameObject() ? gameObject()->GetOrAddComponent<EnemyDictionary>() : nullptr;
    // Without an object of its own the builder keeps a null dictionary, which HasEnemy and HasDen
    // answer with false.
    if (!enemyDictionary) return;
    enemyDictionary->InitializeDictionaryEnemies();
    enemyDictionary->InitializeDictionaryDens();
}

// Returns a reference to the path member itself, so a path changed at run time counts from the
// next creation, and the reference lives only as long as the builder.
const std::string& EnemyWalkerBuilder::GetTemplatePath(EnemyKinds kind) const {
    switch (kind) {
        case EnemyKinds::Ant: return pathAnt;
        case EnemyKinds::Scorpion: return pathScorpion;
        case EnemyKinds::Bee: return pathBee;
        case EnemyKinds::SnowSpider: return pathSnowSpider;
        case EnemyKinds::SnowSpiderLittle: return pathSnowSpiderLittle;
        case EnemyKinds::Trader: return pathTrader;
        case EnemyKinds::Slug: return pathSlug;
        case EnemyKinds::Winterella: return pathWinterella;
        case EnemyKinds::PeasantMale: return pathPeasantMale;
        case EnemyKinds::PeasantFemale: return pathPeasantFemale;
        case EnemyKinds::Stump: return pathStump;
        case EnemyKinds::WinterellaDead: return pathWinterellaDead;
        case EnemyKinds::ScorpionKing: return pathScorpionKing;
        case EnemyKinds::SnowSpiderRunner: return pathSnowSpiderRunner;
        case EnemyKinds::WizardEvil: return pathWizardEvil;
        default: return pathSpider;
    }
}

eng::GameObject* EnemyWalkerBuilder::Make(const std::string& path) {
    eng::GameObject* o = PrefabLoader::GetPrefab(path);
    if (o && gameObject()) o->SetParent(gameObject(), false);
    return o;
}

Enemy* EnemyWalkerBuilder::CreateEnemy(Sector* sector, EnemyKinds kind) {
    // This test also protects GetSEnemy below, which uses the dictionary pointer unchecked.
    if (!HasEnemy(kind)) {
        eng::Log::Error("no enemy row for kind " + KindText(kind) + "; no enemy made");
        return nullptr;
    }
    const std::string& path = GetTemplatePath(kind);
    eng::GameObject* o = Make(path);
    Enemy* enemy = o ? o->GetComponent<Enemy>() : nullptr;
    if (!enemy) {
        eng::Log::Error("the template '" + path + "' makes no enemy; no enemy of kind " + KindText(kind) + " made");
        // The object already hangs under the roster's object, so one without an Enemy component
        // must be destroyed or it would stay there.
        if (o) eng::Destroy(o);
        return nullptr;
    }
    enemy->Initialize();
    enemy->Setup(GetSEnemy(kind));
    // The sector is set before the placing, because PlaceToZeroPosition asks the walker for it.
    enemy->walker.SetSector(sector);
    enemy->walker.PlaceToZeroPosition();
    enemy->UpdateView();
    return enemy;
}

Den* EnemyWalkerBuilder::CreateDen(Sector* sector, EnemyKinds kind) {
    if (!HasDen(kind)) {
        eng::Log::Error("no den row for kind " + KindText(kind) + "; no den made");
        return nullptr;
    }
    // All kinds of den share this template; only the row passed to Setup tells them apart.
    eng::GameObject* o = Make(denTemplate);
    Den* den = o ? o->GetComponent<Den>() : nullptr;
    if (!den) {
        eng::Log::Error("the template '" + denTemplate + "' makes no den; no den of kind " + KindText(kind) + " made");
        if (o) eng::Destroy(o);
        return nullptr;
    }
    den->Initialize();
    den->Setup(GetSDen(kind));
    den->walker.SetSector(sector);
    den->walker.PlaceToZeroPosition();
    den->UpdateView();
    den->walker.Show();
    return den;
}
