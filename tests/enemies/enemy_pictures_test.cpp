// Every picture an enemy or den figure names has its file, drawn at the figure sizes of the art
// guide: 120 x 120 figures with still, walk, death and win frames (the stump's throw frames too),
// 140 x 120 dens for the seven kinds placed in the game.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <filesystem>
#include <set>
#include <string>

#include "enemies/screens/DenWalkerView.h"
#include "enemies/EnemiesWalkersManager.h"
#include "enemies/EnemyLocalAssets.h"
#include "engine/pictures.h"
#include "engine/sprite.h"
#include "frame/base/PrefabLoader.h"
#include "map/MapManager.h"
#include "support/GameFixture.h"

namespace {

std::string ViewBoxOf(const std::string& name) {
    pugi::xml_document doc;
    const std::filesystem::path file = eng::Pictures::DefaultRoot() / (name + ".svg");
    if (!doc.load_file(file.c_str())) return "missing";
    return doc.child("svg").attribute("viewBox").value();
}

class EnemyPictures : public test::GameFixture {};

TEST_F(EnemyPictures, EveryFigureFrameMarkAndDenHasItsPicture) {
    Launch();
    StartToMainMenu();
    const char* kinds[] = {"Ant", "Spider", "Scorpion", "Bee", "SnowSpider", "SnowSpiderLittle", "Trader", "Slug",
                           "Winterella", "PeasantMale", "PeasantFemale", "Stump", "WizardEvil", "WinterellaDead",
                           "SnowSpiderRunner", "ScorpionKing"};
    std::set<std::string> named;
    for (const char* k : kinds) {
        eng::GameObject* o = PrefabLoader::GetPrefab(std::string("Enemies/") + k);
        ASSERT_NE(o, nullptr) << k;
        const EnemyLocalAssets& a = *o->GetComponent<EnemyLocalAssets>();
        EXPECT_EQ(ViewBoxOf(a.mainSprite), "0 0 120 120") << a.mainSprite;
        EXPECT_EQ(a.move.size(), 4u) << k;
        EXPECT_EQ(a.die.size(), 4u) << k;
        EXPECT_EQ(a.win.size(), 3u) << k;
        EXPECT_EQ(a.range.size(), std::string(k) == "Stump" ? 3u : 0u) << k;
        for (const auto* list : {&a.move, &a.die, &a.win, &a.range})
            for (const std::string& f : *list) EXPECT_EQ(ViewBoxOf(f), "0 0 120 120") << f;
        for (eng::SpriteRenderer* s : o->GetComponentsInChildren<eng::SpriteRenderer>(true))
            if (!s->picture().empty()) named.insert(s->picture());
        eng::Destroy(o);
    }
    for (const std::string& n : named) EXPECT_NE(ViewBoxOf(n), "missing") << n;

    const EnemiesWalkersManager& roster = *MapManager::Instance->walkersManager->GetEnemyManager();
    for (EnemyKinds k : {EnemyKinds::Ant, EnemyKinds::Spider, EnemyKinds::Scorpion, EnemyKinds::Bee,
                         EnemyKinds::SnowSpiderLittle, EnemyKinds::Slug, EnemyKinds::Stump})
        EXPECT_EQ(ViewBoxOf(roster.GetEnemyDenSprite(k)), "0 0 140 120") << static_cast<int>(k);
    // A kind with no den picture names none: the engine draws its placeholder.
    EXPECT_EQ(roster.GetEnemyDenSprite(EnemyKinds::SnowSpiderRunner), "");
}

}  // namespace
