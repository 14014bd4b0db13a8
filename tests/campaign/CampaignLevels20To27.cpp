// Levels 20 to 27: the witch's creatures cleared, the peasants led home, the witch fought until she
// stays down, a trap laid by the Princess, the evil wizard met and his wish for a sweet brought to him.
#include <map>

#include "campaign/CampaignPlayer.h"
#include "map/WeatherManager.h"
#include "units/actions/ActionRemWeb.h"
#include "units/actions/ActionTalk.h"
#include "units/actions/ActionTrap.h"

namespace test {

namespace {

using T = TrollTypes;

bool IsPeasant(EnemyKinds k) { return k == EnemyKinds::PeasantMale || k == EnemyKinds::PeasantFemale; }

// What the band must beat: creatures that are nobody's pet; peasants, traders and the wizard are
// talked to, not fought. The witch only on the level that asks for her end: nothing but the
// quartz axe and the bombs hurt her, and her blows are the hardest.
bool IsFoe(const Enemy& e, bool witchToo) {
    const EnemyKinds k = e.properties.kind;
    if (k == EnemyKinds::Winterella || k == EnemyKinds::WinterellaDead) return witchToo;
    return !e.properties.isSlave && !IsPeasant(k) && k != EnemyKinds::Trader && k != EnemyKinds::WizardEvil;
}

int StepsBetween(CampaignPlayer& p, const Sector& from, const Sector& to) {
    const auto d = p.Distances(to);
    return d.count(&from) ? d.at(&from) : 1000;
}

// The quartz axe, the only blade that hurts the witch, and the armour that turns the blows of her
// creatures, for the Warrior; the crossbow and the ranger's coat for the Scout, a coat for the
// Finder too: the witch's creatures strike hard and the peasants follow only a living Vorlin.
void Arm(CampaignPlayer& p) {
    p.EarnInto(T::WARRIOR, FindKinds::QuartzAxe);
    p.EarnInto(T::WARRIOR, FindKinds::Armor);
    p.EarnInto(T::SCOUT, FindKinds::Crossbow);
    p.EarnInto(T::SCOUT, FindKinds::RangerCoat);
    p.EarnInto(T::FINDER, FindKinds::RangerCoat);
}

void HealBand(CampaignPlayer& p) {
    for (T k : {T::WARRIOR, T::FINDER, T::SCOUT})
        if (!p.IsDown(k) && p.Of(k).parameters.health * 2 < p.Of(k).parameters.healthMax) p.Heal(k);
}

// The Scout, and whoever wears the ranger's coat, cut webs and clear poison off a sector.
bool ClearsWays(CampaignPlayer& p, T kind) {
    return kind == T::SCOUT || p.Of(kind).inventory.HasFind(FindKinds::RangerCoat);
}

// Steps to `to` over ground the Vorlin may walk now: no storm, and no poison or web unless it can
// clear them first.
std::map<const Sector*, int> OpenWays(CampaignPlayer& p, const Sector& to, bool clears) {
    return p.Distances(to, [clears](const Sector& n) {
        return clears ? n.surface.IsAvForVorlinMoving() && !n.storm.isStorm : CampaignPlayer::IsOpenGround(n);
    });
}

// One step of the Vorlin toward the sector through the move buttons, a fogged sector scouted and
// a poisoned or webbed one cleared first; false when no step is allowed. With `sideways` a step
// that keeps the distance is taken too, around a Vorlin or a creature in the way.
bool StepToward(CampaignPlayer& p, T kind, const Sector& to, bool sideways = false) {
    const auto d = OpenWays(p, to, ClearsWays(p, kind));
    Sector* at = p.Of(kind).walker->GetSector();
    if (!at) return false;
    const int here = d.count(at) ? d.at(at) : 1000;
    for (Sector* n : p.Map().GetNeighbours(*at)) {
        if (!n || !d.count(n) || d.at(n) > here || (d.at(n) == here && !sideways) || n->walkPlace->walker) continue;
        if (n->walkPlace->IsFog() && !p.PressIfAllowed<ActionGoToFog>(*n, p.Of(kind))) p.PressIfAllowed<ActionResearch>(*n, p.Of(kind));
        if (n->walkPlace->isPoison || n->walkPlace->isWeb) p.PressIfAllowed<ActionRemWeb>(*n, p.Of(kind));
        if (p.Of(kind).walker->GetSector() == at && !p.PressIfAllowed<ActionGo>(*n, p.Of(kind))) continue;
        p.PressOk();  // an event met on the way
        return true;
    }
    return false;
}

// The Vorlin walks this turn toward `target()` until it stands beside it; true when it does.
template <class Target>
bool WalkUpTo(CampaignPlayer& p, T kind, Target target) {
    for (int step = 0; step < 16; ++step) {
        Sector* to = target();
        if (!to || p.IsDown(kind)) return false;
        if (p.IsNextTo(p.Of(kind), *to)) return true;
        if (!StepToward(p, kind, *to) && (step > 0 || !StepToward(p, kind, *to, true))) return false;
    }
    return target() && p.IsNextTo(p.Of(kind), *target());
}

// The den or foe the Vorlin reaches in the fewest open steps (a slug's poison closes the ground
// around it), or null. The Finder's bombs go to dens first, which send out new creatures every
// turn; the witch comes last, as she rises again while any of her creatures is left.
Sector* NearestFoeFor(CampaignPlayer& p, T kind) {
    Sector* at = p.Of(kind).walker->GetSector();
    if (!at) return nullptr;
    const auto d = OpenWays(p, *at, ClearsWays(p, kind));
    const bool witchToo = p.Current() == 23;
    int others = p.Roster().GetDensCount();
    for (Enemy* e : p.Roster().GetEnemies()) others += IsFoe(*e, false);
    Sector* best = nullptr;
    int bestCost = 1000;
    auto consider = [&](Sector* s, int extra) {
        if (!s) return;
        for (Sector* n : p.Map().GetNeighbours(*s)) {
            // What stands beside the Vorlin comes first: it may bar every way on.
            const int steps = n == at ? -10 : d.count(n) && !n->walkPlace->walker ? d.at(n) : 1000;
            if (steps < 1000 && steps + extra < bestCost) {
                best = s;
                bestCost = steps + extra;
            }
        }
    };
    for (Den* den : p.Roster().GetDens()) consider(den->walker.GetSector(), kind == T::FINDER ? -4 : 0);
    for (Enemy* e : p.Roster().GetEnemies())
        if (IsFoe(*e, witchToo)) consider(e->walker.GetSector(), IsFoe(*e, false) || others == 0 ? 0 : 100);
    return best;
}

// This turn's blows of the fighters, each walking up to the foe it reaches soonest and striking
// while its steps last, then on to the next; the clock is not ended.
void FightThisTurn(CampaignPlayer& p, std::initializer_list<T> fighters, int level) {
    for (T kind : fighters)
        for (int foe = 0; foe < 4 && p.Current() == level && !p.IsDown(kind) && p.Of(kind).parameters.power > 0; ++foe) {
            p.Arm(kind);
            Sector* first = NearestFoeFor(p, kind);
            if (!first) break;
            const SectorCoord foeAt = first->position;
            auto target = [&p, foeAt]() -> Sector* {
                Sector* s = p.At(foeAt);
                return s && s->walkPlace->walker ? s : nullptr;
            };
            // Where its own way finds no step, the plain walk through the move buttons.
            const Sector* from = p.Of(kind).walker->GetSector();
            if (!WalkUpTo(p, kind, target) && (p.Of(kind).walker->GetSector() != from || !p.WalkNextTo(p.Of(kind), target, 0))) break;
            // A creature in the fog is scouted first by those who can.
            if (target()->walkPlace->IsFog()) p.PressIfAllowed<ActionResearch>(*target(), p.Of(kind));
            int blows = 0;
            for (; blows < 8 && p.Current() == level && target() && !p.IsDown(kind); ++blows) {
                // The Finder's quartz bombs, one thrown per step, burst dens and the witch alike.
                if (kind == T::FINDER) p.EarnInto(T::FINDER, FindKinds::QuartzBomb);
                if (!p.Strike(*target(), p.Of(kind))) break;
                p.engine->RunFor(1.5);
                // A beaten den fades before it leaves the map: waited out, as its picture plays.
                p.engine->RunUntil([&] { return !target() || target()->walkPlace->walker->IsAlive(); }, 5);
                p.PressOk();
            }
            if (target()) break;  // still standing: no steps left for it
        }
}

// Every foe fought, turn after turn, until the level ends.
void FightToTheEnd(CampaignPlayer& p, int level, int turns = CampaignPlayer::kMaxTurnsPerLevel) {
    for (int turn = 0; turn < turns && p.Current() == level && !p.HasFatalFailure(); ++turn) {
        HealBand(p);
        if (p.Current() != level) return;
        FightThisTurn(p, {T::WARRIOR, T::FINDER, T::SCOUT}, level);
        if (p.Current() != level) return;
        p.EndTurnAndWait();
    }
}

// ---- the peasants -----------------------------------------------------------------------

Enemy* LedPeasant(CampaignPlayer& p) {
    for (Enemy* e : p.Roster().GetEnemies())
        if (IsPeasant(e->properties.kind) && e->properties.isSlave && !e->properties.IsDead()) return e;
    return nullptr;
}

Enemy* FreePeasant(CampaignPlayer& p) {
    for (Enemy* e : p.Roster().GetEnemies())
        if (IsPeasant(e->properties.kind) && !e->properties.isSlave && !e->properties.IsDead()) return e;
    return nullptr;
}

// This turn's part of a rescue: a peasant met is talked into following, and its Vorlin walks
// home a step or two ahead of it, so it keeps following, into the village once it is near.
void LeadThisTurn(CampaignPlayer& p) {
    if (Enemy* led = LedPeasant(p)) {
        const T master = led->properties.master;
        if (master == T::NONE || p.IsDown(master)) return;
        const SectorCoord at = led->walker.GetSector()->position;
        for (int step = 0; step < 8; ++step) {
            Sector* peasant = p.At(at);
            Sector* here = p.Of(master).walker->GetSector();
            if (!peasant || !here || here == &p.Village()) return;
            // Near home the peasant finds the village by itself once its Vorlin is inside.
            const bool peasantNearHome = StepsBetween(p, *peasant, p.Village()) <= 2;
            const int apart = StepsBetween(p, *here, *peasant);
            // Too far ahead, the Vorlin goes back for the peasant, which lost sight of it.
            if (apart > 3) {
                if (!StepToward(p, master, *peasant, true)) return;
                continue;
            }
            if (!peasantNearHome && apart >= 3) return;
            if (!StepToward(p, master, p.Village())) return;
        }
        return;
    }
    Enemy* free = FreePeasant(p);
    if (!free) return;
    const SectorCoord at = free->walker.GetSector()->position;
    // The Scout, the quickest, or the Finder.
    T who = T::SCOUT;
    if (!p.FirstFree({T::SCOUT, T::FINDER}, who)) return;
    auto peasant = [&p, at] { return p.At(at); };
    if (WalkUpTo(p, who, peasant)) p.Press<ActionTalk>(at, who);
}

int SavedHome(CampaignPlayer& p) { return p.Levels().curLevel->target->savedVorlins; }

// Peasants led home until `home` of them arrived, the Warrior and the Finder keeping the witch's
// creatures off them; then every foe fought until the level ends.
void RescueAndClear(CampaignPlayer& p, int level, int home) {
    for (int turn = 0; turn < 100 && p.Current() == level && SavedHome(p) < home && !p.HasFatalFailure(); ++turn) {
        HealBand(p);
        LeadThisTurn(p);
        if (p.Current() != level) return;
        if (p.IsDown(T::SCOUT))
            FightThisTurn(p, {T::WARRIOR}, level);
        else
            FightThisTurn(p, {T::WARRIOR, T::FINDER}, level);
        if (p.Current() != level) return;
        p.EndTurnAndWait();
    }
    FightToTheEnd(p, level);
}

// ---- the Princess and the wizard --------------------------------------------------------

void Level25(CampaignPlayer& p) {
    // The trap the workshop would make.
    p.EarnInto(T::PRINCESS, FindKinds::Trap);
    for (int turn = 0; turn < 6 && p.Current() == 25 && !p.HasFatalFailure(); ++turn) {
        if (!p.IsDown(T::PRINCESS)) {
            Sector* here = p.Of(T::PRINCESS).walker->GetSector();
            // No trap in the village: out onto a free neighbouring sector first.
            if (here == &p.Village()) {
                for (Sector* n : p.Map().GetNeighbours(p.Village()))
                    if (n && !n->walkPlace->walker && p.PressIfAllowed<ActionGo>(*n, p.Of(T::PRINCESS))) break;
                here = p.Of(T::PRINCESS).walker->GetSector();
            }
            if (here && p.PressIfAllowed<ActionTrap>(*here, p.Of(T::PRINCESS))) return;
        }
        p.EndTurnAndWait();
    }
}

Sector* Wizard(CampaignPlayer& p) {
    for (Enemy* e : p.Roster().GetEnemies())
        if (e->properties.kind == EnemyKinds::WizardEvil) return e->walker.GetSector();
    return nullptr;
}

// Every free Vorlin walks toward the wizard; the first beside him scouts his fog when he stands in
// it, and talks. On level 27 the talker carries the sweet he wished for.
void TalkToWizard(CampaignPlayer& p, int level) {
    auto wizard = [&p] { return Wizard(p); };
    for (int turn = 0; turn < 30 && p.Current() == level && !p.HasFatalFailure(); ++turn) {
        ASSERT_NE(wizard(), nullptr) << "level " << level << ": the wizard on the map";
        for (T k : {T::SCOUT, T::FINDER, T::WARRIOR, T::PRINCESS}) {
            if (p.IsDown(k)) continue;
            // The wish goes to him in the bag of whoever talks: a full bag has no room for it.
            const FindKinds wish = WeatherManager::Instance->wishes.wish;
            const bool bringsWish = level == 27 && wish != FindKinds::None;
            if (bringsWish && p.Of(k).inventory.IsFull() && !p.Of(k).inventory.HasFind(wish)) continue;
            if (!WalkUpTo(p, k, wizard)) continue;
            if (bringsWish) p.EarnInto(k, wish);
            if (wizard()->walkPlace->IsFog()) p.PressIfAllowed<ActionResearch>(*wizard(), p.Of(k));
            if (p.PressIfAllowed<ActionTalk>(*wizard(), p.Of(k))) {
                p.PressOk();
                if (p.Current() != level) return;
            }
        }
        p.EndTurnAndWait();
    }
}

}  // namespace

void PlayLevels20To27(CampaignPlayer& p, int level) {
    Arm(p);
    switch (level) {
        case 20:
        case 23: FightToTheEnd(p, level); break;
        case 21: RescueAndClear(p, 21, 3); break;
        case 22: RescueAndClear(p, 22, 6); break;
        case 24: break;
        case 25: Level25(p); break;
        case 26:
        case 27: TalkToWizard(p, level); break;
        default: break;
    }
    // What the level judges at an end of turn.
    if (!p.HasFatalFailure()) p.EndTurnsUntil([&] { return p.IsOver() || p.Current() != level; }, 3);
}

}  // namespace test
