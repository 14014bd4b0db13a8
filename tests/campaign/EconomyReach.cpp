/*
 * Works out, level by level from 1 to 33, which finds a player could come to hold and how high the
 * buildings could stand, and writes down each target that cannot be met. Walk hands the held kinds
 * and the building levels of one level to the next. Inside a level, Close alternates between
 * gathering finds and raising buildings until neither brings anything new, because each can open
 * the way to the other. The answers concern kinds, not amounts: a find once held stays held, and
 * paying, crafting or trading uses nothing up. The checks of a target and the reasons for a
 * failure read the state Close leaves behind, so they come after it.
 */
#include "campaign/EconomyReach.h"

#include <algorithm>
#include <span>

#include "campaign/ILevelSetup.h"
#include "items/FindRecipes.h"
#include "items/FindsDictionary.h"
#include "map/MapEventScripts.h"
#include "map/MapEventsDictionary.h"
#include "units/TrollDictionary.h"
#include "village/BuildingUpgradeTable.h"

namespace economy {

namespace {

using K = FindKinds;
using A = ActionTypes;
using B = BuildingTypes;
using S = SurfaceTypes;
using T = TrollTypes;

// ---- What the levels' stories fix, transcribed from the levels' descriptions ----

// What each level's target asks (levels 1 to 33).
std::map<int, Need> Needs() {
    // A level without a row gets an empty Need in Walk, so it is still played through for its
    // finds but cannot report a hole.
    return {
        {2, {{}, {K::Acorn}, {}, {}}},
        {3, {{}, {}, {{B::WORKSHOP, 1}}, {}}},
        {4, {{}, {K::Wood}, {}, {}}},
        {5, {{}, {}, {}, {Deed::Fight}}},
        {6, {{}, {}, {}, {Deed::Fight}}},
        {7, {{}, {}, {{B::BARRACKS, 1}, {B::FINDERS, 1}, {B::SCOUTS, 1}, {B::WALL, 1}}, {}}},
        {8, {{}, {}, {{B::BARRACKS, 2}, {B::FINDERS, 2}, {B::SCOUTS, 2}}, {Deed::Fight}}},
        {9, {{}, {}, {{B::FARM, 1}}, {}}},
        {10, {{K::Pearl}, {}, {{B::TREE, 1}}, {}}},
        {12, {{K::BowSaphire}, {}, {}, {Deed::Fight}}},
        {13, {{}, {}, {}, {Deed::Fight}}},
        {14, {{}, {}, {}, {Deed::Fight}}},
        {16, {{}, {K::Book}, {}, {}}},
        {17, {{K::InkOfEternity, K::Book}, {}, {}, {Deed::Fight}}},
        {20, {{}, {}, {}, {Deed::Fight}}},
        {22, {{}, {}, {}, {Deed::Fight}}},
        {23, {{}, {}, {}, {Deed::Fight, Deed::HurtWitch}}},
        {25, {{K::Trap}, {}, {}, {Deed::SetTrap}}},
        {27, {{K::Candy}, {}, {}, {}}},
        {28, {{K::Scroll}, {}, {}, {Deed::Fight, Deed::Restore}}},
        {29, {{}, {K::TreeSeed}, {}, {Deed::Fight}}},
        {30, {{}, {}, {}, {Deed::Fight, Deed::HurtWitch}}},
        {31, {{}, {}, {}, {Deed::HitStorm}}},
        {32, {{}, {}, {}, {Deed::Fight, Deed::HurtWitch, Deed::HitStorm}}},
    };
}

// Finds a level's own steps, scripts and targets lay on the map; `guarded` when a creature or
// a den stands on them.
struct Laid {
    int level;
    K kind;
    // Adds the need to fight on top of the tool that the kind's own take action asks for.
    bool guarded;
};
// Each row is judged by itself, so a level may have several rows, and one kind may be laid in
// several levels.
constexpr Laid kLaid[] = {
    {1, K::Acorn, false},      {2, K::Acorn, false},      {3, K::Stone, false},      {4, K::Wood, false},
    {8, K::Sand, false},       {9, K::Boots, true},       {10, K::Pearl, true},      {16, K::Book, false},
    {17, K::SpiderBlood, true}, {17, K::FireIce, true},   {25, K::GoldBar, true},    {25, K::Rope, true},
    {26, K::GoldBar, true},    {26, K::Sapphire, true},   {27, K::GoldBar, true},    {28, K::Rope, true},
    {28, K::Sapphire, true},   {29, K::TreeSeed, true},   {29, K::Crossbow, true},   {30, K::Sapphire, true},
    {31, K::GoldBar, true},    {31, K::Quartz, true},
};

// Finds handed straight into a bag: the text quest's ending, and the sector quests' find events
// (behind their guards), read from the events' own scripts.
struct Reward {
    int level;
    K kind;
    bool guarded;
    const char* what;
};
// Unlike a laid find, a reward needs no take action or tool; a guarded one asks just for a way to
// fight.
std::vector<Reward> Rewards() {
    return {{18, K::Pearl, false, "the text quest"},
            {18, K::WinterSpiderCoat, false, "the text quest"},
            {28, MapEventMaceeScript().find, true, "the academy's quest"},
            {28, MapEventScrollScript().find, true, "the academy's quest"},
            {30, MapEventArmorScript().find, true, "the tomb's quest"},
            {30, MapEventQuartzAxeScript().find, true, "the tomb's quest"},
            {31, MapEventSunStoneScript().find, true, "the pit's quest"},
            {31, MapEventPearlScript().find, true, "the pit's quest"}};
}

// The level from which a dialog line or a set-up switches the building on; 0 for from the start.
int OnFrom(B b) {
    // Callers compare with level >= OnFrom(b), so the market already counts in level 3 itself, and
    // the default of 1 holds from the first level Walk visits.
    switch (b) {
        case B::MARKET:
        case B::WORKSHOP: return 3;
        case B::WALL: return 7;
        case B::FARM: return 9;
        case B::PRINCESS: return 25;
        default: return 1;
    }
}

// The grounds a level's map holds: the generated ones with snow on the outer ring; level 19's
// cataclysm adds the snows after it; level 24's freeze turns every other ground to snow until
// the Princess's scroll restores grounds.
std::set<S> Grounds(int level, bool restore) {
    // Level 23 yields eight grounds. Level 24 without restoring yields three: Snow,
    // SnowAfterCataclysm and SnowFire. With restore set, the five green and dry grounds come back
    // beside the snows.
    std::set<S> g = {S::Snow};
    if (level < 24 || restore) g.insert({S::Field, S::Forest, S::Mountains, S::River, S::Desert});
    if (level >= 19) g.insert({S::SnowAfterCataclysm, S::SnowFire});
    return g;
}

std::set<T> Kinds(int level) {
    // An action that just the PRINCESS lists stays out of reach before level 25, whatever tools
    // are held.
    std::set<T> k = {T::FINDER, T::WARRIOR, T::SCOUT};
    if (level >= 25) k.insert(T::PRINCESS);
    return k;
}

// ---- The game's tables ----

std::span<const UpgradeStep> Steps(B b) {
    // The step at index i is the price of going from level i to i + 1, so the span's size is the
    // building's top level. The empty span of the default case means that nothing can be raised.
    switch (b) {
        case B::FINDERS: return upgrade_table::kFinders;
        case B::BARRACKS: return upgrade_table::kBarracks;
        case B::SCOUTS: return upgrade_table::kScouts;
        case B::PRINCESS: return upgrade_table::kPrincess;
        case B::FARM: return upgrade_table::kFarm;
        case B::WORKSHOP: return upgrade_table::kWorkshop;
        case B::MARKET: return upgrade_table::kMarket;
        case B::WALL: return upgrade_table::kWall;
        case B::TREE: return upgrade_table::kTree;
        default: return {};
    }
}

// For these buildings the step from 2 to 3 needs the Tree at 1, the step from 3 to 4 needs it at
// 2, and so on; the first two steps are free of the Tree.
bool TreeGated(B b) { return b == B::FINDERS || b == B::BARRACKS || b == B::SCOUTS || b == B::WALL; }

std::string Name(K k) { return std::string(FindKindName(k)); }

std::string Name(A a) {
    switch (a) {
        case A::Hand: return "Hand";
        case A::Hack: return "Hack";
        case A::Mine: return "Mine";
        case A::Fish: return "Fish";
        case A::Attack: return "Attack";
        case A::Bow: return "Bow";
        case A::Bomb: return "Bomb";
        case A::Fireball: return "Fireball";
        case A::Trap: return "Trap";
        case A::Terramorph: return "Terramorph";
        // The number keeps a message traceable when an action has no name here.
        default: return "action " + std::to_string(static_cast<int>(a));
    }
}

std::string Name(B b) {
    switch (b) {
        case B::FINDERS: return "Finder's house";
        case B::BARRACKS: return "Warrior's house";
        case B::SCOUTS: return "Scout's house";
        case B::PRINCESS: return "Princess's house";
        case B::FARM: return "farm";
        case B::WORKSHOP: return "workshop";
        case B::MARKET: return "market";
        case B::WALL: return "wall";
        case B::TREE: return "Tree";
        default: return "building";
    }
}

std::string Name(S s) {
    switch (s) {
        case S::Field: return "Field";
        case S::Forest: return "Forest";
        case S::Mountains: return "Mountains";
        case S::River: return "River";
        case S::Desert: return "Desert";
        case S::Snow: return "Snow";
        case S::SnowAfterCataclysm: return "SnowAfterCataclysm";
        case S::SnowFire: return "SnowFire";
        default: return "ground";
    }
}

// One level's closure.
class Level {
public:
    // The buildings map is kept by reference, so what this level raises stays raised in Walk's
    // map, while the carried kinds are copied in. num_ is the level counted from zero, the form
    // compared with a find's minLevel; setups is indexed by the level counted from one.
    Level(const Tables& t, int level, const std::set<K>& carried, std::map<B, int>& buildings)
        : t_(t), level_(level), num_(level - 1), setup_(*t.setups[static_cast<size_t>(level)]), b_(buildings) {
        for (K k : carried) Add(k, "carried from an earlier level", true);
    }

