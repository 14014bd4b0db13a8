/*
 * Registers a builder for each enemy kind in the table and one for the den, under names starting
 * with "Enemies/". Nothing is built at registration: a builder later receives a scene and a parent
 * and returns an object with its model components and figure parts.
 */
#include "enemies/screens/EnemyTemplates.h"

#include <string>

#include "enemies/Den.h"
#include "enemies/Enemy.h"
#include "enemies/screens/EnemyFigureTemplates.h"
#include "enemies/EnemyLocalAssets.h"
#include "enemies/SpecialWalkers.h"
#include "engine/scene.h"
#include "engine/templates.h"

namespace {

// `name` points at string literals, which live as long as the program, so copies of this struct
// stay valid inside the registered builders.
struct Kind {
    EnemyKinds kind;
    const char* name;
};

// The kinds by the names their templates and pictures go by.
constexpr Kind kKinds[] = {
    {EnemyKinds::Ant, "Ant"},
    {EnemyKinds::Scorpion, "Scorpion"},
    {EnemyKinds::Spider, "Spider"},
    {EnemyKinds::Bee, "Bee"},
    {EnemyKinds::SnowSpider, "SnowSpider"},
    {EnemyKinds::SnowSpiderLittle, "SnowSpiderLittle"},
    {EnemyKinds::Trader, "Trader"},
    {EnemyKinds::Slug, "Slug"},
    {EnemyKinds::Winterella, "Winterella"},
    {EnemyKinds::PeasantMale, "PeasantMale"},
    {EnemyKinds::PeasantFemale, "PeasantFemale"},
    {EnemyKinds::Stump, "Stump"},
    {EnemyKinds::WinterellaDead, "WinterellaDead"},
    {EnemyKinds::ScorpionKing, "ScorpionKing"},
    {EnemyKinds::SnowSpiderRunner, "SnowSpiderRunner"},
    {EnemyKinds::WizardEvil, "WizardEvil"},
};

// The figure is added last, when the object already carries its local assets and its Enemy with
// the walker made for the kind. For Ant the object is called "EnemyAnt", while its template is
// "Enemies/Ant".
eng::GameObject* MakeEnemy(eng::Scene& scene, eng::GameObject* parent, const Kind& k) {
    eng::GameObject* o = scene.CreateObject(std::string("Enemy") + k.name, parent);
    o->AddComponent<EnemyLocalAssets>();
    o->AddComponent<Enemy>(MakeEnemyWalker(k.kind));
    AddEnemyFigure(o, k.kind, k.name);
    return o;
}

eng::GameObject* MakeDen(eng::Scene& scene, eng::GameObject* parent) {
    eng::GameObject* o = scene.CreateObject("Den", parent);
    o->AddComponent<Den>();
    AddDenFigure(o);
    return o;
}

}  // namespace

void RegisterEnemyTemplates(eng::Templates& templates) {
    for (const Kind& k : kKinds)
        templates.Register(std::string("Enemies/") + k.name,
                           [k](eng::Scene& scene, eng::GameObject* parent) { return MakeEnemy(scene, parent, k); });
    templates.Register("Enemies/Den", &MakeDen);
}
