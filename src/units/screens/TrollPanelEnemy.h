#pragma once
// An enemy's card for the unit panel: health, attack with the level's bonus and its name. The
// panel offers it; no screen of the game builds or fills one yet.
#include <string>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/ui.h"

class BuildingParameterView;
class Enemy;

class TrollPanelEnemyProperties : public eng::Component {
public:
    BuildingParameterView* health = nullptr;
    BuildingParameterView* attack = nullptr;
    eng::Label* tName = nullptr;
};

class TrollPanelEnemy : public eng::Component {
public:
    TrollPanelEnemyProperties* properties = nullptr;
    eng::SpriteRenderer* image = nullptr;
    eng::Handle<Enemy> enemy;

    void Show(Enemy& e);
    void Hide();
    // Refills it while its enemy is there.
    void UpdateView();
};

// A single value label the panel offers, unused like the enemy card.
class TrollPanelTrollProperty : public eng::Component {
public:
    eng::Label* text = nullptr;
    void Setup(int value) {
        if (text) text->SetText(std::to_string(value));
    }
};