    // Everything reachable, raising the economy's buildings (and those the target names) as
    // their upgrade rows allow.
    void Close(const Need& need) {
        // Ends because held kinds and building levels only grow and both have an upper bound. Any
        // raise forces one more Pass, since a higher workshop or market may open new recipes or
        // offers.
        for (bool grew = true; grew;) {
            grew = Pass();
            // Raise stands before the || on purpose: with grew first, an earlier success would
            // short-circuit and the remaining buildings would not be tried in this round.
            for (B b : {B::WORKSHOP, B::MARKET, B::FARM}) grew = Raise(b, static_cast<int>(Steps(b).size())) || grew;
            for (const auto& [b, lv] : need.buildings) grew = Raise(b, lv) || grew;
        }
    }

    bool Has(K k) const { return held_.count(k) != 0; }
    const std::set<K>& held() const { return held_; }
    const std::map<K, std::string>& source() const { return source_; }

    // A kind of the level's tables, or laid on its map, that a Vorlin here may take.
    bool Takeable(K k) const {
        // Asks for a source on this level's own map, so a kind that is merely carried in, bought
        // or crafted does not count. The tools for taking it may come from anywhere. It uses
        // restore_ as the last Pass left it.
        for (S g : Grounds(level_, restore_))
            for (const auto& row : setup_.GetResourcesProbs(g))
                if (static_cast<K>(row[0]) == k && CanTake(k, false)) return true;
        for (const Laid& l : kLaid)
            if (l.level == level_ && l.kind == k && CanTake(k, l.guarded)) return true;
        return false;
    }

