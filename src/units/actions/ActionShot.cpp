#include "units/actions/ActionShot.h"

#include "units/actions/ActionTargets.h"
#include "units/actions/ActionWorld.h"

void ActionShot::Fire(ITroll& troll, Sector& target, Sounds sound) {
    ActionWorld::Report(LevelTargetActions::Attack);
    ActionWorld::Play(sound);
    ActionWorld::PlayLater(Sounds::FightBoom, 0.3f);
    Shoot(troll, target);
    ActionWorld::CloseActions();
    troll.UpdateView();
}

void ActionShot::Shoot(ITroll& troll, Sector& target) {
    eng::Handle<IMapWalker> foe(actiontargets::WalkerOn(target));
    eng::Handle<Sector> where(&target);
    const bool atStorm = target.storm.isStorm;
    troll.walker->PlayAttackEnemyBow(&target);
    if (!atStorm && foe && where && actiontargets::WalkerOn(*where) == foe.get() && foe.get() != troll.walker.get())
        ActionWorld::CheckDeathOf(*foe);
}
