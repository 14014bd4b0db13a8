#pragma once
// What an enemy asks of its picture and of its animations. Both are components of the enemy's
// object once the enemy views exist; until then an enemy has neither and every step that would
// wait for one goes on at once.
//
// The animations' contract: every callback handed to a clip runs exactly once, when the clip
// plays out, and also when it is replaced by another clip, stopped, or has no frames, so no step
// of the enemies' turn waits for ever on a figure. A callback may come after its enemy has left
// the map; the steps check that themselves.
#include <functional>
#include <utility>

#include "engine/object.h"

class Enemy;
class Sector;

class IEnemyView : public eng::Component {
public:
    virtual void Initialize(Enemy& enemy) = 0;
    virtual void UpdateView() = 0;
    // The information badge over the figure.
    virtual void ShowInfo() = 0;
    virtual void HideInfo() {}
    // The look: -1 toward smaller x on the map, +1 otherwise.
    virtual void Look(int /*dir*/) {}
    // The figure goes under its place on `sector`: at the place's centre, or keeping where it
    // stands in the world (where a walk to the place starts).
    virtual void PlaceAt(Sector* /*sector*/, bool /*keepWorld*/) {}
};

class IEnemyAnimations : public eng::Component {
public:
    using Done = std::function<void()>;
    virtual void Initialize(Enemy& enemy) = 0;
    // The walk from where the figure stands to its sector's slot; `arrived` runs at its end.
    virtual void PlayGoToSector(bool isChangeLook, bool isFast, Done arrived) = 0;
    // The walk back to its own slot after a blow.
    virtual void PlayGoToSectorAfterAttack(Done arrived) = 0;
    // The slide toward a sector's walker; `reached` runs when the figure is there.
    virtual void PlayAttackWalker(Sector* target, Done reached) = 0;
    // The same, the camera first gliding to the opponent when asked (the enemy's own blow).
    virtual void PlayAttackWalker(Sector* target, bool isNeedToCenterOnOpponent, Done reached) {
        (void)isNeedToCenterOnOpponent;
        PlayAttackWalker(target, std::move(reached));
    }
    // The same, `met` running once as the slide starts, when the camera is there (or at once,
    // before `reached`, when the figure cannot play): the opponent's answer starts then, so the
    // fight it decides happens in view.
    virtual void PlayAttackWalker(Sector* target, bool isNeedToCenterOnOpponent, Done met, Done reached) {
        if (met) met();
        PlayAttackWalker(target, isNeedToCenterOnOpponent, std::move(reached));
    }
    // The thrown grenade; `landed` runs on impact.
    virtual void ThrowGrenade(Sector* target, Done landed) = 0;
    // The slide toward the village.
    virtual void PlayAttackVillage(Sector* village, Done reached) = 0;
    virtual void PlayWin() = 0;
    // The fall and fade; `fadedOut` runs when the figure is gone. The figure plays the death
    // sound itself.
    virtual void PlayDie(Done fadedOut) = 0;
    // A walk or a slide is under way: the figure is not on its place's centre.
    virtual bool IsMoving() const { return false; }
};
