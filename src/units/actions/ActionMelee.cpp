#include "units/actions/ActionMelee.h"

#include "units/actions/ActionTargets.h"
#include "units/actions/ActionWorld.h"

void ActionMelee::Strike(ITroll& troll, Sector& target, int cost) {
    ActionWorld::PlayLater(Sounds::FightBoom, 0.3f);
    Sector* own = troll.walker->GetSector();
    eng::Handle<IMapWalker> foe(actiontargets::WalkerOn(target));
    eng::Handle<Sector> where(&target);
    // The lunge's end fights whatever still stands there (the walker checks it), then the foe
    // answers towards the Vorlin; its death check follows the blow only if it is still the one
    // standing there.
    troll.walker->PlayAttackEnemy(&target);
    if (IMapWalker* f = foe.get()) {
        f->PlayReflectionAttackOnSector(own);
        if (foe && where && actiontargets::WalkerOn(*where) == foe.get()) ActionWorld::CheckDeathOf(*foe);
    }
    troll.parameters.DecreasePower(cost);
    ActionWorld::CloseActions();
    troll.UpdateView();
}
