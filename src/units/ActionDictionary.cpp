/*
 * Holds the fixed table of unit actions: which instruments serve each one, its button pictures,
 * text keys and sound. Build() fills the table through one helper that derives the three picture
 * names, and Table() keeps the result for the life of the program. Lookups go through Row(), which
 * replaces an unknown action with the None row, so callers get a valid reference.
 */
#include "units/ActionDictionary.h"

#include <algorithm>

#include "localisation/LSM.h"

// An action with an empty list answers false for every kind, so false can also mean that it lists
// no instrument at all.
bool sAction::IsContainInstrument(FindKinds kind) const {
    return std::find(instruments.begin(), instruments.end(), kind) != instruments.end();
}

// The row stores a key and not the text, so the lookup is made on each call.
std::string sAction::Name() const { return LSM::S(name); }
std::string sAction::Description() const { return LSM::S(description); }

namespace {

OrderedMap<ActionTypes, sAction> Build() {
    using A = ActionTypes;
    using F = FindKinds;
    using L = LocalStrings;
    using S = Sounds;
    OrderedMap<ActionTypes, sAction> t;
    // `picture` names the three slots `<picture>`, `<picture>Off` and `<picture>Block`; the rows
    // without a button use `None` for all three.
    auto add = [&t](A type, std::vector<F> instruments, bool perk, bool alarm, const std::string& picture, L name,
                    L description, S sound) {
        // These values are matched to the fields by position, so they must follow the order in
        // which sAction declares them; the remaining fields are set by name below.
        sAction row{type, 0, std::move(instruments), perk, alarm};
        // "Hack" gives "Hack", "HackOff" and "HackBlock", while "None" stays "None" in all three
        // slots with no suffix added.
        const bool drawn = picture != "None";
        row.spriteOn = picture;
        row.spriteOff = drawn ? picture + "Off" : picture;
        row.spriteBlock = drawn ? picture + "Block" : picture;
        row.name = name;
        row.description = description;
        row.sound = sound;
        // The key comes from the separate parameter, so moving the row away does not affect it.
        t.Add(type, std::move(row));
    };
    add(A::Attack, {F::Cudgel, F::SwordSteel, F::SwordSaphire, F::QuartzAxe, F::Mace}, true, true, "Attack",
        L::ACTIONS_Attack_h, L::ACTIONS_Attack_d, S::TrollAttack);
    add(A::Fish, {F::FishingRod}, true, true, "Fish", L::ACTIONS_Fish_h, L::ACTIONS_Fish_d, S::TakeFromWater);
    add(A::Go, {}, false, true, "Go", L::ACTIONS_Go_h, L::ACTIONS_Go_d, S::TrollStep);
    add(A::Hack, {F::StoneAxe}, true, true, "Hack", L::ACTIONS_Hack_h, L::ACTIONS_Hack_d, S::TakeHack);
    add(A::Hand, {}, false, true, "Hand", L::ACTIONS_Hand_h, L::ACTIONS_Hand_d, S::TakeHand);
    add(A::Mine, {F::Pickax}, true, true, "Mine", L::ACTIONS_Mine_h, L::ACTIONS_Mine_d, S::TakePick);
    // Has the perk flag but no instruments, as do RemWeb and UnTorch; the two settings are
    // independent.
    add(A::Research, {}, true, true, "Research", L::ACTIONS_Research_h, L::ACTIONS_Research_d, S::TakeHand);
    add(A::BlindResearch, {}, false, true, "BlindResearch", L::ACTIONS_BlindResearch_h, L::ACTIONS_BlindResearch_d,
        S::TakeHand);
    // One of three rows with the alarm flag off; Exchange and ResearchQuest are the others.
    add(A::Hill, {F::StoneOfHealing}, true, false, "Hill", L::ACTIONS_Hill_h, L::ACTIONS_Hill_d, S::TrollAttack);
    add(A::RemWeb, {}, true, true, "RemWeb", L::ACTIONS_RemWeb_h, L::ACTIONS_RemWeb_d, S::TrollAttack);
    // F::Fish is the item used for taming and is unrelated to the A::Fish action above.
    add(A::Tame, {F::Fish}, true, true, "Tame", L::ACTIONS_Tame_h, L::ACTIONS_Tame_d, S::TrollAttack);
    add(A::Bow, {F::Bow, F::BowSaphire, F::Sling, F::Crossbow}, true, true, "Bow", L::ACTIONS_Bow_h,
        L::ACTIONS_Bow_d, S::TrollAttack);
    // Shares the pictures of Go, so a new "Go" image changes both buttons, but has its own texts.
    add(A::GoToFog, {}, false, true, "Go", L::ACTIONS_GoToFog_h, L::ACTIONS_GoToFog_d, S::TrollStep);
    add(A::Torch, {F::Torch, F::TorchCrystal}, true, true, "Torch", L::ACTIONS_Torch_h, L::ACTIONS_Torch_d,
        S::TrollAttack);
    // Has its own picture but borrows the texts of None, as UnTorch does.
    add(A::Talk, {}, false, true, "Talk", L::ACTIONS_None_h, L::ACTIONS_None_d, S::TrollAttack);
    add(A::Bomb, {F::QuartzBomb}, true, true, "Bomb", L::ACTIONS_Bomb_h, L::ACTIONS_Bomb_d, S::TrollAttack);
    add(A::HeavyArmor, {F::ShieldSteel, F::ShieldSapphire, F::Armor}, true, true, "None", L::ACTIONS_HeavyArmor_h,
        L::ACTIONS_HeavyArmor_d, S::TrollAttack);
    add(A::Exchange, {}, false, false, "Exchange", L::ACTIONS_Exchange_h, L::ACTIONS_Exchange_d, S::TakeHand);
    // This row must stay: Row() dereferences it without a check whenever another action is not
    // found.
    add(A::None, {}, false, true, "None", L::ACTIONS_None_h, L::ACTIONS_None_d, S::TrollAttack);
    add(A::Fireball, {F::MagicWand, F::SunMagigWand}, true, true, "Fireball", L::ACTIONS_Fireball_h,
        L::ACTIONS_Fireball_d, S::TrollAttack);
    add(A::Terramorph, {F::Scroll}, true, true, "Terramorph", L::ACTIONS_Terramorph_h, L::ACTIONS_Terramorph_d,
        S::TrollAttack);
    add(A::Trap, {F::Trap}, true, true, "Trap", L::ACTIONS_Trap_h, L::ACTIONS_Trap_d, S::TrollAttack);
    // Uses the pictures of Research with its own texts and sound.
    add(A::ResearchQuest, {}, false, false, "Research", L::ACTIONS_ResearchQuest_h, L::ACTIONS_ResearchQuest_d,
        S::WebRemove);
    add(A::PrincessArmor, {F::PrincessArmor}, true, true, "None", L::ACTIONS_PrincessArmor_h,
        L::ACTIONS_PrincessArmor_d, S::TrollAttack);
    // The action, its instrument and its text keys use different names here, so a search for one
    // will not find the others.
    add(A::FinderArmor, {F::PaidSquashyArmor}, true, true, "None", L::ACTIONS_SquashyArmor_h,
        L::ACTIONS_SquashyArmor_d, S::TrollAttack);
    add(A::UnTorch, {}, true, true, "UnTorch", L::ACTIONS_None_h, L::ACTIONS_None_d, S::TrollAttack);
    // Lists an instrument although its perk flag is off.
    add(A::ScoutActions, {F::RangerCoat}, false, true, "None", L::ACTIONS_ScoutActions_h, L::ACTIONS_ScoutActions_d,
        S::TakeHand);
    return t;
}

}  // namespace

const OrderedMap<ActionTypes, sAction>& ActionDictionary::Table() {
    // Built on the first call and then kept unchanged; the language guarantees a single
    // initialisation even with several threads. References to its rows therefore stay valid until
    // the program ends.
    static const OrderedMap<ActionTypes, sAction> table = Build();
    return table;
}

const sAction& ActionDictionary::Row(ActionTypes action) {
    const sAction* row = Table().Get(action);
    return row ? *row : *Table().Get(ActionTypes::None);
}

// Returns a reference into the static table, so the caller need not copy it. For Go, Allowed gives
// "Go" and NoPower gives "GoBlock".
const std::string& ActionDictionary::Image(ActionTypes action, ActionStates state) {
    const sAction& row = Row(action);
    switch (state) {
        case ActionStates::Allowed: return row.spriteOn;
        case ActionStates::NoPower: return row.spriteBlock;
        // Every state other than the two above, including one added later, gets the Off picture.
        default: return row.spriteOff;
    }
}