    bool Can(Deed d) const {
        switch (d) {
            case Deed::Fight: return Usable(A::Attack) || Usable(A::Bow) || Usable(A::Bomb) || Usable(A::Fireball);
            // The axe is looked up by kind because Usable(A::Attack) would be satisfied by any
            // held find that grants Attack.
            case Deed::HurtWitch: return Usable(A::Bomb) || (Has(K::QuartzAxe) && Lists(A::Attack));
            case Deed::HitStorm: return Usable(A::Bow) || Usable(A::Fireball);
            case Deed::SetTrap: return Usable(A::Trap);
            case Deed::Restore: return Usable(A::Terramorph);
        }
        return false;
    }

    // Why a kind cannot be had here, following the first missing link of each way.
    std::string WhyNot(K k, int depth = 4) const {
        // Explain shares one seen set across its whole recursion, so recipes or tools that depend
        // on each other in a circle are told once and the search ends.
        std::vector<std::string> parts;
        std::set<K> seen;
        Explain(k, depth, seen, parts);
        std::string out;
        for (const std::string& p : parts) out += (out.empty() ? "" : "; ") + p;
        return out;
    }

    std::string WhyNot(Deed d) const {
        // Meant for actions already known to be unusable: a listed action is then missing its
        // tool, and an unlisted one has no kind of Vorlin to perform it. Calling it when the deed
        // is possible would name a tool that is already held.
        auto tools = [this](std::initializer_list<A> actions) {
            std::string out;
            for (A a : actions) out += (out.empty() ? "" : ", ") + Name(a) + (Lists(a) ? " needs " + Name(Tool(a)) : " has no Vorlin");
            return out;
        };
        switch (d) {
            case Deed::Fight: return "no weapon: " + tools({A::Attack, A::Bow, A::Bomb, A::Fireball});
            case Deed::HurtWitch: return "nothing hurts the witch: " + tools({A::Bomb}) + ", and no QuartzAxe";
            case Deed::HitStorm: return "nothing hits a storm: " + tools({A::Bow, A::Fireball});
            case Deed::SetTrap: return "no trap: " + tools({A::Trap});
            case Deed::Restore: return "no restoring: " + tools({A::Terramorph});
        }
        return "";
    }

