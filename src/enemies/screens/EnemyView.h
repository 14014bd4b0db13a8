#pragma once
// The picture of an enemy's figure and its badge: attack and health, the chain of a led enemy,
// the frozen mark and the evil wizard's wish bubble. Views read the enemy and keep no game state.
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "enemies/IEnemyView.h"

class EnemyBadgeNumber;
class EnemyViewChain;
class EnemyViewWish;
class SmoothlyShowControl;

class EnemyViewImage : public eng::Component {
public:
    Enemy* enemy = nullptr;
    eng::Handle<eng::SpriteRenderer> image;

    void Initialize(Enemy& owner);
    // A live enemy shows its main picture; a dead one keeps the frame its death left.
    void UpdateView();
    // Mirrored for a look toward larger x (1 or more), as drawn (facing left) otherwise.
    void LookDir(int dir);
    bool IsMirrored() const { return image && image->flipX(); }
};

class EnemyInfo : public eng::Component {
public:
    Enemy* enemy = nullptr;
    EnemyBadgeNumber* attack = nullptr;
    EnemyBadgeNumber* health = nullptr;
    SmoothlyShowControl* smoothlyShowControl = nullptr;
    EnemyViewChain* chain = nullptr;
    // Both may be absent: the frozen mark and the wish bubble.
    eng::GameObject* isStopped = nullptr;
    EnemyViewWish* wish = nullptr;

    void Initialize(Enemy& owner);
    void UpdateView();
    // The badge fades in; Hide fades it out and then switches it off.
    void Show();
    void Hide();
    bool IsShown() const;
};

class EnemyView : public IEnemyView {
public:
    Enemy* enemy = nullptr;
    EnemyViewImage* image = nullptr;
    EnemyInfo* info = nullptr;

    void Initialize(Enemy& owner) override;
    void UpdateView() override;
    void Look(int dir) override;
    void ShowInfo() override;
    void HideInfo() override;
    void UpdateAfterLoad();
    // Under its sector's walk place; put at the place's centre unless a move is under way.
    void PlaceAt(Sector* sector, bool keepWorld) override;
};
