#include "units/ActionDictionary.h"

#include <algorithm>

bool sAction::IsContainInstrument(FindKinds kind) const {
    return std::find(instruments.begin(), instruments.end(), kind) != instruments.end();
}

namespace {

OrderedMap<ActionTypes, sAction> Build() {
    using A = ActionTypes;
    using F = FindKinds;
    OrderedMap<ActionTypes, sAction> t;
    auto add = [&t](A type, std::vector<F> instruments, bool perk, bool alarm) {
        t.Add(type, sAction{type, 0, std::move(instruments), perk, alarm});
    };
    add(A::Attack, {F::Cudgel, F::SwordSteel, F::SwordSaphire, F::QuartzAxe, F::Mace}, true, true);
    add(A::Fish, {F::FishingRod}, true, true);
    add(A::Go, {}, false, true);
    add(A::Hack, {F::StoneAxe}, true, true);
    add(A::Hand, {}, false, true);
    add(A::Mine, {F::Pickax}, true, true);
    add(A::Research, {}, true, true);
    add(A::BlindResearch, {}, false, true);
    add(A::Hill, {F::StoneOfHealing}, true, false);
    add(A::RemWeb, {}, true, true);
    add(A::Tame, {F::Fish}, true, true);
    add(A::Bow, {F::Bow, F::BowSaphire, F::Sling, F::Crossbow}, true, true);
    add(A::GoToFog, {}, false, true);
    add(A::Torch, {F::Torch, F::TorchCrystal}, true, true);
    add(A::Talk, {}, false, true);
    add(A::Bomb, {F::QuartzBomb}, true, true);
    add(A::HeavyArmor, {F::ShieldSteel, F::ShieldSapphire, F::Armor}, true, true);
    add(A::Exchange, {}, false, false);
    add(A::None, {}, false, true);
    add(A::Fireball, {F::MagicWand, F::SunMagigWand}, true, true);
    add(A::Terramorph, {F::Scroll}, true, true);
    add(A::Trap, {F::Trap}, true, true);
    add(A::ResearchQuest, {}, false, false);
    add(A::PrincessArmor, {F::PrincessArmor}, true, true);
    add(A::FinderArmor, {F::PaidSquashyArmor}, true, true);
    add(A::UnTorch, {}, true, true);
    add(A::ScoutActions, {F::RangerCoat}, false, true);
    return t;
}

}  // namespace

const OrderedMap<ActionTypes, sAction>& ActionDictionary::Table() {
    static const OrderedMap<ActionTypes, sAction> table = Build();
    return table;
}

const sAction& ActionDictionary::Row(ActionTypes action) {
    const sAction* row = Table().Get(action);
    return row ? *row : *Table().Get(ActionTypes::None);
}