    std::string WhyNotBuilding(B b, int lv) const {
        // b_ refers to a map outside the object, so this const method can still index it; a
        // building not seen before is entered at level 0.
        const int at = b_[b];
        if (level_ < OnFrom(b)) return Name(b) + " is not in the village yet";
        if (b == B::TREE) return "the Tree rises by Pearls: " + WhyNot(K::Pearl);
        const auto steps = Steps(b);
        // Also keeps the index into steps below in range, so it has to stay ahead of that access.
        if (at >= static_cast<int>(steps.size()) || lv > static_cast<int>(steps.size())) return Name(b) + " has no such level";
        if (TreeGated(b) && at >= 2 && b_[B::TREE] < at - 1) return Name(b) + " waits for the Tree at " + std::to_string(at - 1);
        std::string out = Name(b) + " stops at " + std::to_string(at) + ":";
        const UpgradeStep& step = steps[static_cast<size_t>(at)];
        // The set names a kind once even when the step asks for several of it.
        for (K k : std::set<K>(step.begin(), step.end()))
            if (!Has(k)) out += " " + Name(k) + " (" + WhyNot(k, 3) + ")";
        return out;
    }

private:
    // A kind carried in keeps the first source this level has of its own.
    void Add(K k, const std::string& why, bool carried = false) {
        // K::None marks an empty slot and must not become a held kind, or it could satisfy a
        // check.
        if (k == K::None) return;
        if (held_.count(k)) {
            // The erase succeeds once per carried kind, so the first local source replaces the
            // carried text and later ones leave it alone. added_ is left untouched, as a better
            // explanation opens nothing new.
            if (!carried && carriedIn_.erase(k)) source_[k] = why;
            return;
        }
        held_.insert(k);
        source_[k] = why;
        if (carried) carriedIn_.insert(k);
        added_ = true;
    }

    bool Lists(A a) const {
        for (T kind : Kinds(level_))
            if (TrollDictionary::Shared().GetTrollSettings(kind).ContainsAction(a)) return true;
        return false;
    }

    // An action a Vorlin here has: its kind lists it, and it carries a find that grants it when
    // the action needs one.
    bool Usable(A a) const {
        if (!Lists(a)) return false;
        // Taking by hand needs no find, which lets the closure start from an empty bag.
        if (a == A::Hand) return true;
        for (K k : held_)
            if (const sFindInstrument* tool = t_.finds->GetSFindInstrument(k); tool && tool->action == a) return true;
        return false;
    }

