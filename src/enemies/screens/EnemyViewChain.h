#pragma once
// The chain over a led enemy: it pulses once (1 to 1.5 and back, half a second) each time it
// comes on. A peasant's chain also shows the portrait of the Vorlin it follows, and a tap on it
// asks whether to let the peasant go.
#include <string>

#include "engine/object.h"
#include "engine/sprite.h"
#include "units/kinds/TrollTypes.h"

class Enemy;

class EnemyViewChain : public eng::Component {
public:
    // The object that pulses.
    eng::GameObject* _transform = nullptr;
    Enemy* enemy = nullptr;
    bool isScale = false;
    int dir = 1;
    float scaleMax = 1.5f;
    float scaleMin = 1;
    // Scale units per second.
    float scaleSpeed = 2;
    float scale = 1;

    void Initialize(Enemy& owner) { enemy = &owner; }
    // Comes on with one pulse; a chain already on is left as it is.
    virtual void Show();
    void Hide() { gameObject()->SetActive(false); }
    // Ends a pulse at scale 1.
    void Stop();
    bool IsShown() const { return gameObject()->activeSelf(); }
    void Update(float dt) override;

private:
    void SetScale(float s);
};

class EnemyViewChainPeasant : public EnemyViewChain {
public:
    std::string sFinder = "Vorlins/FINDER/Face";
    std::string sWarrior = "Vorlins/WARRIOR/Face";
    std::string sScout = "Vorlins/SCOUT/Face";
    eng::SpriteRenderer* masterImage = nullptr;

    void Show() override;
    void UpdateImage();
    // The portrait for a master of that kind: the Finder's for any kind but Scout and Warrior.
    const std::string& GetSprite(TrollTypes troll) const;
    // A tap on the chain: the question, with letting go as its OK.
    void AskForFree();
    // Lets the peasant go, when it is still on the map and still led.
    void AfterFreeAskAccept();

    // The call a tap sends to the chain.
    static constexpr const char* kAskForFree = "AskForFree";
};
