#pragma once
// A headless engine with the finds manager built, and the level and world managers the recipe
// checks read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/LevelManager.h"
#include "engine/engine.h"
#include "items/FindRecipes.h"
#include "items/FindsDictionary.h"
#include "items/FindsManager.h"
#include "items/screens/ItemTemplates.h"
#include "map/WorldManager.h"

struct ItemsWorld : ::testing::Test {
    eng::Engine engine;
    FindsManager* manager = nullptr;

    void SetUp() override {
        RegisterItemTemplates(engine.templates());
        manager = engine.scene().CreateObject("FindsManager")->AddComponent<FindsManager>();
        manager->Initialize();
    }

    const FindsDictionary& dictionary() const { return *manager->dictionary; }
    const FindRecipes& recipes() const { return *manager->recipes; }

    // The campaign on level `num` with the recipe book on or off, and the workshop at `workshop`.
    void SetCampaign(int num, bool book, int workshop) {
        if (!LevelManager::Instance) engine.scene().CreateObject("LevelManager")->AddComponent<LevelManager>()->Initialize();
        if (!WorldManager::Instance) engine.scene().CreateObject("WorldManager")->AddComponent<WorldManager>()->Initialize();
        LevelManager::Instance->SetupLevel(num);
        LevelManager::Instance->SwitchBook(book);
        WorldManager::Instance->village.SetupBuilding(BuildingTypes::WORKSHOP, workshop, false);
    }
};

// Names for failure messages.
inline std::string Names(const std::vector<FindKinds>& kinds) {
    std::string s;
    for (FindKinds k : kinds) s += std::string(s.empty() ? "" : " ") + std::string(FindKindName(k));
    return s;
}