    // The entry is dereferenced without a check, so each kind in the level tables and in kLaid
    // must be in the finds dictionary.
    A TakeAction(K k) const { return t_.finds->GetSFind(k)->action; }
    K Tool(A a) const { return t_.finds->GetInstrumentForAction(a); }
    bool CanTake(K k, bool guarded) const { return Usable(TakeAction(k)) && (!guarded || Can(Deed::Fight)); }

    bool Book() const { return setup_.isAvButtonRecipes || level_ == 4; }  // level 4's dialog switches it on
    bool On(B b) const { return level_ >= OnFrom(b); }

    int Goods() const {
        if (!On(B::MARKET)) return 0;
        // A market at 0 shows the first 2 offers, at 1 the first 4, at 3 the first 8, capped by
        // the length of the list. The order of marketOffers therefore decides what is on sale.
        return std::min(2 * b_[B::MARKET] + 2, static_cast<int>(t_.marketOffers.size()));
    }
    // The heaviest two finds the player's pan can take: anything held but quest finds.
    int Pan() const {
        std::vector<int> costs;
        for (K k : held_)
            if (const sFind* f = t_.finds->GetSFind(k); !f->isQuest) costs.push_back(f->cost);
        std::sort(costs.rbegin(), costs.rend());
        // With costs 5 and 3 the pan weighs 10, not 8. An empty bag weighs 0.
        return costs.empty() ? 0 : 2 * costs[0];  // the same kind twice: every source here renews
    }

    bool Craftable(const FindRecipe& r) const {
        if (!Book() || !On(B::WORKSHOP) || b_[B::WORKSHOP] < r.level) return false;
        // With minLevel 4 the recipe works from level 5, where num_ is 4. Explain prints minLevel
        // + 1 for the same reason.
        if (num_ < t_.finds->GetSFind(r.newKind)->minLevel) return false;
        // Holding a kind at all is enough, even if the recipe names it twice.
        return std::all_of(r.findKinds.begin(), r.findKinds.end(), [this](K c) { return Has(c); });
    }

    bool Pass() {
        // Clears what the constructor set while adding carried kinds, so the result speaks of this
        // pass alone.
        added_ = false;
        // Repeats until a full round adds no kind, which makes the order of the sources below
        // irrelevant to what is held in the end. The order does decide which source text a kind
        // keeps, since the first one to reach it wins.
        for (bool again = true; again;) {
            const size_t before = held_.size();
            // Refreshed before Grounds is asked, because a Terramorph tool gained in the previous
            // round opens more grounds in this one. The last round adds nothing, so the value left
            // behind agrees with held_. Below level 28 it stays false even if the action is
            // usable.
            restore_ = level_ >= 28 && Usable(A::Terramorph);
            for (S g : Grounds(level_, restore_))
                for (const auto& row : setup_.GetResourcesProbs(g)) {
                    const K k = static_cast<K>(row[0]);
                    if (CanTake(k, false)) Add(k, "map " + Name(g) + " by " + Name(TakeAction(k)));
                }
            for (const Laid& l : kLaid)
                if (l.level == level_ && CanTake(l.kind, l.guarded))
                    Add(l.kind, std::string("laid by the level") + (l.guarded ? " under a guard" : "") + ", by " +
                                    Name(TakeAction(l.kind)));
            // The scripts' finds are read afresh each round; repeating a reward is harmless
            // because Add ignores a kind already held with a source of its own.
            for (const Reward& r : Rewards())
                if (r.level == level_ && (!r.guarded || Can(Deed::Fight))) Add(r.kind, r.what);
            Treasure();
            // A negative shelfNumber keeps a find off the shelf, and minLevel is compared with the
            // level counted from zero.
            for (const auto& [k, f] : t_.finds->mapFinds())
                if (f.shelfNumber >= 0 && num_ >= f.minLevel) Add(k, "the magic shelf, once");
            for (int i = 0; i < Goods(); ++i) {
                const K g = t_.marketOffers[static_cast<size_t>(i)];
                // Pan is worked out again for each offer, since a find just bought may be heavier
                // than what was held before and so pay for the next one. An offer passed over too
                // early gets another try in the next round.
                if (Pan() >= t_.finds->GetSFind(g)->cost) Add(g, "market at level " + std::to_string(b_[B::MARKET]));
            }
            // A recipe that comes before the one making its ingredient is caught in the following
            // round.
            for (const auto& [code, r] : t_.recipes->recipes())
                if (Craftable(r)) {
                    std::string of;
                    for (K c : r.findKinds) of += (of.empty() ? "" : " + ") + Name(c);
                    Add(r.newKind, of + " at workshop " + std::to_string(r.level));
                }
            again = held_.size() != before;
        }
        return added_;
    }

