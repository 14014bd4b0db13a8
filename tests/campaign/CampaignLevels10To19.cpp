// Levels 10 to 19: the snow spider's crystal and the Tree, a quiet turn, the sapphire bow, the
// little snow spiders, the trader's clearing and chase, the Book, the ink, the book adventure
// played on its page, and the first snow after the cataclysm.
#include <algorithm>
#include <functional>
#include <limits>
#include <vector>
#include <string>

#include "campaign/CampaignPlayer.h"
#include "frame/ui/ScreenManager.h"
#include "map/MapEventsManager.h"
#include "map/QuestManager.h"
#include "items/CellControllerUpgrade.h"
#include "items/CellsManager.h"
#include "items/Find.h"
#include "textquest/QuestRoads.h"
#include "textquest/TQManager.h"
#include "textquest/screens/TQPageWidgets.h"
#include "textquest/screens/TQSceneView.h"
#include "textquest/screens/TQScreen.h"
#include "units/actions/ActionBomb.h"
#include "units/actions/ActionBow.h"
#include "units/actions/ActionRemWeb.h"
#include "units/actions/ActionTake.h"
#include "units/actions/ActionTalk.h"
#include "village/screens/BuildingTreeDialog.h"
#include "village/screens/BuildingView.h"
#include "map/screens/MapScreen.h"
#include "village/screens/VillageScreen.h"

