#include "units/actions/ActionMelee.h"

#include <memory>

#include "units/actions/ActionTargets.h"
#include "units/actions/ActionWorld.h"

void ActionMelee::Strike(ITroll& troll, Sector& target, int cost) {
    ActionWorld::PlayLater(Sounds::FightBoom, 0.3f);
    Sector* own = troll.walker->GetSector();
    eng::Handle<IMapWalker> foe(actiontargets::WalkerOn(target));
    eng::Handle<Sector> where(&target);
    // The lunge's end fights the foe if it still stands there (the walker checks it), and its
    // death check follows the blow; meanwhile the foe answers towards the Vorlin.
    // The answer comes before the death check also when the blow lands at once (no figure).
    auto answered = std::make_shared<bool>(false);
    auto landed = std::make_shared<bool>(false);
    auto check = [foe, where] {
        if (foe && where && actiontargets::WalkerOn(*where) == foe.get()) ActionWorld::CheckDeathOf(*foe);
    };
    troll.walker->PlayAttackEnemy(&target, [answered, landed, check] {
        if (*answered)
            check();
        else
            *landed = true;
    });
    if (IMapWalker* f = foe.get()) f->PlayReflectionAttackOnSector(own);
    *answered = true;
    if (*landed) check();
    troll.parameters.DecreasePower(cost);
    ActionWorld::CloseActions();
    troll.UpdateView();
}