    void Treasure() {
        if (!setup_.IsAvEvent(MapEventTypes::Treasure)) return;
        MapEventsDictionary events;
        const MapEvent* e = events.GetMapEvent(MapEventTypes::Treasure);
        const std::set<S> grounds = Grounds(level_, restore_);
        // One shared ground is enough for the event to be possible.
        if (std::none_of(e->surfaces.begin(), e->surfaces.end(), [&](S s) { return grounds.count(s) != 0; })) return;
        // Chance counts as reach: every find the treasure may give is treated as obtainable.
        for (K k : MapEventTreasureScript().avFinds) Add(k, "map event Treasure, by chance");
    }

    bool Raise(B b, int to) {
        bool raised = false;
        if (!On(b)) return false;
        int& at = b_[b];
        if (b == B::TREE) {
            // One held Pearl lifts the Tree straight to the wanted level, whatever the distance.
            // Close raises it just when the target names it, as it is not among the economy's
            // buildings.
            if (at >= to || !Has(K::Pearl)) return false;
            at = to;
            return true;
        }
        const auto steps = Steps(b);
        // Several levels may be climbed in one call, as paying a step removes nothing from held_.
        while (at < to && at < static_cast<int>(steps.size())) {
            // With the Tree at 0, a Scout's house at 1 may still go to 2, but at 2 it stops
            // because 0 < 1. With the Tree at 1 it reaches 3 and then stops because 1 < 2.
            if (TreeGated(b) && at >= 2 && b_[B::TREE] < at - 1) break;
            const UpgradeStep& step = steps[static_cast<size_t>(at)];
            if (!std::all_of(step.begin(), step.end(), [this](K k) { return Has(k); })) break;
            ++at;
            raised = true;
        }
        return raised;
    }

    // The kind's own missing links first, then those of the finds it waits for.
    void Explain(K k, int depth, std::set<K>& seen, std::vector<std::string>& parts) const {
        // Marks the kind before following its links. The depth bounds the chain: starting at 4, a
        // kind, its tool, that tool's ingredient and one more are told.
        if (!seen.insert(k).second || depth <= 0) return;
        std::vector<K> next;
        bool onMap = false;
        for (S g : Grounds(level_, restore_))
            for (const auto& row : setup_.GetResourcesProbs(g))
                if (static_cast<K>(row[0]) == k) onMap = true;
        for (const Laid& l : kLaid)
            if (l.level == level_ && l.kind == k) onMap = true;
        const A take = TakeAction(k);
        if (onMap && !Lists(take)) parts.push_back(Name(k) + " on the map needs " + Name(take) + ", which no Vorlin here has");
        // A Vorlin could do it but lacks the find that grants the action, so that tool is
        // explained next.
        if (onMap && Lists(take) && !Usable(take)) {
            parts.push_back(Name(k) + " on the map needs " + Name(Tool(take)));
            next.push_back(Tool(take));
        }
        // Close would have taken an unguarded kind with a usable action, so for a kind still
        // missing the guard is what remains.
        if (onMap && Usable(take)) parts.push_back(Name(k) + " lies under a guard: " + WhyNot(Deed::Fight));
        const auto offer = std::find(t_.marketOffers.begin(), t_.marketOffers.end(), k);
        // A market at 1 has 4 goods, so an offer at index 4 is not yet on sale. Before the market
        // is on, Goods is 0 and the message shows level -1. An offer that is on sale can have
        // failed just by its weight.
        if (offer == t_.marketOffers.end() || offer - t_.marketOffers.begin() >= Goods())
            parts.push_back("market does not offer " + Name(k) + " at level " + std::to_string(On(B::MARKET) ? b_[B::MARKET] : -1));
        else
            parts.push_back("the market's pans cannot outweigh " + Name(k));
        if (const FindRecipe* r = t_.recipes->GetRecipe(k)) {
            // The reasons follow the order of the tests in Craftable, so the first one that blocks
            // the recipe is told; missing ingredients are listed in addition.
            if (!Book()) parts.push_back(Name(k) + " is crafted, but the recipe book is off");
            else if (!On(B::WORKSHOP) || b_[B::WORKSHOP] < r->level)
                parts.push_back(Name(k) + " needs the workshop at " + std::to_string(r->level) + ", it stands at " +
                                std::to_string(On(B::WORKSHOP) ? b_[B::WORKSHOP] : -1));
            else if (num_ < t_.finds->GetSFind(k)->minLevel)
                parts.push_back(Name(k) + " is crafted from level " + std::to_string(t_.finds->GetSFind(k)->minLevel + 1));
            for (K c : std::set<K>(r->findKinds.begin(), r->findKinds.end()))
                if (!Has(c)) {
                    parts.push_back(Name(k) + " needs " + Name(c));
                    next.push_back(c);
                }
        }
        for (K n : next) Explain(n, depth - 1, seen, parts);
    }

