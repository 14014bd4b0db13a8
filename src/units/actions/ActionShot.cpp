/*
 * Plays the distance blow and hangs a death check on its end. Fire wraps Shoot with the report,
 * sounds, button closing and redraw; Shoot alone leaves those to its caller.
 */
#include "units/actions/ActionShot.h"

#include "units/actions/ActionTargets.h"
#include "units/actions/ActionWorld.h"

void ActionShot::Fire(ITroll& troll, Sector& target, Sounds sound, bool isWand) {
    ActionWorld::Report(LevelTargetActions::Attack);
    ActionWorld::Play(sound);
    ActionWorld::PlayLater(Sounds::FightBoom, 0.3f);
    Shoot(troll, target, isWand);
    ActionWorld::CloseActions();
    troll.UpdateView();
}

void ActionShot::Shoot(ITroll& troll, Sector& target, bool isWand) {
    // Handles rather than plain pointers, as the walker or the sector may be gone when the
    // callback runs.
    eng::Handle<IMapWalker> foe(actiontargets::WalkerOn(target));
    eng::Handle<Sector> where(&target);
    eng::Handle<IMapWalker> self(troll.walker.get());
    // Read before the shot, since the blow may change the storm; a shot at a storm gets no death
    // check.
    const bool atStorm = target.storm.isStorm;
    // The death check follows the blow's end (the shot may take a while to land).
    auto check = [foe, where, self, atStorm] {
        if (!atStorm && foe && where && actiontargets::WalkerOn(*where) == foe.get() && foe.get() != self.get())
            ActionWorld::CheckDeathOf(*foe);
    };
    if (isWand)
        troll.walker->PlayAttackEnemyWand(&target, std::move(check));
    else
        troll.walker->PlayAttackEnemyBow(&target, std::move(check));
}
