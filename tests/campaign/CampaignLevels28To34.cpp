// Levels 28 to 34: a snowy sector restored with the academy's scroll, the Tree's seed out of its
// stump, the witch out of the storms and the Scorpion King's tomb, a storm blown out, the last
// battle against the witch reborn in her creatures, and the closing dialog with the titles.
#include <algorithm>
#include <map>
#include <limits>
#include <optional>

#include "campaign/CampaignPlayer.h"
#include "frame/ui/InterfaceTitles.h"
#include "items/Find.h"
#include "map/MapEventsManager.h"
#include "map/QuestManager.h"
#include "map/screens/SectorPicker.h"
#include "map/screens/SectorTerramorphingView.h"
#include "map/screens/SectorView.h"
#include "units/actions/ActionFireball.h"
#include "units/actions/ActionRemWeb.h"
#include "units/actions/ActionResearch.h"
#include "units/actions/ActionResearchQuest.h"
#include "units/actions/ActionTake.h"
#include "units/actions/ActionTransform.h"
#include "village/IBuildingUpgrade.h"

namespace test {

namespace {

using T = TrollTypes;
using F = FindKinds;

// Turns a level may take counted from its first day, so every loop below ends. The band walks
// one or two sectors a turn and waits a week for its dead: the last act gets twice the usual
// budget, its last battle, with every den and creature of the map to beat, four times.
bool InBudget(CampaignPlayer& p, int level, int firstDay) {
    const int budget = (level == 32 ? 4 : 2) * CampaignPlayer::kMaxTurnsPerLevel;
    return !p.HasFatalFailure() && !p.IsOver() && p.Current() == level && p.Day() - firstDay < budget;
}

// The sector nearest the village, in steps over walkable ground, that `want` accepts; sectors
// that cannot be walked onto count by their nearest walkable neighbour.
template <class Want>
std::optional<SectorCoord> Nearest(CampaignPlayer& p, Want want) {
    const auto d = p.Distances(p.Village());
    std::optional<SectorCoord> best;
    int bestSteps = std::numeric_limits<int>::max();
    for (Sector* s : p.Map().GetAllSectors()) {
        if (!want(*s)) continue;
        int steps = d.count(s) ? d.at(s) : 1000;
        for (Sector* n : p.Map().GetNeighbours(*s))
            if (n && d.count(n)) steps = std::min(steps, d.at(n) + 1);
        if (steps < bestSteps) {
            best = s->position;
            bestSteps = steps;
        }
    }
    return best;
}

bool IsSnow(const Sector& s) {
    return s.surface.surfaceType == SurfaceTypes::Snow || s.surface.surfaceType == SurfaceTypes::SnowAfterCataclysm;
}

// The witch standing on the map, alive; null when there is none.
Sector* LivingWitch(CampaignPlayer& p) {
    for (Sector* s : p.Map().GetAllSectors())
        if (const IMapWalker* w = s->walkPlace->walker.get(); w && w->walkerType == WalkerTypes::Winterella)
            if (const Enemy* e = s->walkPlace->GetEnemy(); e && !e->properties.IsDead()) return s;
    return nullptr;
}

Sector* NearestStorm(CampaignPlayer& p) {
    const auto at = Nearest(p, [](const Sector& s) { return s.storm.isStorm; });
    return at ? p.At(*at) : nullptr;
}

// The band's houses raised to their top steps through their upgrade cells, so the last act's
// creatures meet Vorlins of the highest level whatever the levels before left.
void RaiseHouses(CampaignPlayer& p) {
    for (BuildingTypes type : {BuildingTypes::BARRACKS, BuildingTypes::SCOUTS, BuildingTypes::FINDERS, BuildingTypes::PRINCESS}) {
        for (int step = 0; step < 6 && !p.HasFatalFailure(); ++step) {
            Building& b = p.Bld(type);
            if (!b.upgrade || b.upgrade->IsMaxLevel()) break;
            bool asks = false;
            for (const UpgradeCell& c : b.upgradeInventory.cells) asks |= c.requFind != F::None;
            if (!asks) break;
            p.Upgrade(type);
        }
    }
}

// What a fight against the creatures of the last levels asks of the band: the Warrior's best
// blade and armour, the Scout's gun that shoots two sectors far for a step, everyone's armour,
// the Warrior healed.
void ArmBand(CampaignPlayer& p) {
    RaiseHouses(p);
    p.EarnInto(T::WARRIOR, F::PaidCroxySpear);
    p.EarnInto(T::WARRIOR, F::Armor);
    p.EarnInto(T::SCOUT, F::PaidKradichGun);
    p.EarnInto(T::SCOUT, F::WinterSpiderCoat);
    p.EarnInto(T::FINDER, F::PaidSquashyArmor);
    p.EarnInto(T::PRINCESS, F::PaidGordyArmor);
    p.EarnInto(T::PRINCESS, F::SunMagigWand);
    p.Heal(T::WARRIOR);
}

// From the tomb's level on webs lie thick under the fog: the Warrior wears the ranger's coat as
// the Scout and the Finder already do, and the Princess too once her bag has no tomb's finds to
// take, so whoever walks scouts the fog first and cuts the webs in it, or a friend free. A web's
// hold is not in the saved file, so a Vorlin still held a turn after it was caught would be
// freed early by a restart.
void CoatBand(CampaignPlayer& p, bool princessToo) {
    for (T kind : {T::WARRIOR, T::SCOUT, T::FINDER}) p.EarnInto(kind, F::RangerCoat);
    if (princessToo) p.EarnInto(T::PRINCESS, F::RangerCoat);
}

bool CutsWebs(CampaignPlayer& p, T kind) { return kind == T::SCOUT || p.Of(kind).inventory.HasFind(F::RangerCoat); }

int Count(ITroll& t, F kind) {
    int n = 0;
    for (const auto& f : t.inventory.finds) n += f && f->kind == kind;
    return n;
}

constexpr const char* kEventWindow = "Canvas/Interface/MapEventPlace/MapEventDialog";

// A map event's two cards, opened by a step onto its marker, played as the player does: the
// first card tapped, shown, and the window closed by a tap, which runs its event.
void PlayMapEvent(CampaignPlayer& p) {
    for (int window = 0; window < 4 && MapEventsManager::Instance->isDialog; ++window) {
        p.engine->RunFor(0.6);
        if (!p.IsOpen(kEventWindow)) continue;
        EXPECT_TRUE(p.PlayMapEventCard());
        p.engine->RunFor(1.0);
        p.PressOk();
    }
}

// The level's dialog read when a window kept it from opening as the level began.
void ReadDialogIfMissed(CampaignPlayer& p) {
    PlayMapEvent(p);
    if (!p.Levels().IsCurrentDialogShowed()) p.ReadDialog();
}

// Steps from every sector to `to` over ground the Vorlin may step on now: no one standing there,
// no storm or burning snow, no poison left uncovered and no web, even one under fog, unless the
// Vorlin cuts them. A web's hold is not in the saved file, so a Vorlin caught far from anyone who
// could cut it free would be freed early by a restart.
std::map<const Sector*, int> OpenSteps(CampaignPlayer& p, const Sector& to, ITroll& t) {
    const bool cuts = CutsWebs(p, t.trollType);
    auto open = [&t, cuts](const Sector& s) {
        const IWalkPlace& place = *s.walkPlace;
        if (!s.surface.IsAvForVorlinMoving()) return false;
        if (!cuts && (place.isWeb || (!place.IsFog() && place.isPoison))) return false;
        return !place.walker || place.walker.get() == t.walker.get();
    };
    return p.Distances(to, open);
}

// One step onto the neighbouring sector, or, for a Vorlin whose coat keeps it from walking
// blind into fog, the sector scouted first, its poison or web cleared where the Vorlin can, then
// the step; true when anything was done (the scouting alone counts: the way is known now).
bool StepOrScout(CampaignPlayer& p, T kind, SectorCoord to) {
    const IWalkPlace& marked = *p.At(to)->walkPlace;
    if (!marked.IsFog() && (marked.isPoison || marked.isWeb) && !marked.walker) p.PressIfAllowed<ActionRemWeb>(*p.At(to), p.Of(kind));
    if (p.PressIfAllowed<ActionGo>(*p.At(to), p.Of(kind)) || p.PressIfAllowed<ActionGoToFog>(*p.At(to), p.Of(kind))) return true;
    if (!p.PressIfAllowed<ActionResearch>(*p.At(to), p.Of(kind))) return false;
    PlayMapEvent(p);
    p.PressOk();
    const IWalkPlace& place = *p.At(to)->walkPlace;
    if ((place.isPoison || place.isWeb) && !place.walker) p.PressIfAllowed<ActionRemWeb>(*p.At(to), p.Of(kind));
    p.PressIfAllowed<ActionGo>(*p.At(to), p.Of(kind));
    PlayMapEvent(p);
    return true;
}

// This turn's steps of the Vorlin toward `target()` (which may move), through the move buttons,
// around poison, webs and whoever stands in the way; true once it stands next to it.
bool Approach(CampaignPlayer& p, T kind, const std::function<Sector*()>& target) {
    for (int step = 0; step < 16; ++step) {
        Sector* to = target();
        if (!to || p.IsDown(kind)) return false;
        if (p.IsNextTo(p.Of(kind), *to)) return true;
        const auto d = OpenSteps(p, *to, p.Of(kind));
        Sector* at = p.Of(kind).walker->GetSector();
        if (!at) return false;
        // The Vorlin's own sector may be shared (the village): it counts by its neighbours.
        const int here = d.count(at) ? d.at(at) : std::numeric_limits<int>::max();
        std::vector<Sector*> closer;
        for (Sector* n : p.Map().GetNeighbours(*at))
            if (n && n != to && d.count(n) && d.at(n) < here) closer.push_back(n);
        std::sort(closer.begin(), closer.end(), [&d](Sector* a, Sector* b) { return d.at(a) < d.at(b); });
        bool moved = false;
        for (Sector* n : closer)
            if (StepOrScout(p, kind, n->position)) {
                moved = true;
                break;
            }
        PlayMapEvent(p);
        if (!moved) return false;
    }
    return target() && p.IsNextTo(p.Of(kind), *target());
}

// This turn's steps toward the sector and onto it, scouted and cleared of poison or web first by
// a Vorlin who can. True when the Vorlin stands on it.
bool StepOnto(CampaignPlayer& p, T kind, SectorCoord to) {
    auto sector = [&p, to] { return p.At(to); };
    if (p.Of(kind).walker->GetSector() == sector()) return true;
    if (!Approach(p, kind, sector)) return false;
    StepOrScout(p, kind, to);
    PlayMapEvent(p);
    return p.Of(kind).walker->GetSector() == sector();
}

// The Vorlins held by webs cut free by the Scout, or by a friend in the ranger's coat, walking up
// to each; false when none is held.
bool FreeFromWebs(CampaignPlayer& p) {
    bool any = false;
    for (T held : {T::WARRIOR, T::FINDER, T::PRINCESS, T::SCOUT}) {
        if (!p.Of(held).parameters.isWeb || p.Of(held).parameters.IsDead()) continue;
        any = true;
        auto at = [&p, held]() -> Sector* { return p.Of(held).parameters.isWeb ? p.Of(held).walker->GetSector() : nullptr; };
        for (T cutter : {T::SCOUT, T::FINDER, T::WARRIOR, T::PRINCESS}) {
            if (!at()) break;
            if (cutter == held || p.IsDown(cutter) || !CutsWebs(p, cutter)) continue;
            if (Approach(p, cutter, at) && at()) p.PressIfAllowed<ActionRemWeb>(*at(), p.Of(cutter));
        }
    }
    return any;
}

// The turn ended with whoever a web caught on the way cut free, and again first thing in the
// next turn, while the band has all its steps.
void EndTurn(CampaignPlayer& p) {
    FreeFromWebs(p);
    p.EndTurnAndWait();
    FreeFromWebs(p);
}

// A blow that comes back: what the foe on the sector returns to the Vorlin's melee blow.
int ReturnBlow(CampaignPlayer& p, T kind, const Sector& s) {
    const IMapWalker* foe = s.walkPlace->walker.get();
    return foe ? std::max(0, foe->GetAttack() - p.Of(kind).parameters.defend) : 0;
}

// The Finder's quartz bombs, the ones a fight uses up, topped up to a few.
void StockBombs(CampaignPlayer& p) {
    if (Count(p.Of(T::FINDER), F::QuartzBomb) >= 2) return;
    p.EarnInto(T::FINDER, F::QuartzBomb, 3);
}

// The Vorlin, standing next to `target()`, strikes while its steps allow and until `done()`; the
// Warrior stops while the blow that comes back could kill him.
void StrikeWhileAble(CampaignPlayer& p, T kind, const std::function<Sector*()>& target, const std::function<bool()>& done) {
    // A foe under fog is scouted first by whoever can: a coat keeps its wearer from striking
    // blind into the fog.
    if (target() && target()->walkPlace->IsFog() && p.PressIfAllowed<ActionResearch>(*target(), p.Of(kind))) {
        PlayMapEvent(p);
        p.PressOk();
    }
    for (int blow = 0; blow < 12 && !done() && target() && !p.IsDown(kind); ++blow) {
        if (kind == T::WARRIOR && p.Of(kind).parameters.health <= ReturnBlow(p, kind, *target())) return;
        if (!p.Strike(*target(), p.Of(kind))) return;
        // A beaten foe leaves the map when its fall has played, however long the camera takes
        // to get there: the next choice waits for it.
        p.engine->RunFor(1.0);
        p.Settle();
        p.PressOk();
    }
}

// The band fights what stands on `target()` until `done()`: each Vorlin that can hurt it walks
// up and strikes while its steps allow, then the turn ends. Bombs, shots and fireballs take no
// blow back; the Warrior's blade does, so he strikes only while he can take it. Only the quartz
// axe's blade and the bombs hurt the witch.
void Fight(CampaignPlayer& p, const std::function<Sector*()>& target, const std::function<bool()>& done, int turns = 30) {
    for (int turn = 0; turn < turns && !done() && !p.HasFatalFailure(); ++turn) {
        FreeFromWebs(p);
        ArmBand(p);
        for (T kind : {T::FINDER, T::SCOUT, T::PRINCESS, T::WARRIOR}) {
            if (done() || !target()) return;
            if (kind == T::FINDER) StockBombs(p);
            if (p.IsDown(kind)) continue;
            // From the tomb on, the Princess, who cannot cut webs, keeps out of the fights she
            // would walk to through the webbed fog.
            if (kind == T::PRINCESS && !CutsWebs(p, kind) && p.Current() >= 30) continue;
            const bool witch = target()->walkPlace->walker && target()->walkPlace->walker->walkerType == WalkerTypes::Winterella;
            if (witch && !(kind == T::FINDER || (kind == T::WARRIOR && p.Of(kind).inventory.HasFind(F::QuartzAxe)))) continue;
            if (kind == T::WARRIOR && p.Of(kind).parameters.health <= ReturnBlow(p, kind, *target())) continue;
            if (!Approach(p, kind, target)) continue;
            StrikeWhileAble(p, kind, target, done);
        }
        if (done()) return;
        EndTurn(p);
    }
}

// A creature or den no Vorlin leads standing within two sectors of the sector; null when none.
Sector* FoeNear(CampaignPlayer& p, const Sector& at) {
    for (Sector* s : p.Map().GetNeighbours(at, 2)) {
        const IMapWalker* w = s ? s->walkPlace->walker.get() : nullptr;
        if (!w || s->walkPlace->IsFog()) continue;
        if (w->walkerType == WalkerTypes::Den) return s;
        if (w->walkerType != WalkerTypes::Enemy) continue;
        const Enemy* e = s->walkPlace->GetEnemy();
        if (e && !e->properties.isSlave && !e->properties.isTrader && !e->properties.IsDead()) return s;
    }
    return nullptr;
}

// The rest of the band keeps by the Vorlin: each strikes at a creature close to it, or walks up.
void Escort(CampaignPlayer& p, T guarded) {
    FreeFromWebs(p);
    for (T kind : {T::WARRIOR, T::SCOUT, T::FINDER}) {
        if (kind == guarded || p.IsDown(kind) || p.IsDown(guarded)) continue;
        auto foe = [&p, guarded]() { return FoeNear(p, *p.Of(guarded).walker->GetSector()); };
        if (foe()) {
            if (kind == T::FINDER) StockBombs(p);
            if (Approach(p, kind, foe)) StrikeWhileAble(p, kind, foe, [] { return false; });
        } else {
            Approach(p, kind, [&p, guarded]() -> Sector* { return p.Of(guarded).walker->GetSector(); });
        }
    }
}

// The Princess's fireballs from the sun wand at the nearest storm until `done()` or no storm is
// left: she walks up to it, fires while her steps allow, and the turn ends.
void BlowOutStorms(CampaignPlayer& p, int level, int firstDay, const std::function<bool()>& done) {
    p.EarnInto(T::PRINCESS, F::SunMagigWand);
    while (InBudget(p, level, firstDay) && !done() && NearestStorm(p)) {
        ArmBand(p);
        Escort(p, T::PRINCESS);
        if (!NearestStorm(p) || done() || !InBudget(p, level, firstDay)) break;
        if (!p.IsDown(T::PRINCESS) && Approach(p, T::PRINCESS, [&p] { return NearestStorm(p); })) {
            for (int shot = 0; shot < 4 && !done() && NearestStorm(p) && p.IsNextTo(p.Of(T::PRINCESS), *NearestStorm(p)); ++shot)
                if (!p.PressIfAllowed<ActionFireball>(*NearestStorm(p), p.Of(T::PRINCESS))) break;
        }
        if (InBudget(p, level, firstDay) && !done()) EndTurn(p);
    }
}

// The quest sector of the surface explored card by card, a visit per turn, its guard fought
// first; ends when the quest is over.
void ExploreQuest(CampaignPlayer& p, SurfaceTypes surface, int level, int firstDay) {
    auto quest = [&p, surface]() -> Sector* {
        for (Sector* s : p.Map().GetAllSectors())
            if (s->surface.surfaceType == surface && s->quest.IsQuestSector()) return s;
        return nullptr;
    };
    auto guarded = [&p, quest]() -> Sector* {
        Sector* s = quest();
        return s && s->walkPlace->GetEnemy() ? s : nullptr;
    };
    while (InBudget(p, level, firstDay) && quest()) {
        if (guarded()) {
            ArmBand(p);
            Fight(p, guarded, [&] { return !InBudget(p, level, firstDay) || !guarded(); });
            continue;
        }
        // The cards hand finds into the explorer's bag: whoever goes needs room in it. Those who
        // cut webs go first, since they scout the fog before each step and clear the webs in it.
        T who = T::NONE;
        bool anyRoom = false;
        for (T kind : {T::WARRIOR, T::SCOUT, T::FINDER, T::PRINCESS}) {
            if (p.Of(kind).inventory.IsFull()) continue;
            anyRoom = true;
            if (who == T::NONE && !p.IsDown(kind)) who = kind;
        }
        if (!anyRoom) {
            ADD_FAILURE() << "every bag full at the quest on day " << p.Day();
            return;
        }
        if (who == T::NONE) {
            EndTurn(p);
            continue;
        }
        const SectorCoord at = quest()->position;
        // The rest of the band keeps by the explorer and beats what comes at it on the way.
        const bool there = StepOnto(p, who, at) && quest();
        Escort(p, who);
        if (!there || !quest()) {
            if (InBudget(p, level, firstDay)) EndTurn(p);
            continue;
        }
        if (p.Of(who).inventory.IsFull()) {
            ADD_FAILURE() << "a full bag at the quest on day " << p.Day();
            return;
        }
        if (p.PressIfAllowed<ActionResearchQuest>(*p.At(at), p.Of(who))) {
            EXPECT_TRUE(p.PlayQuestCard());
            EXPECT_TRUE(p.engine->RunUntil([] { return !QuestManager::Instance->isDialog; }, 5));
            p.engine->RunFor(1.5);
            p.PressOk();
        }
        if (InBudget(p, level, firstDay) && quest()) EndTurn(p);
    }
}

// 28: the scroll the academy's quest hands out (given over), the Princess on the nearest snowy
// sector, its restoration chosen on the sector's own picker, and the turns until it is green.
void Level28(CampaignPlayer& p) {
    const int firstDay = p.Day();
    ArmBand(p);
    auto changing = [&p] {
        for (Sector* s : p.Map().GetAllSectors())
            if (s->changeSurfaceProcessor.isChanging && s->changeSurfaceProcessor.newSurface == SurfaceTypes::Forest) return true;
        return false;
    };
    while (InBudget(p, 28, firstDay)) {
        // The scroll goes into her bag once she is up: a Vorlin down takes nothing.
        if (!p.IsDown(T::PRINCESS)) p.EarnInto(T::PRINCESS, F::Scroll);
        if (changing() || p.IsDown(T::PRINCESS)) {
            EndTurn(p);
            continue;
        }
        const auto snow = Nearest(p, [](const Sector& s) {
            // The Princess cannot clear poison or webs herself.
            return IsSnow(s) && !s.resource.IsMapEvent() && !s.changeSurfaceProcessor.isChanging && !s.storm.isStorm &&
                   !s.walkPlace->isPoison && !s.walkPlace->isWeb &&
                   (!s.walkPlace->walker || s.walkPlace->walker->walkerType == WalkerTypes::Troll);
        });
        ASSERT_TRUE(snow) << "no snowy sector left to restore";
        if (!StepOnto(p, T::PRINCESS, *snow)) {
            if (InBudget(p, 28, firstDay)) EndTurn(p);
            continue;
        }
        Sector& s = *p.At(*snow);
        ActionTransform& change = *p.Panel(s).Get<ActionTransform>();
        if (!ActionButtonCalls::Refresh(change, &p.Of(T::PRINCESS)) || change.state != ActionStates::Allowed) {
            EndTurn(p);
            continue;
        }
        ActionButtonCalls::Press(change, &p.Of(T::PRINCESS));
        // What the button does after its press: the sector's own surface picker, a forest tapped.
        auto* view = dynamic_cast<SectorView*>(s.view.get());
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(change.IsChoiceOpen());
        view->ShowSelectSurfaceDialog(&change);
        ASSERT_TRUE(view->terrmorphView && view->terrmorphView->selectPrefab) << "no surface picker";
        eng::GameObject* forest =
            view->terrmorphView->selectPrefab->gameObject()->Find("Surface" + std::to_string(static_cast<int>(SurfaceTypes::Forest)));
        ASSERT_NE(forest, nullptr);
        forest->GetComponent<PickerChoice>()->OnTap(eng::PointerEvent{});
        p.engine->RunFor(1.5);
        ASSERT_TRUE(s.changeSurfaceProcessor.isChanging) << "the forest did not start growing";
        EndTurn(p);
    }
}

// Of these kinds, the one free to act and with room in its bag that stands nearest the sector.
bool NearestFree(CampaignPlayer& p, std::initializer_list<T> kinds, SectorCoord to, T& out) {
    const auto d = p.Distances(*p.At(to));
    int best = std::numeric_limits<int>::max();
    for (T kind : kinds) {
        if (p.IsDown(kind) || p.Of(kind).inventory.IsFull()) continue;
        const Sector* at = p.Of(kind).walker->GetSector();
        const int steps = at && d.count(at) ? d.at(at) : 1000;
        if (steps < best) {
            best = steps;
            out = kind;
        }
    }
    return best != std::numeric_limits<int>::max();
}

// 29: the stump standing on the Tree's seed beaten, the seed taken by whoever can carry it.
void Level29(CampaignPlayer& p) {
    const int firstDay = p.Day();
    auto seed = [&p]() -> Sector* {
        for (Sector* s : p.Map().GetAllSectors())
            if (s->resource.findKind == F::TreeSeed) return s;
        return nullptr;
    };
    auto guarded = [&p, seed]() -> Sector* {
        Sector* s = seed();
        // A stump beaten to nothing fades away on its own: it guards no more.
        const IMapWalker* w = s ? s->walkPlace->walker.get() : nullptr;
        return w && w->walkerType != WalkerTypes::Troll && w->IsAlive() ? s : nullptr;
    };
    ASSERT_NE(seed(), nullptr) << "the dialog hid the seed under a stump";
    ArmBand(p);
    while (InBudget(p, 29, firstDay)) {
        if (guarded()) {
            Fight(p, guarded, [&] { return !InBudget(p, 29, firstDay) || !guarded(); });
            // The stump's fading and the last bomb's flight played out before the seed is sought.
            p.engine->RunFor(3.0);
            p.PressOk();
            continue;
        }
        if (!seed()) {
            EndTurn(p);
            continue;
        }
        const SectorCoord at = seed()->position;
        T who = T::FINDER;
        if (!NearestFree(p, {T::FINDER, T::SCOUT, T::WARRIOR}, at, who)) {
            EndTurn(p);
            continue;
        }
        // Taken, the seed leaves the map; a take that did not take it (no room after all) ends
        // the turn like any other failed try.
        if (StepOnto(p, who, at) && p.Current() == 29 && p.Press<ActionTake>(at, who) && !seed()) continue;
        if (InBudget(p, 29, firstDay)) EndTurn(p);
    }
}

// 30: the witch out of her storm beaten, and the tomb explored to its end.
void Level30(CampaignPlayer& p) {
    const int firstDay = p.Day();
    ArmBand(p);
    CoatBand(p, false);
    ExploreQuest(p, SurfaceTypes::QuestCave, 30, firstDay);
    CoatBand(p, true);
    while (InBudget(p, 30, firstDay)) {
        if (LivingWitch(p)) {
            ArmBand(p);
            Fight(p, [&p] { return LivingWitch(p); }, [&] { return !InBudget(p, 30, firstDay) || !LivingWitch(p); });
        } else {
            EndTurn(p);
        }
    }
}

// The den or creature no Vorlin leads, the witch among them, nearest the Warrior (the village
// while he is down): the band fights what comes at it first. Null when the map is clear.
Sector* NearestFoe(CampaignPlayer& p) {
    const Sector& from = p.IsDown(T::WARRIOR) ? p.Village() : *p.Of(T::WARRIOR).walker->GetSector();
    const auto d = p.Distances(from);
    Sector* best = nullptr;
    int bestSteps = std::numeric_limits<int>::max();
    for (Sector* s : p.Map().GetAllSectors()) {
        const IMapWalker* w = s->walkPlace->walker.get();
        if (!w) continue;
        bool foe = w->walkerType == WalkerTypes::Den;
        if (w->walkerType == WalkerTypes::Enemy || w->walkerType == WalkerTypes::Winterella) {
            const Enemy* e = s->walkPlace->GetEnemy();
            foe = e && !e->properties.isSlave && !e->properties.isTrader && !e->properties.IsDead();
        }
        if (!foe) continue;
        int steps = 1000;
        for (Sector* n : p.Map().GetNeighbours(*s))
            if (n && d.count(n)) steps = std::min(steps, d.at(n) + 1);
        if (steps < bestSteps) {
            best = s;
            bestSteps = steps;
        }
    }
    return best;
}

// 32: the storms blown out, so no creature or witch comes out of them, then every den and
// creature fought, the witch last of all, since she is reborn in any creature left.
void Level32(CampaignPlayer& p) {
    const int firstDay = p.Day();
    ArmBand(p);
    CoatBand(p, true);
    while (InBudget(p, 32, firstDay)) {
        if (NearestStorm(p)) {
            BlowOutStorms(p, 32, firstDay, [] { return false; });
            continue;
        }
        Fight(p, [&p] { return NearestFoe(p); }, [&] { return !InBudget(p, 32, firstDay) || NearestStorm(p) || !NearestFoe(p); },
              CampaignPlayer::kMaxTurnsPerLevel);
        if (InBudget(p, 32, firstDay) && !NearestStorm(p) && !NearestFoe(p)) EndTurn(p);
    }
}

// 33: the closing dialog, read as it opened; a second after it the game ends and the titles roll.
void Level33(CampaignPlayer& p) {
    if (!p.IsOver()) p.ReadDialog();
    ASSERT_TRUE(p.engine->RunUntil([&p] { return p.IsOver(); }, 5)) << "the closing dialog did not end the game";
    EXPECT_TRUE(p.Hud().titles && p.Hud().titles->isTitles) << "the titles";
}

}  // namespace

void PlayLevels28To34(CampaignPlayer& p, int level) {
    if (level < 33) ReadDialogIfMissed(p);
    switch (level) {
        case 28: Level28(p); break;
        case 29: Level29(p); break;
        case 30: Level30(p); break;
        case 31: {
            const int firstDay = p.Day();
            CoatBand(p, true);
            BlowOutStorms(p, 31, firstDay, [] { return false; });
            break;
        }
        case 32: Level32(p); break;
        case 33: Level33(p); return;
        default: GTEST_FAIL() << "level " << level << " is never played: the game ends after 33";
    }
    // What the level judges at an end of turn.
    if (!p.HasFatalFailure()) p.EndTurnsUntil([&] { return p.IsOver() || p.Current() != level; }, 3);
}

}  // namespace test