    // Held by reference, so the tables must outlive the Level; the same goes for setup_ and b_.
    const Tables& t_;
    const int level_;
    const int num_;
    const ILevelSetup& setup_;
    std::map<B, int>& b_;
    std::set<K> held_;
    // The held kinds whose source still reads as carried; Add takes a kind out once this level
    // supplies it.
    std::set<K> carriedIn_;
    std::map<K, std::string> source_;
    // Whether the grounds are restored, as last worked out by Pass; Takeable, Treasure and Explain
    // rely on it.
    bool restore_ = false;
    bool added_ = false;
};

}  // namespace

std::vector<LevelReach> Walk(const Tables& tables) {
    std::vector<LevelReach> out;
    std::set<K> carried;
    std::map<B, int> buildings;
    const std::map<int, Need> needs = Needs();
    for (int level = 1; level <= 33; ++level) {
        // Done before the level is built, so its raises already see the Tree at 1 even if level 10
        // left a hole. The max keeps a Tree that stands higher.
        if (level == 11) buildings[B::TREE] = std::max(buildings[B::TREE], 1);  // the level's repair
        const auto it = needs.find(level);
        const Need need = it == needs.end() ? Need{} : it->second;
        Level l(tables, level, carried, buildings);
        l.Close(need);
        LevelReach r;
        // Yields texts of the form "level 4: X off the map: no source (reason)".
        auto hole = [&](const std::string& what, const std::string& why) {
            r.holes.push_back("level " + std::to_string(level) + ": " + what + ": no source (" + why + ")");
        };
        for (K k : need.finds)
            if (!l.Has(k)) hole(Name(k), l.WhyNot(k));
        // A held kind is not enough here: the target wants it taken from this level's map, so a
        // stock from earlier levels does not help.
        for (K k : need.takes)
            if (!l.Takeable(k)) hole(Name(k) + " off the map", l.WhyNot(k));
        for (const auto& [b, lv] : need.buildings)
            if (buildings[b] < lv) hole(Name(b) + " at " + std::to_string(lv), l.WhyNotBuilding(b, lv));
        for (Deed d : need.deeds)
            if (!l.Can(d)) hole("the target", l.WhyNot(d));
        r.held = l.held();
        r.source = l.source();
        // A copy, because the shared map goes on changing in later levels.
        r.buildings = buildings;
        // A hole does not stop the walk. Later levels go on without the missing kind and may
        // report holes that follow from it, so the earliest one is the place to start.
        carried = l.held();
        // Results are in level order, with level n at index n - 1.
        out.push_back(std::move(r));
    }
    return out;
}

}  // namespace economy
