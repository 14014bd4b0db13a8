#pragma once
// What an enemy asks of its picture and of its animations. Both are components of the enemy's
// object once the enemy views exist; until then an enemy has neither and every step that would
// wait for one goes on at once.
#include <functional>

#include "engine/object.h"

class Enemy;
class Sector;

class IEnemyView : public eng::Component {
public:
    virtual void Initialize(Enemy& enemy) = 0;
    virtual void UpdateView() = 0;
    // The information badge over the figure.
    virtual void ShowInfo() = 0;
};

class IEnemyAnimations : public eng::Component {
public:
    virtual void Initialize(Enemy& enemy) = 0;
    // The walk from where the figure stands to its sector's slot; `arrived` runs at its end.
    virtual void PlayGoToSector(bool isChangeLook, bool isFast, std::function<void()> arrived) = 0;
    // The blow toward a sector; without a battle when `isBattle` is false.
    virtual void PlayAttackWalker(Sector* target, bool isCenterMap, bool isBattle) = 0;
    virtual void PlayWin() = 0;
};