namespace test {

namespace {

using T = TrollTypes;

bool LevelIs(CampaignPlayer& p, int level) { return !p.IsOver() && p.Current() == level; }

// The message box closed: its OK, or its close button when it offers no OK.
void CloseMessages(CampaignPlayer& p) {
    const std::string box = "Canvas/Interface/ModalDialog/Box/";
    for (int i = 0; i < 16 && p.TaskShown(); ++i) {
        if (p.IsOpen(box + "ButtonOk"))
            p.Click(box + "ButtonOk");
        else if (p.IsOpen(box + "ButtonClose"))
            p.Click(box + "ButtonClose");
        p.engine->RunFor(0.5);
    }
}

// The windows a step may open closed as the player closes them: a map event's first card turned
// and the table tapped, a quest sector's first card taken, then any message.
void Settle(CampaignPlayer& p) {
    const std::string cards = "Canvas/Interface/MapEventPlace/MapEventDialog";
    const std::string quest = "Canvas/Interface/QuestPlace/QuestSectorDialog";
    // A foe or den struck down falls over its own pictures, which may outlast the blow's; the next
    // step waits for the fall, so what follows never depends on how long a picture plays.
    p.engine->RunUntil(
        [&p] {
            for (Enemy* e : p.Roster().GetEnemies())
                if (e->properties.IsDead() && !e->isRemoved) return false;
            for (Den* d : p.Roster().GetDens())
                if (d->properties.IsDead() && !d->isRemoved) return false;
            return true;
        },
        10);
    CloseMessages(p);
    for (int i = 0; i < 20 && (MapEventsManager::Instance->isDialog || QuestManager::Instance->isDialog); ++i) {
        if (p.IsOpen(cards)) {
            p.PlayMapEventCard();
        } else if (p.IsOpen(quest + "/Cards/Card0")) {
            p.PlayQuestCard();
        }
        p.engine->RunFor(0.6);
        p.PressOk();
    }
    EXPECT_FALSE(MapEventsManager::Instance->isDialog || QuestManager::Instance->isDialog) << "a window stays open";
}

bool WalkUp(CampaignPlayer& p, T kind, const std::function<Sector*()>& target);

// The clock, then whatever the enemies' turn left open closed and its webs cut.
void NextTurn(CampaignPlayer& p) {
    p.EndTurnAndWait();
    Settle(p);
    p.FreeTheWebbed();
}

// The first sector holding a find of the kind.
bool SectorWith(CampaignPlayer& p, FindKinds kind, SectorCoord& out) {
    for (Sector* s : p.Map().GetAllSectors())
        if (s->resource.findKind == kind) {
            out = s->position;
            return true;
        }
    return false;
}

// The nearest to the village of the sectors `which` picks, or null.
Sector* Nearest(CampaignPlayer& p, const std::function<bool(const Sector&)>& which) {
    const auto d = p.Distances(p.Village());
    Sector* best = nullptr;
    int bestSteps = std::numeric_limits<int>::max();
    for (Sector* s : p.Map().GetAllSectors()) {
        if (!which(*s)) continue;
        const int steps = d.count(s) ? d.at(s) : 1000;
        if (steps < bestSteps) {
            best = s;
            bestSteps = steps;
        }
    }
    return best;
}

// The nearest free enemy (no pet) that `which` picks, or a den when `dens`.
Sector* NearestFoe(CampaignPlayer& p, const std::function<bool(EnemyKinds)>& which, bool dens) {
    return Nearest(p, [&](const Sector& s) {
        const IMapWalker* w = s.walkPlace->walker.get();
        if (!w) return false;
        if (const Enemy* e = s.walkPlace->GetEnemy())
            return !e->properties.isSlave && !e->properties.IsDead() && which(e->properties.kind);
        return dens && w->walkerType == WalkerTypes::Den;
    });
}

// One step of the Vorlin toward `to`: a fogged sector is first searched by a Vorlin that cannot
// walk into fog. False when no step is allowed.
bool StepToward(CampaignPlayer& p, T kind, const Sector& to) {
    const auto d = p.Distances(to);
    Sector* at = p.Of(kind).walker->GetSector();
    if (!at) return false;
    const int here = d.count(at) ? d.at(at) : 1000;
    std::vector<Sector*> closer;
    for (Sector* n : p.Map().GetNeighbours(*at))
        if (n && d.count(n) && d.at(n) < here && !n->walkPlace->walker) closer.push_back(n);
    for (Sector* n : closer)
        if (p.PressIfAllowed<ActionGo>(*n, p.Of(kind)) || p.PressIfAllowed<ActionGoToFog>(*n, p.Of(kind))) return true;
    // Nothing open: a web cut or a fogged sector searched, for the next step.
    for (Sector* n : closer)
        if ((n->walkPlace->isWeb && p.PressIfAllowed<ActionRemWeb>(*n, p.Of(kind))) ||
            (n->walkPlace->IsFog() && p.PressIfAllowed<ActionResearch>(*n, p.Of(kind)))) {
            Settle(p);
            return true;
        }
    return false;
}

// The Vorlin walks up next to `target()` as far as this turn's steps go; true when it stands there.
bool WalkUp(CampaignPlayer& p, T kind, const std::function<Sector*()>& target) {
    for (int step = 0; step < 16 && target() && !p.IsDown(kind); ++step) {
        if (p.IsNextTo(p.Of(kind), *target())) return true;
        if (!StepToward(p, kind, *target())) break;
        Settle(p);
    }
    return target() && !p.IsDown(kind) && p.IsNextTo(p.Of(kind), *target());
}

// Onto the sector, over up to `turns` turns; fog searched first.
bool WalkOntoIt(CampaignPlayer& p, T kind, SectorCoord c, int turns = 12) {
    auto at = [&p, c] { return p.At(c); };
    for (int turn = 0; turn <= turns && !p.HasFatalFailure(); ++turn) {
        if (p.Of(kind).walker->GetSector() == at()) return true;
        if (!p.IsDown(kind) && WalkUp(p, kind, at)) {
            if (at()->walkPlace->IsFog() && p.PressIfAllowed<ActionResearch>(*at(), p.Of(kind))) Settle(p);
            if (at()->walkPlace->isWeb && p.PressIfAllowed<ActionRemWeb>(*at(), p.Of(kind))) Settle(p);
            if (p.PressIfAllowed<ActionGo>(*at(), p.Of(kind)) || p.PressIfAllowed<ActionGoToFog>(*at(), p.Of(kind))) {
                Settle(p);
                return true;
            }
        }
        if (turn < turns) NextTurn(p);
    }
    return p.Of(kind).walker->GetSector() == at();
}

// The Vorlin walks onto the sector and takes what lies there, over the turns it needs.
void WalkAndTake(CampaignPlayer& p, T kind, SectorCoord at, int level) {
    ASSERT_TRUE(WalkOntoIt(p, kind, at, 20)) << "level " << level << ": could not walk onto the find";
    for (int turn = 0; turn < 6 && LevelIs(p, level) && !p.Press<ActionTake>(at, kind); ++turn) NextTurn(p);
    Settle(p);
}

// The healing stone for whoever is below half health: a hard fight comes.
void PatchUp(CampaignPlayer& p) {
    for (T kind : {T::WARRIOR, T::FINDER, T::SCOUT}) {
        const TrollParameters& par = p.Of(kind).parameters;
        if (!par.IsDead() && par.health * 2 < par.healthMax) p.Heal(kind);
    }
}

// Arms for the fights of the snow, what of them the band can earn: armour that little snow
// spiders and scorpions barely dent, the Warrior's mace or the magic shelf's spear, the Scout's
// crossbow, which shoots from two sectors away, and the snow spider's coat, which keeps webs and
// frost off; then the club and the bow the workshop makes.
void Arm(CampaignPlayer& p) {
    for (auto [kind, find] : {std::pair{T::SCOUT, FindKinds::WinterSpiderCoat}, std::pair{T::WARRIOR, FindKinds::PaidCroxySpear},
                              std::pair{T::FINDER, FindKinds::PaidSquashyArmor}, std::pair{T::WARRIOR, FindKinds::Armor},
                              std::pair{T::WARRIOR, FindKinds::Mace}, std::pair{T::SCOUT, FindKinds::Crossbow},
                              std::pair{T::WARRIOR, FindKinds::WinterSpiderCoat}, std::pair{T::FINDER, FindKinds::WinterSpiderCoat}})
        if (!p.Of(kind).inventory.IsFull()) p.EarnIfCan(kind, find);
    for (T kind : {T::WARRIOR, T::SCOUT}) p.Arm(kind);
}

// Whether the sector's buttons show for the Vorlin: its neighbours, and two sectors away for the
// bow of a Scout with a long-range weapon. The game's rules behind the buttons leave the reach to
// the buttons, so every blow here checks it first.
bool InReach(CampaignPlayer& p, T kind, const Sector& s, bool bow) {
    if (p.IsNextTo(p.Of(kind), s)) return true;
    const Sector* at = p.Of(kind).walker->GetSector();
    if (!bow || !at || !ActionBow::IsLongRange(p.Of(kind))) return false;
    const auto ring = p.Map().GetNeighbours(*at, 2);
    return std::find(ring.begin(), ring.end(), &s) != ring.end();
}

// The Scout's shots at the target while its steps allow; true when one went off.
bool Shoot(CampaignPlayer& p, const std::function<Sector*()>& target, const std::function<bool()>& done) {
    bool shot = false;
    for (int i = 0; i < 8 && !done() && target() && !p.IsDown(T::SCOUT) && InReach(p, T::SCOUT, *target(), true) &&
                    p.PressIfAllowed<ActionBow>(*target(), p.Of(T::SCOUT));
         ++i) {
        shot = true;
        Settle(p);
    }
    return shot;
}

// A free sector two steps from the target, the nearest to the Vorlin: out of reach of a foe that
// keeps to its lair, in reach of a crossbow.
Sector* Post(CampaignPlayer& p, T kind, const Sector& target) {
    const Sector* at = p.Of(kind).walker->GetSector();
    if (!at) return nullptr;
    const auto near = p.Map().GetNeighbours(target);
    const auto d = p.Distances(*at);
    Sector* best = nullptr;
    int bestSteps = std::numeric_limits<int>::max();
    for (Sector* s : p.Map().GetNeighbours(target, 2)) {
        if (s == &target || std::find(near.begin(), near.end(), s) != near.end()) continue;
        if (!s->surface.IsAvForVorlinMoving() || (s->walkPlace->walker && s != at)) continue;
        const int steps = d.count(s) ? d.at(s) : 1000;
        if (steps < bestSteps) {
            best = s;
            bestSteps = steps;
        }
    }
    return best;
}

// The Scout shoots at a foe that keeps to its lair from two sectors away until `done()`.
void Snipe(CampaignPlayer& p, const std::function<Sector*()>& target, const std::function<bool()>& done, int turns) {
    Arm(p);
    for (int turn = 0; turn < turns && !done() && !p.HasFatalFailure(); ++turn) {
        if (!p.IsDown(T::SCOUT) && target() && !Shoot(p, target, done)) {
            // A fogged lair is searched from next to it, then the Scout steps back out of reach.
            if (target()->walkPlace->IsFog() && WalkUp(p, T::SCOUT, target) &&
                p.PressIfAllowed<ActionResearch>(*target(), p.Of(T::SCOUT)))
                Settle(p);
            if (Sector* post = Post(p, T::SCOUT, *target()); post && p.Of(T::SCOUT).walker->GetSector() != post) {
                const SectorCoord c = post->position;
                auto postAt = [&p, c] { return p.At(c); };
                if (WalkUp(p, T::SCOUT, postAt) && p.Press<ActionGo>(c, T::SCOUT)) Settle(p);
            }
            Shoot(p, target, done);
        }
        if (done()) return;
        NextTurn(p);
    }
}

// The band fights what stands on `target()` until `done()`: the Scout shoots, the Finder throws
// quartz bombs when the workshop can make them, the Warrior strikes; then the turn ends. Each Vorlin walks up to the
// target as far as its steps go.
void Assault(CampaignPlayer& p, const std::function<Sector*()>& target, const std::function<bool()>& done, int turns) {
    // The workshop makes the bombs and the blades: what an assault took from it is built again.
    p.Rebuild();
    Arm(p);
    for (int turn = 0; turn < turns && !done() && !p.HasFatalFailure(); ++turn) {
        for (T kind : {T::SCOUT, T::FINDER, T::WARRIOR}) {
            if (done() || !target()) break;
            if (p.IsDown(kind)) continue;
            if (kind == T::SCOUT) {
                // Shots from as far as the crossbow carries, a step closer between them.
                for (int step = 0; step < 16 && !done() && target() && !Shoot(p, target, done) && !p.IsNextTo(p.Of(kind), *target()) &&
                                   StepToward(p, kind, *target());
                     ++step)
                    Settle(p);
                if (!done() && target() && target()->walkPlace->IsFog() && p.IsNextTo(p.Of(kind), *target()) &&
                    p.PressIfAllowed<ActionResearch>(*target(), p.Of(kind))) {
                    Settle(p);
                    Shoot(p, target, done);
                }
                continue;
            }
            // Only with a weapon for its blow: the Finder's bombs, which the workshop makes once
            // the quartz is in reach, or the Warrior's blade.
            if (kind == T::FINDER && !p.Of(kind).inventory.IsFull()) p.EarnIfCan(kind, FindKinds::QuartzBomb);
            if (!p.IsArmed(kind) || !WalkUp(p, kind, target)) continue;
            // A foe lost in the fog is searched out first: no blow reaches into fog.
            if (target()->walkPlace->IsFog() && InReach(p, kind, *target(), false) && p.PressIfAllowed<ActionResearch>(*target(), p.Of(kind)))
                Settle(p);
            for (int blow = 0; blow < 12 && !done() && target() && !p.IsDown(kind) && InReach(p, kind, *target(), false); ++blow) {
                bool hit = false;
                if (kind == T::FINDER) {
                    if (!p.Of(kind).inventory.IsFull()) p.EarnIfCan(kind, FindKinds::QuartzBomb);
                    hit = p.PressIfAllowed<ActionBomb>(*target(), p.Of(kind));
                } else if (p.Strike(*target(), p.Of(kind))) {
                    hit = true;
                    p.engine->RunFor(1.5);
                }
                if (!hit) break;
                Settle(p);
            }
        }
        if (done()) return;
        NextTurn(p);
    }
}

// Rounds of twenty turns of the band's assault on what stands on `target()`, the band patched up
// before each, while the level lasts and the target stands.
void AssaultInRounds(CampaignPlayer& p, int level, const std::function<Sector*()>& target, int rounds) {
    for (int round = 0; round < rounds && LevelIs(p, level) && target() && !p.HasFatalFailure(); ++round) {
        PatchUp(p);
        Assault(p, target, [&] { return !target() || !LevelIs(p, level); }, 20);
    }
}

// What the level judges at an end of turn, over a few turns.
void EndTurnsUntilNext(CampaignPlayer& p, int level, int turns = 3) {
    Settle(p);
    for (int turn = 0; turn < turns && LevelIs(p, level) && !p.HasFatalFailure(); ++turn) {
        NextTurn(p);
        Settle(p);
    }
}

// ---- level 10: the snow spider guards the crystal; the crystal grows the Tree ----

// The pearl from a Vorlin's bag, dragged into a free cell of the Tree's page: the HUD's village
// button, the Tree's figure, the drop.
void PearlIntoTree(CampaignPlayer& p) {
    ::Find* pearl = nullptr;
    for (T kind : {T::SCOUT, T::WARRIOR, T::FINDER, T::PRINCESS})
        for (const auto& f : p.Of(kind).inventory.finds)
            if (!pearl && f && f->kind == FindKinds::Pearl) pearl = f.get();
    ASSERT_NE(pearl, nullptr) << "nobody carries the crystal";
    p.Click("Canvas/Interface/ButtonVillage");
    p.engine->RunFor(1.5);
    ScreenManager& sm = *ScreenManager::Instance;
    ASSERT_EQ(sm.currentScreen, static_cast<DialogScreen*>(sm.villageScreen)) << "the village did not open";
    eng::GameObject* figure = sm.villageScreen->gameObject()->Find("Buildings/TREE");
    ASSERT_NE(figure, nullptr);
    figure->GetComponent<BuildingTouch>()->OnTouch();
    p.engine->RunFor(1.0);
    ASSERT_EQ(sm.currentScreen, static_cast<DialogScreen*>(sm.buildingTree)) << "the Tree's page did not open";
    ICellController* cell = nullptr;
    for (CellControllerTree* c : sm.buildingTree->description->inventory->cells)
        if (!cell && c && c->IsAvailable(*pearl)) cell = c;
    ASSERT_NE(cell, nullptr) << "no free cell on the Tree's page";
    CellsManager::Instance->FindIsDragging(*pearl);
    CellsManager::Instance->FindIsDroppedOnCell(pearl, cell);
    p.engine->RunFor(2.0);
    Settle(p);
    // The grown Tree may finish the level, and the next one's dialog opens over the village.
    if (GameManager::Instance->gameState == GameStates::SceneDialog) p.ReadDialog();
    Settle(p);
    // The window's close button back to the village, the HUD's map button back to the map.
    eng::GameObject* close = sm.buildingTree->gameObject()->Find("ButtonClose");
    ASSERT_NE(close, nullptr);
    close->GetComponent<eng::Button>()->Click();
    p.engine->RunFor(1.5);
    p.Click("Canvas/Interface/ButtonMap");
    p.engine->RunFor(1.5);
    ASSERT_EQ(sm.currentScreen, static_cast<DialogScreen*>(sm.mapScreen)) << "the map did not open again";
    Settle(p);
}

void Level10(CampaignPlayer& p) {
    if (p.Bld(BuildingTypes::TREE).GetLevel() != 1) {
        auto spider = [&p] { return p.EnemyOf(EnemyKinds::SnowSpider); };
        SectorCoord crystal;
        ASSERT_TRUE(SectorWith(p, FindKinds::Pearl, crystal) ||
                    std::any_of(p.Of(T::SCOUT).inventory.finds.begin(), p.Of(T::SCOUT).inventory.finds.end(),
                                [](const auto& f) { return f && f->kind == FindKinds::Pearl; }))
            << "the crystal is on the map";
        if (spider()) {
            PatchUp(p);
            Snipe(p, spider, [&] { return !spider() || !LevelIs(p, 10); }, 40);
            // Out of arrows' luck, the band goes in, patched up between the rounds.
            AssaultInRounds(p, 10, spider, 4);
            ASSERT_EQ(spider(), nullptr) << "the snow spider still stands";
        }
        if (SectorWith(p, FindKinds::Pearl, crystal)) {
            T who = T::SCOUT;
            ASSERT_TRUE(p.FirstFree({T::SCOUT, T::FINDER, T::WARRIOR}, who));
            WalkAndTake(p, who, crystal, 10);
        }
        if (p.HasFatalFailure()) return;
        PearlIntoTree(p);
    }
    EndTurnsUntilNext(p, 10);
}

// ---- level 12: the sapphire bow in the Scout's bag ----

void Level12(CampaignPlayer& p) {
    // The spiders' lairs round the village are cleared first: their spiders hem the Finder in on
    // its way to the mountains.
    auto foe = [&p] { return NearestFoe(p, [](EnemyKinds k) { return k != EnemyKinds::Trader; }, true); };
    AssaultInRounds(p, 12, foe, 6);
    // Made in the workshop from the sapphire the player would dig first, and tried again while
    // the Scout is down or the chain came to nothing.
    for (int tries = 0; tries < 4 && LevelIs(p, 12) && !p.HasFatalFailure(); ++tries) {
        p.EndTurnsUntil([&p] { return !p.IsDown(T::SCOUT) || !LevelIs(p, 12); }, 8);
        p.EarnInto(T::SCOUT, FindKinds::BowSaphire);
        EndTurnsUntilNext(p, 12);
    }
}

// ---- level 13: every little snow spider beaten ----

void Level13(CampaignPlayer& p) {
    auto spider = [&p] { return NearestFoe(p, [](EnemyKinds k) { return k == EnemyKinds::SnowSpiderLittle; }, false); };
    PatchUp(p);
    Assault(p, spider, [&] { return !spider() || !LevelIs(p, 13); }, CampaignPlayer::kMaxTurnsPerLevel);
    EndTurnsUntilNext(p, 13);
}

// ---- level 14: nobody but the trader left ----

void Level14(CampaignPlayer& p) {
    // The dens first, which send out a creature after every one beaten; then what they sent.
    auto foe = [&p] {
        Sector* den = NearestFoe(p, [](EnemyKinds) { return false; }, true);
        return den ? den : NearestFoe(p, [](EnemyKinds k) { return k != EnemyKinds::Trader; }, false);
    };
    // Rounds of twenty turns, the band patched up between them, for as long as a level may last.
    AssaultInRounds(p, 14, foe, CampaignPlayer::kMaxTurnsPerLevel / 10);
    EndTurnsUntilNext(p, 14);
}

// ---- level 15: the trader caught and talked to ----

void Level15(CampaignPlayer& p) {
    auto trader = [&p] { return p.EnemyOf(EnemyKinds::Trader); };
    for (int turn = 0; turn < 30 && LevelIs(p, 15) && !p.HasFatalFailure(); ++turn) {
        T who = T::SCOUT;
        if (trader() && p.FirstFree({T::SCOUT, T::WARRIOR, T::FINDER}, who) && WalkUp(p, who, trader) &&
            p.PressIfAllowed<ActionTalk>(*trader(), p.Of(who))) {
            Settle(p);
            break;
        }
        NextTurn(p);
    }
    EndTurnsUntilNext(p, 15);
}

// ---- level 16: the Book picked up ----

void Level16(CampaignPlayer& p) {
    SectorCoord book;
    ASSERT_TRUE(SectorWith(p, FindKinds::Book, book)) << "the trader left the Book";
    // The Scout carries it on: the next level wants it in the Scout's bag, emptied for it first.
    p.MakeRoom(T::SCOUT);
    ASSERT_FALSE(p.Of(T::SCOUT).inventory.IsFull()) << "the Scout's bag is full";
    WalkAndTake(p, T::SCOUT, book, 16);
    EndTurnsUntilNext(p, 16);
}

// ---- level 17: the ink beside the Book ----

void Level17(CampaignPlayer& p) {
    ASSERT_TRUE(p.Of(T::SCOUT).inventory.HasFind(FindKinds::Book)) << "the Scout lost the Book";
    // Made in the workshop from the spider blood and the fire ice.
    p.MakeRoom(T::SCOUT);
    ASSERT_FALSE(p.Of(T::SCOUT).inventory.IsFull() && !p.Of(T::SCOUT).inventory.HasFind(FindKinds::InkOfEternity))
        << "the Scout's bag is full";
    // Each part lies under a snow spider standing guard on it, which keeps to its lair as the
    // crystal's did: the Scout's shots first, then the band.
    for (FindKinds part : {FindKinds::SpiderBlood, FindKinds::FireIce}) {
        auto guard = [&p, part]() -> Sector* {
            return Nearest(p, [part](const Sector& s) {
                const Enemy* e = s.walkPlace->GetEnemy();
                return s.resource.findKind == part && e && !e->properties.isSlave && !e->properties.IsDead();
            });
        };
        if (guard()) {
            PatchUp(p);
            Snipe(p, guard, [&] { return !guard() || !LevelIs(p, 17); }, 40);
        }
        AssaultInRounds(p, 17, guard, 3);
    }
    p.EarnInto(T::SCOUT, FindKinds::InkOfEternity);
    EndTurnsUntilNext(p, 17);
}

// ---- level 18: the book adventure, played on its page to the crystal ----

constexpr const char* kPage = "Canvas/TextQuest/QuestPage";

// The buttons that take a tap now: the act pane's while armed, else the interlude's.
TQActionsView* LiveRow() {
    ScreenManager* sm = ScreenManager::Instance;
    TQSceneView* page = sm && sm->tqScreen ? sm->tqScreen->GetQuestView() : nullptr;
    if (!page) return nullptr;
    if (page->actScene->pars->isActive) return page->actScene->pars->actions;
    if (page->interlude->isActive) return page->interlude->actions;
    return nullptr;
}

// Taps the button offering `action`, then the result's Next on an act page.
bool Choose(CampaignPlayer& p, TQActionKinds action) {
    TQActionsView* row = LiveRow();
    if (!row) return false;
    const bool interlude = row != ScreenManager::Instance->tqScreen->GetQuestView()->actScene->pars->actions;
    for (size_t i = 0; i < row->actionsViews.size(); ++i) {
        TQActionView* v = row->actionsViews[i];
        if (v->action != action || !v->gameObject()->activeSelf()) continue;
        p.Click(interlude ? std::string(kPage) + "/Interlude/Actions/Next"
                          : std::string(kPage) + "/Act/Pars/Actions/Action" + std::to_string(i));
        p.engine->Step();
        if (!interlude) {
            p.engine->RunFor(0.5);
            const std::string next = std::string(kPage) + "/Act/Res/Next";
            if (!p.IsOpen(next)) return false;
            p.Click(next);
        }
        p.engine->RunFor(0.8);
        return true;
    }
    return false;
}

void Level18(CampaignPlayer& p) {
    using A = TQActionKinds;
    ScreenManager& sm = *ScreenManager::Instance;
    ASSERT_TRUE(TQManager::Instance->isActiveQuest) << "the book adventure did not start";
    ASSERT_TRUE(p.engine->RunUntil([&] { return sm.currentScreen == static_cast<DialogScreen*>(sm.tqScreen); }, 8))
        << "the book did not open";
    p.engine->RunFor(1.0);
    // The winning road, then the crystal taken.
    std::vector<A> road = QuestWinningRoad();
    road.push_back(A::Q1S8A_TakeCrystal);
    for (A a : road) ASSERT_TRUE(Choose(p, a)) << "the page does not offer " << TQActionName(a);
    // The book closes on the village; the next level's dialog follows.
    ASSERT_TRUE(p.engine->RunUntil([] { return !TQManager::Instance->isActiveQuest; }, 8)) << "the book did not close";
    p.engine->RunFor(0.5);
    ASSERT_FALSE(LevelIs(p, 18)) << "the adventure's end did not finish the level";
    EXPECT_TRUE(p.Of(T::SCOUT).inventory.HasFind(FindKinds::WinterSpiderCoat)) << "the winning end's coat";
}

// ---- level 19: a snow sector of the cataclysm uncovered ----

bool IsCataclysmSnow(const Sector& s) {
    return s.surface.surfaceType == SurfaceTypes::SnowAfterCataclysm || s.surface.surfaceType == SurfaceTypes::SnowFire;
}

void Level19(CampaignPlayer& p) {
    auto snow = [&p] { return Nearest(p, [](const Sector& s) { return IsCataclysmSnow(s) && !s.walkPlace->walker; }); };
    ASSERT_NE(snow(), nullptr) << "the cataclysm left no snow";
    for (int turn = 0; turn < 12 && LevelIs(p, 19) && !p.HasFatalFailure(); ++turn) {
        T who = T::SCOUT;
        if (snow() && p.FirstFree({T::SCOUT, T::WARRIOR, T::FINDER}, who) && WalkUp(p, who, snow) &&
            (p.PressIfAllowed<ActionResearch>(*snow(), p.Of(who)) || p.PressIfAllowed<ActionGoToFog>(*snow(), p.Of(who))))
            break;
        NextTurn(p);
    }
    Settle(p);
    EndTurnsUntilNext(p, 19);
}

}  // namespace

void PlayLevels10To19(CampaignPlayer& p, int level) {
    switch (level) {
        case 10: Level10(p); break;
        case 11: EndTurnsUntilNext(p, 11); break;
        case 12: Level12(p); break;
        case 13: Level13(p); break;
        case 14: Level14(p); break;
        case 15: Level15(p); break;
        case 16: Level16(p); break;
        case 17: Level17(p); break;
        case 18: Level18(p); break;
        case 19: Level19(p); break;
        default: break;
    }
    // The next level's dialog waits for the last message to close.
    if (!p.HasFatalFailure()) Settle(p);
}

}  // namespace test
