// Where the campaign player's finds come from. It never makes one: each is taken off the map,
// crafted on the workshop's table, bought at the market across its scales or taken from the magic
// shelf, through the cells, buttons and action buttons a player uses.
#include <algorithm>
#include <array>
#include <limits>
#include <tuple>

#include "campaign/CampaignPlayer.h"
#include "frame/services/DonateManager.h"
#include "frame/services/DonatedFinds.h"
#include "frame/ui/DonateDialogFindDescr.h"
#include "frame/ui/DonateDialogMagicShop.h"
#include "frame/ui/ScreenManager.h"
#include "items/CellController.h"
#include "items/CellControllerMarket.h"
#include "items/Find.h"
#include "items/screens/FindMenu.h"
#include "items/FindRecipes.h"
#include "items/FindsDictionary.h"
#include "map/SectorResource.h"
#include "units/ActionDictionary.h"
#include "units/IMapWalker.h"
#include "units/actions/ActionGo.h"
#include "units/actions/ActionHill.h"
#include "village/screens/BuildingMarketCells.h"
#include "village/screens/BuildingMarketDialog.h"
#include "village/BuildingMarketLogic.h"
#include "village/screens/BuildingMarketPage.h"
#include "village/screens/BuildingMarketScales.h"
#include "village/screens/BuildingFarmDialog.h"
#include "village/screens/BuildingLiveHouseDialog.h"
#include "village/screens/BuildingUpgradeBlock.h"
#include "village/screens/BuildingWallDialog.h"
#include "items/CellControllerUpgrade.h"
#include "village/screens/BuildingWorkshopChest.h"
#include "village/screens/BuildingWorkshopCraftTable.h"
#include "village/screens/BuildingWorkshopDialog.h"

namespace test {

namespace {

constexpr int kNoShelf = -10;
// The Vorlins that may be down when a way waits for them; the Princess joins late and gathers nothing.
constexpr std::array<TrollTypes, 3> kBand{TrollTypes::FINDER, TrollTypes::WARRIOR, TrollTypes::SCOUT};
// How deep a chain of tools and components the player plans ahead.
constexpr int kPlanDepth = 7;

const sFind& Record(FindKinds kind) { return *FindsManager::Instance->dictionary->GetSFind(kind); }

eng::Button* ButtonIn(eng::GameObject* root, const std::string& name) {
    eng::Button* found = nullptr;
    if (!root) return nullptr;
    root->Visit([&](eng::GameObject& o) {
        if (found) return false;
        if (o.name() == name && o.activeInHierarchy())
            if (auto* b = o.GetComponent<eng::Button>()) found = b;
        return !found;
    });
    return found;
}

BuildingUpgradeBlock* UpgradePage(BuildingTypes type) {
    ScreenManager& sm = *ScreenManager::Instance;
    switch (type) {
        case BuildingTypes::FINDERS: return sm.buildingFinders->upgradeBlock;
        case BuildingTypes::BARRACKS: return sm.buildingWarriors->upgradeBlock;
        case BuildingTypes::SCOUTS: return sm.buildingScouts->upgradeBlock;
        case BuildingTypes::PRINCESS: return sm.buildingPrincess->upgradeBlock;
        case BuildingTypes::MARKET: return sm.buildingMarket->upgradeBlock;
        case BuildingTypes::WORKSHOP: return sm.buildingWorkshop->upgradeBlock;
        case BuildingTypes::FARM: return sm.buildingFarm->upgradeBlock;
        case BuildingTypes::WALL: return sm.buildingWall->upgradeBlock;
        case BuildingTypes::TREE: return nullptr;
    }
    return nullptr;
}

}  // namespace

// ---- what the band holds ----

void CampaignPlayer::Unreserve(FindKinds kind) {
    auto r = reserved_.find(kind);
    if (r != reserved_.end() && --r->second <= 0) reserved_.erase(r);
}

bool CampaignPlayer::IsSpendable(FindKinds kind) {
    const sFind& r = Record(kind);
    return !r.isQuest && r.cost > 0 && r.type != FindTypes::INSTRUMENT && r.type != FindTypes::WEAPON;
}

int CampaignPlayer::Holdings() {
    int n = 0;
    for (ICellController* c : StoreCells()) n += c->HasFind();
    for (TrollTypes kind : {TrollTypes::FINDER, TrollTypes::WARRIOR, TrollTypes::SCOUT, TrollTypes::PRINCESS})
        for (const auto& f : Of(kind).inventory.finds) n += static_cast<bool>(f);
    return n;
}

ICellController* CampaignPlayer::FreeStoreCell() {
    if (ICellController* c = EmptyStoreCell()) return c;
    // A full store: the cheapest find no plan holds goes to the workshop's chest when it has
    // room, else it is thrown away through its menu.
    ICellController* surplus = nullptr;
    for (ICellController* c : StoreCells()) {
        const ::Find* f = c->GetFind();
        if (!f || FreeInStore(f->kind) == 0 || Record(f->kind).isQuest) continue;
        if (!surplus || Record(f->kind).cost < surplus->GetFind()->GetStructure().cost) surplus = c;
    }
    if (!surplus) return nullptr;
    const FindKinds kind = surplus->GetFind()->kind;
    if (Bld(BuildingTypes::WORKSHOP).GetLevel() >= 1 && OpenBuilding(BuildingTypes::WORKSHOP)) {
        for (CellController* chest : ScreenManager::Instance->buildingWorkshop->craftPage->chest->cells)
            if (chest->IsFree() && chest->state != CellStates::BLOCKED && Drag(*StoreCellWith(kind), *chest)) break;
        OpenVillage();
    }
    if (ICellController* c = EmptyStoreCell()) return c;
    if (ICellController* junk = StoreCellWith(kind)) {
        Hud().OpenFindMenu(junk->GetFind());
        engine->Step();
        if (Hud().findMenu && Hud().findMenu->drop) Hud().findMenu->drop->ProcessClick();
        engine->Step();
        PressOk();
    }
    return EmptyStoreCell();
}

// ---- planning ----

bool CampaignPlayer::CanEarn(FindKinds kind, int depth) {
    if (Current() > kEarnedThrough) return true;
    if (depth > kPlanDepth) return false;
    if (FreeInStore(kind) > 0) return true;
    for (TrollTypes k : {TrollTypes::FINDER, TrollTypes::WARRIOR, TrollTypes::SCOUT, TrollTypes::PRINCESS})
        if (Of(k).inventory.HasFind(kind) && !Of(k).parameters.IsDead() && IsSpendable(kind)) return true;
    return CanTakeFromShelf(kind) || CanTake(kind, depth) || CanCraft(kind, depth) || CanBuy(kind) ||
           CanCraftAfterUpgrade(kind, depth) || CanBuyAfterUpgrade(kind, depth) || CanGrow(kind, depth);
}

bool CampaignPlayer::CanUpgrade(BuildingTypes type, int depth) {
    const Building& b = Bld(type);
    if (!allowUpgrades_ || !b.isOn || upgrading_.count(type) || b.GetLevel() >= b.upgrade->GetMaxLevel()) return false;
    for (int i = 0; i < BuildingUpgradeInventory::kCells; ++i) {
        const UpgradeCell& c = b.upgradeInventory.cells[i];
        if (c.requFind != FindKinds::None && !c.isBlocked && !CanEarn(c.requFind, depth + 1)) return false;
    }
    return true;
}

bool CampaignPlayer::CanUpgradeTo(BuildingTypes type, int level, int depth) {
    // The next step as its cells ask now, the steps after it as the building's table lists them.
    const Building& b = Bld(type);
    if (b.GetLevel() >= level) return true;
    if (level > b.upgrade->GetMaxLevel() || !CanUpgrade(type, depth)) return false;
    for (int step = b.GetLevel() + 1; step < level; ++step)
        for (int i = 0; i < BuildingUpgradeInventory::kCells; ++i) {
            const FindKinds need = b.upgrade->GetRequirements(step, i);
            if (need != FindKinds::None && !CanEarn(need, depth + 1)) return false;
        }
    return true;
}

bool CampaignPlayer::CanCraftAfterUpgrade(FindKinds kind, int depth) {
    const FindRecipe* recipe = FindsManager::Instance->recipes->GetRecipe(kind);
    const Building& workshop = Bld(BuildingTypes::WORKSHOP);
    if (!recipe || recipe->level <= workshop.GetLevel() || !Levels().IsAvBookOfRecipes() ||
        LevelNum() < Record(kind).minLevel || !CanUpgradeTo(BuildingTypes::WORKSHOP, recipe->level, depth))
        return false;
    return std::all_of(recipe->findKinds.begin(), recipe->findKinds.end(), [&](FindKinds part) { return CanEarn(part, depth + 1); });
}

bool CampaignPlayer::CanBuyAfterUpgrade(FindKinds kind, int depth) {
    const Building& market = Bld(BuildingTypes::MARKET);
    if (!market.isOn || !market.marketRoom) return false;
    const auto& offers = market.marketRoom->marketOffers;
    const int count = std::min<int>(2 * (market.GetLevel() + 1) + 2, static_cast<int>(offers.size()));
    return std::find(offers.begin(), offers.begin() + count, kind) != offers.begin() + count &&
           CanUpgrade(BuildingTypes::MARKET, depth);
}

bool CampaignPlayer::CanTakeFromShelf(FindKinds kind) {
    const sFind& r = Record(kind);
    return r.shelfNumber != kNoShelf && DonateManager::Instance && !DonateManager::Instance->donatedFinds->IsReceived(r.shelfNumber);
}

bool CampaignPlayer::Gatherer(FindKinds kind, TrollTypes& who, FindKinds& tool, SectorCoord* at) {
    return Gatherer(kind, who, tool, at, [kind](const Sector& s) { return s.resource.findKind == kind; });
}

bool CampaignPlayer::Gatherer(FindKinds kind, TrollTypes& who, FindKinds& tool, SectorCoord* at,
                              const std::function<bool(const Sector&)>& holds) {
    // Of the Vorlins that may take the find, the one nearest to one, in steps from where it
    // stands; one that must first be given the tool only when no other may take it. A Vorlin
    // that cannot walk into fog goes only over uncovered ground.
    const ActionTypes action = Record(kind).action;
    const std::vector<FindKinds>& tools = ActionDictionary::Row(action).instruments;
    bool found = false;
    std::pair<bool, int> best{true, 0};
    for (TrollTypes k : {TrollTypes::FINDER, TrollTypes::SCOUT, TrollTypes::WARRIOR}) {
        const ITroll& t = Of(k);
        if (IsDown(k) || !t.GetSettings().ContainsAction(action) || !t.walker->GetSector()) continue;
        const bool needsTool =
            !tools.empty() && std::none_of(tools.begin(), tools.end(), [&](FindKinds f) { return t.inventory.HasFind(f); });
        const bool intoFog = t.GetSettings().ContainsAction(ActionTypes::GoToFog);
        const auto steps = Distances(*t.walker->GetSector(), [intoFog](const Sector& s) {
            return IsOpenGround(s) && (intoFog || !s.walkPlace->IsFog());
        });
        for (Sector* s : Map().GetAllSectors()) {
            if (!holds(*s) || s->resource.IsMapEvent() || !steps.count(s) || s->walkPlace->walker ||
                skipped_.count({s->position.x, s->position.y}))
                continue;
            // Fog and a foe next to the find count as a long way round.
            const std::pair<bool, int> key{needsTool, steps.at(s) + (s->walkPlace->IsFog() ? 100 : 0) + (IsGuarded(*s) ? 50 : 0)};
            if (found && !(key < best)) continue;
            found = true;
            best = key;
            who = k;
            tool = needsTool ? tools.front() : FindKinds::None;
            if (at) *at = s->position;
        }
    }
    return found;
}

bool CampaignPlayer::IsGuarded(const Sector& s) {
    // A find next to a foe or a den is left for after the fight.
    for (Sector* n : Map().GetNeighbours(s))
        if (const IMapWalker* w = n ? n->walkPlace->walker.get() : nullptr;
            w && (w->walkerType == WalkerTypes::Enemy || w->walkerType == WalkerTypes::Den || w->walkerType == WalkerTypes::Winterella))
            return true;
    return false;
}

Sector* CampaignPlayer::FoeNextTo(TrollTypes kind) {
    // Of the enemies round the Vorlin, one with open ground beside it first: the band can stand
    // there to strike.
    const Sector* here = Of(kind).parameters.IsDead() ? nullptr : Of(kind).walker->GetSector();
    if (!here) return nullptr;
    Sector* foe = nullptr;
    for (Sector* n : Map().GetNeighbours(*here)) {
        const IMapWalker* w = n ? n->walkPlace->walker.get() : nullptr;
        if (!w || w->walkerType != WalkerTypes::Enemy) continue;
        for (Sector* m : Map().GetNeighbours(*n))
            if (m && !m->walkPlace->walker && m->surface.IsAvForVorlinMoving()) return n;
        if (!foe) foe = n;
    }
    return foe;
}

void CampaignPlayer::FightOffFoes(TrollTypes kind) {
    FightUntil([this, kind] { return FoeNextTo(kind); }, [this, kind] { return !FoeNextTo(kind); }, 10);
}

bool CampaignPlayer::NearestFind(FindKinds kind, SectorCoord& out) {
    const auto steps = Distances(Village());
    int best = std::numeric_limits<int>::max();
    for (Sector* s : Map().GetAllSectors()) {
        if (s->resource.findKind != kind || s->resource.IsMapEvent() || !steps.count(s) || s->walkPlace->walker) continue;
        const int cost = steps.at(s) + (s->walkPlace->IsFog() ? 100 : 0);
        if (cost < best) {
            best = cost;
            out = s->position;
        }
    }
    return best < std::numeric_limits<int>::max();
}

bool CampaignPlayer::CanTake(FindKinds kind, int depth) {
    TrollTypes who;
    FindKinds tool;
    if (!Gatherer(kind, who, tool)) return false;
    return tool == FindKinds::None || CanEarn(tool, depth + 1);
}

bool CampaignPlayer::CanGrow(FindKinds kind, int depth) {
    // A sector that may grow the find or turn what it holds into it, where a Vorlin that may
    // take it can go.
    TrollTypes who;
    FindKinds tool;
    auto grows = [kind](const Sector& s) {
        const auto& table = s.resourceSpawn.availableResources;
        return std::any_of(table.begin(), table.end(), [kind](const auto& row) { return row.first == kind; });
    };
    if (!Gatherer(kind, who, tool, nullptr, grows)) return false;
    return tool == FindKinds::None || CanEarn(tool, depth + 1);
}

bool CampaignPlayer::WaitForGrowth(FindKinds kind) {
    // All of the kind has been taken: the player ends turns until the map grows one again.
    TrollTypes who;
    FindKinds tool;
    return EndTurnsUntil([&] { return Gatherer(kind, who, tool); }, kGrowthTurns) && TakeOffMap(kind);
}

bool CampaignPlayer::CanCraft(FindKinds kind, int depth) {
    const FindRecipe* recipe = FindsManager::Instance->recipes->GetRecipe(kind);
    if (!recipe) return false;
    std::vector<FindKinds> parts = recipe->findKinds;
    if (!FindsManager::Instance->recipes->IsRecipe(parts)) return false;
    return std::all_of(parts.begin(), parts.end(), [&](FindKinds part) { return CanEarn(part, depth + 1); });
}

bool CampaignPlayer::CanBuy(FindKinds kind) {
    const Building& market = Bld(BuildingTypes::MARKET);
    if (!market.isOn || !market.marketRoom) return false;
    const auto& offers = market.marketRoom->marketOffers;
    const int count = std::min<int>(market.marketRoom->GetGoodsCount(), static_cast<int>(offers.size()));
    return std::find(offers.begin(), offers.begin() + count, kind) != offers.begin() + count;
}

// ---- earning ----

void CampaignPlayer::Rebuild(bool houses) {
    // An assault may have cost the workshop or the market a level: the player builds it up again
    // before going on, as both are the village's way to most finds. The houses, whose levels are
    // their Vorlins' health and strength, too when a level begins.
    std::vector<BuildingTypes> types{BuildingTypes::WORKSHOP, BuildingTypes::MARKET};
    if (houses) types.insert(types.end(), {BuildingTypes::BARRACKS, BuildingTypes::FINDERS, BuildingTypes::SCOUTS});
    for (BuildingTypes type : types) {
        int& built = builtLevel_[type];
        built = std::max(built, Bld(type).GetLevel());
        // A step that came to nothing is not tried again for some days: what it lacked is scarce.
        if (Bld(type).GetLevel() >= built || Day() < rebuildPausedUntil_[type]) continue;
        for (int i = 0; i < 3 && Bld(type).GetLevel() < built && CanUpgrade(type, 1) && !HasFatalFailure(); ++i)
            if (!UpgradeFor(type)) {
                rebuildPausedUntil_[type] = Day() + kRebuildPause;
                break;
            }
    }
}

bool CampaignPlayer::Earn(FindKinds kind, int count) {
    if (HasFatalFailure()) return false;
    if (Current() > kEarnedThrough) {
        // Past the levels the player earns yet, what is missing is put into the store and counted.
        for (ICellController* free = nullptr; FreeInStore(kind) < count && (free = FreeStoreCell());) {
            const auto& cells = Hud().cells.cells;
            for (size_t i = 0; i < cells.size(); ++i)
                if (cells[i].get() == free) Hud().cells.CreateFind(kind, i);
            ++Entry().handed;
        }
        for (int i = 0; i < count; ++i) Reserve(kind);
        return InStore(kind) >= count;
    }
    if (earnDepth_ == 0 && upgrading_.empty()) Rebuild();
    ++earnDepth_;
    bool ok = true;
    int waits = 0;
    for (int got = 0; ok && got < count && !HasFatalFailure();) {
        if (FreeInStore(kind) > 0) {
            Reserve(kind);
            ++got;
            continue;
        }
        ok = false;
        for (TrollTypes k : {TrollTypes::FINDER, TrollTypes::WARRIOR, TrollTypes::SCOUT, TrollTypes::PRINCESS})
            if (Of(k).inventory.HasFind(kind) && IsSpendable(kind) && !Of(k).parameters.IsDead()) {
                Unload(k);
                ok = FreeInStore(kind) > 0;
                if (ok) break;
            }
        if (ok) continue;
        TrollTypes who;
        FindKinds tool;
        const bool toolHeld = Gatherer(kind, who, tool) && tool == FindKinds::None;
        if (CanTakeFromShelf(kind))
            ok = TakeFromShelf(kind);
        else if (toolHeld && CanTake(kind, earnDepth_))
            ok = TakeOffMap(kind);
        else if (CanCraft(kind, earnDepth_))
            ok = Craft(kind);
        else if (CanBuy(kind))
            ok = Buy(kind);
        else if (CanTake(kind, earnDepth_))
            ok = TakeOffMap(kind);
        else if (CanCraftAfterUpgrade(kind, earnDepth_)) {
            const int level = FindsManager::Instance->recipes->GetRecipe(kind)->level;
            ok = true;
            while (ok && Bld(BuildingTypes::WORKSHOP).GetLevel() < level) ok = UpgradeFor(BuildingTypes::WORKSHOP);
            ok = ok && Craft(kind);
        }
        else if (CanBuyAfterUpgrade(kind, earnDepth_))
            ok = UpgradeFor(BuildingTypes::MARKET) && Buy(kind);
        else if (CanGrow(kind, earnDepth_))
            ok = WaitForGrowth(kind);
        // Each way above leaves the find in the store; the loop reserves it. With the band down,
        // the player waits for the dead to come back and the held to be free, then tries again.
        // A way may also close while it runs (an assault lowers the workshop): the ways are
        // weighed again.
        if (!ok && waits < 3 && !HasFatalFailure()) {
            ++waits;
            ok = true;
            FreeTheWebbed();
            if (std::any_of(kBand.begin(), kBand.end(), [this](TrollTypes k) { return IsDown(k); }))
                EndTurnsUntil([this] { return std::none_of(kBand.begin(), kBand.end(), [this](TrollTypes k) { return IsDown(k); }); }, 8);
            Rebuild();
        }
    }
    --earnDepth_;
    // A way that kept failing is the player's bad luck, met again by the level's next try; no
    // way at all is a hole in the economy.
    const bool bandUp = std::none_of(kBand.begin(), kBand.end(), [this](TrollTypes k) { return IsDown(k); });
    // Inside a building's plan, an assault that lowered the workshop and the market at once may
    // leave no way until the plan gives up and the village is rebuilt from the top.
    if (!ok && !HasFatalFailure() && bandUp && upgrading_.empty() && !optional_ && !CanEarn(kind))
        ADD_FAILURE() << "no way to earn find " << FindKindName(kind) << " on level " << Current() << ": " << Describe();
    return ok;
}

bool CampaignPlayer::TakeOffMap(FindKinds kind) {
    // A sector that could not be reached or taken from is not tried again for this find.
    skipped_.clear();
    for (int attempt = 0; attempt < 4 && !HasFatalFailure(); ++attempt) {
        TrollTypes who;
        FindKinds tool;
        SectorCoord at;
        if (!Gatherer(kind, who, tool, &at)) break;
        if (tool != FindKinds::None && !EarnInto(who, tool)) break;
        if (Of(who).inventory.IsFull()) Unload(who);
        const int before = InStore(kind);
        if (WalkOnto(Of(who), *At(at)))
            for (int turn = 0; turn < 4 && At(at)->resource.findKind == kind; ++turn) {
                if (Press<ActionTake>(at, who)) break;
                EndTurnAndWait();
            }
        Unload(who);
        if (InStore(kind) > before) {
            skipped_.clear();
            return true;
        }
        // A foe next to the gatherer holds it where it stands: the band beats it off first.
        if (FoeNextTo(who)) {
            FightOffFoes(who);
            continue;
        }
        skipped_.insert({at.x, at.y});
    }
    skipped_.clear();
    return false;
}

bool CampaignPlayer::Craft(FindKinds kind) {
    const FindRecipe* recipe = FindsManager::Instance->recipes->GetRecipe(kind);
    if (!recipe) return false;
    const std::vector<FindKinds> parts = recipe->findKinds;
    for (FindKinds part : parts)
        if (!Earn(part)) return false;
    // The workshop may have lost its level while the parts were gathered.
    std::vector<FindKinds> laid = parts;
    if (!FindsManager::Instance->recipes->IsRecipe(laid)) Rebuild();
    laid = parts;
    if (!FindsManager::Instance->recipes->IsRecipe(laid)) return false;
    if (!FreeStoreCell()) return false;
    if (!OpenBuilding(BuildingTypes::WORKSHOP)) return false;
    BuildingWorkshopCraftTable& table = *ScreenManager::Instance->buildingWorkshop->craftPage->table;
    std::vector<ICellController*> table_cells(table.recipeCells->cells.begin(), table.recipeCells->cells.end());
    // What an earlier visit left on the table goes back to the store first.
    for (ICellController* c : table_cells)
        if (c->HasFind())
            if (ICellController* to = FreeStoreCell()) Drag(*c, *to);
    for (size_t i = 0; i < parts.size(); ++i) {
        ICellController* from = StoreCellWith(parts[i]);
        if (!from || !Drag(*from, *table_cells[i])) break;
    }
    bool crafted = false;
    if (table.newFindKind == kind) {
        if (eng::Button* craft = ButtonIn(ScreenManager::Instance->buildingWorkshop->gameObject(), "ButtonCraft")) craft->Click();
        engine->RunFor(2.5);
        crafted = table_cells[0]->HasFind() && table_cells[0]->GetFind()->kind == kind;
    }
    // The result, or the parts of a craft that did not come off, back into the store.
    for (ICellController* c : table_cells)
        if (c->HasFind())
            if (ICellController* to = FreeStoreCell()) Drag(*c, *to);
    if (crafted) {
        for (FindKinds part : parts) Unreserve(part);
        ++Entry().crafted;
    }
    OpenVillage();
    EXPECT_TRUE(crafted) << "the workshop did not craft find " << FindKindName(kind) << " on level " << Current();
    return crafted;
}

bool CampaignPlayer::Payment(int cost, std::vector<FindKinds>& out) {
    for (int attempt = 0; attempt < 6 && !HasFatalFailure(); ++attempt) {
        // The spendable finds of the store, one entry per find.
        std::vector<FindKinds> purse;
        std::map<FindKinds, int> counted;
        for (ICellController* c : StoreCells())
            if (const ::Find* f = c->GetFind(); f && IsSpendable(f->kind) && counted[f->kind] < FreeInStore(f->kind)) {
                ++counted[f->kind];
                purse.push_back(f->kind);
            }
        int best = std::numeric_limits<int>::max();
        out.clear();
        for (size_t i = 0; i < purse.size(); ++i) {
            const int one = Record(purse[i]).cost;
            if (one >= cost && one < best) {
                best = one;
                out = {purse[i]};
            }
            for (size_t j = i + 1; j < purse.size(); ++j) {
                const int two = one + Record(purse[j]).cost;
                if (two >= cost && two < best) {
                    best = two;
                    out = {purse[i], purse[j]};
                }
            }
        }
        if (!out.empty()) return true;
        // Too little in the store: the worthiest find the band can pick up off the map, the
        // uncovered and nearer first.
        FindKinds cash = FindKinds::None;
        std::tuple<bool, int, int> bestKey{true, 0, std::numeric_limits<int>::max()};
        const auto steps = Distances(Village());
        for (const Sector* s : Map().GetAllSectors()) {
            const FindKinds k = s->resource.findKind;
            if (k == FindKinds::None || k == FindKinds::Question || !IsSpendable(k) || !steps.count(s) || s->walkPlace->walker)
                continue;
            TrollTypes who;
            FindKinds tool;
            if (!Gatherer(k, who, tool) || tool != FindKinds::None) continue;
            const std::tuple<bool, int, int> key{s->walkPlace->IsFog(), -std::min(Record(k).cost, cost), steps.at(s)};
            if (cash == FindKinds::None || key < bestKey) {
                bestKey = key;
                cash = k;
            }
        }
        if (cash == FindKinds::None || !TakeOffMap(cash)) return false;
    }
    return false;
}

bool CampaignPlayer::Buy(FindKinds kind) {
    for (int week = 0; week < 3 && !HasFatalFailure(); ++week) {
        std::vector<FindKinds> pay;
        if (!Payment(Record(kind).cost, pay)) return false;
        // The payment is held while room is made in the store, so that the room is not made by
        // throwing the payment away; it is let go as it goes onto the pan.
        for (FindKinds k : pay) Reserve(k);
        struct Held {
            CampaignPlayer& p;
            std::vector<FindKinds>& pay;
            ~Held() {
                for (FindKinds k : pay) p.Unreserve(k);
            }
        } held{*this, pay};
        if (!FreeStoreCell()) return false;
        if (!OpenBuilding(BuildingTypes::MARKET)) return false;
        BuildingMarketPage& market = *ScreenManager::Instance->buildingMarket->market;
        ICellController* good = nullptr;
        for (CellControllerMarket* c : market.availableCells->cells)
            if (c->HasFind() && c->GetFind()->kind == kind) good = c;
        if (!good) {
            // Sold out: the trader brings the week's goods on its first day.
            OpenVillage();
            const int week0 = (Day() - 1) / 7;
            EndTurnsUntil([&] { return (Day() - 1) / 7 != week0; }, 8);
            continue;
        }
        // The pans start empty: what lies there from before goes back.
        for (CellControllerMarket* c : market.playerCells->cells)
            if (c->HasFind())
                if (ICellController* to = FreeStoreCell()) Drag(*c, *to);
        for (CellControllerMarket* c : market.tradingCells->cells)
            if (c->HasFind())
                for (CellControllerMarket* shelf : market.availableCells->cells)
                    if (shelf->IsFree() && shelf->state != CellStates::BLOCKED && Drag(*c, *shelf)) break;
        bool moved = Drag(*good, *market.tradingCells->cells[0]);
        for (size_t i = 0; moved && i < pay.size(); ++i) {
            ICellController* from = nullptr;
            for (ICellController* c : StoreCells())
                if (const ::Find* f = c->GetFind(); f && f->kind == pay[i]) from = c;
            moved = from && Drag(*from, *market.playerCells->cells[i]);
        }
        bool bought = false;
        if (moved && market.scales->IsAvTrade()) {
            market.scales->view->buttonTrade->Click();
            engine->RunFor(0.5);
            for (CellControllerMarket* c : market.playerCells->cells)
                if (c->HasFind() && c->GetFind()->kind == kind)
                    if (ICellController* to = FreeStoreCell()) bought = Drag(*c, *to);
        }
        OpenVillage();
        if (bought) ++Entry().bought;
        EXPECT_TRUE(bought) << "the market did not sell find " << FindKindName(kind) << " on level " << Current();
        return bought;
    }
    return false;
}

bool CampaignPlayer::TakeFromShelf(FindKinds kind) {
    if (!FreeStoreCell()) return false;
    OpenVillage();
    if (!IsOpen("Canvas/Interface/ButtonMagicShop")) return false;
    Click("Canvas/Interface/ButtonMagicShop");
    engine->RunFor(1.0);
    DonateDialogMagicShop* shelf = DonateManager::Instance->donateDialogMagicShop;
    if (!shelf || !shelf->find) return false;
    for (int i = 0; i < 10 && shelf->find->curFind && shelf->find->curFind->findKind != kind; ++i)
        if (eng::Button* next = ButtonIn(shelf->gameObject(), "ButtonNext")) {
            next->Click();
            engine->Step();
        }
    const int before = InStore(kind);
    if (shelf->find->curFind && shelf->find->curFind->findKind == kind)
        if (eng::Button* take = ButtonIn(shelf->gameObject(), "ButtonReceive")) take->Click();
    engine->Step();
    PressOk();
    if (DonateManager::Instance->donateDialogMagicShop)
        if (eng::Button* close = ButtonIn(DonateManager::Instance->donateDialogMagicShop->gameObject(), "ButtonClose")) close->Click();
    engine->RunFor(1.0);
    const bool taken = InStore(kind) > before;
    if (taken) ++Entry().rewarded;
    return taken;
}

// ---- what the level plays ask for ----

void CampaignPlayer::Upgrade(BuildingTypes type) {
    if (Current() > kEarnedThrough) {
        // Past the levels the player earns yet, the step's finds are put into its cells, counted.
        for (const UpgradeCell& c : Bld(type).upgradeInventory.cells) Entry().handed += c.requFind != FindKinds::None && !c.isBlocked;
        UpgradeThroughCells(Bld(type));
        return;
    }
    for (int attempt = 0; attempt < 3 && !HasFatalFailure(); ++attempt) {
        // Earning may start the game again from its file: the building is looked up anew each time.
        const int level = Bld(type).GetLevel();
        std::array<FindKinds, BuildingUpgradeInventory::kCells> need{};
        for (int i = 0; i < BuildingUpgradeInventory::kCells; ++i) {
            const UpgradeCell cell = Bld(type).upgradeInventory.cells[i];
            need[i] = cell.isBlocked ? FindKinds::None : cell.requFind;
        }
        for (FindKinds kind : need)
            if (kind != FindKinds::None && !Earn(kind)) return;
        // An assault while the finds were gathered may have cost the building a level, and so
        // changed what its cells ask: the finds stay in the store for the next try.
        bool same = Bld(type).GetLevel() == level;
        for (int i = 0; same && i < BuildingUpgradeInventory::kCells; ++i) {
            const UpgradeCell cell = Bld(type).upgradeInventory.cells[i];
            same = (cell.isBlocked ? FindKinds::None : cell.requFind) == need[i];
        }
        if (!same) {
            for (FindKinds kind : need)
                if (kind != FindKinds::None) Unreserve(kind);
            continue;
        }
        ASSERT_NE(OpenBuilding(type), nullptr) << "building " << static_cast<int>(type) << " is not on the village screen";
        if (eng::Button* up = ButtonIn(ScreenManager::Instance->currentScreen->gameObject(), "ButtonUpgrade")) up->Click();
        engine->RunFor(0.5);
        BuildingUpgradeBlock* page = UpgradePage(type);
        ASSERT_NE(page, nullptr);
        for (int i = 0; i < BuildingUpgradeInventory::kCells; ++i) {
            if (need[i] == FindKinds::None) continue;
            ICellController* from = StoreCellWith(need[i]);
            ASSERT_NE(from, nullptr) << "find " << FindKindName(need[i]) << " is not in the store";
            // The cell takes the find in: it holds none afterwards, and the step marks it filled.
            Drag(*from, *page->inventory->cells[i]);
            ASSERT_TRUE(Bld(type).upgradeInventory.cells[i].isBlocked || Bld(type).GetLevel() > level)
                << "cell " << i << " of building " << static_cast<int>(type) << " refused find " << FindKindName(need[i]);
            Unreserve(need[i]);
        }
        engine->RunFor(1.5);
        OpenVillage();
        ASSERT_EQ(Bld(type).GetLevel(), level + 1) << "building " << static_cast<int>(type);
        return;
    }
}

bool CampaignPlayer::UpgradeFor(BuildingTypes type) {
    // The finds this plan holds stay reserved while the building's own are earned.
    upgrading_.insert(type);
    const int level = Bld(type).GetLevel();
    Upgrade(type);
    upgrading_.erase(type);
    builtLevel_[type] = std::max(builtLevel_[type], Bld(type).GetLevel());
    return Bld(type).GetLevel() > level;
}

void CampaignPlayer::Heal(TrollTypes kind) {
    // Only the Warrior has the healing stone's button; the others heal only by resting at home.
    if (kind == TrollTypes::WARRIOR) Rest({kind});
}

void CampaignPlayer::HealBand() { Rest({TrollTypes::WARRIOR, TrollTypes::SCOUT, TrollTypes::FINDER, TrollTypes::PRINCESS}); }

void CampaignPlayer::Rest(std::initializer_list<TrollTypes> kinds) {
    // Only the Warrior has the healing stone's action, once the workshop can make the stone;
    // the others, and a Warrior without a stone, walk home, where a turn heals a point.
    auto wounded = [this](TrollTypes k) { return !IsDown(k) && Of(k).parameters.health < Of(k).parameters.healthMax; };
    if (std::none_of(kinds.begin(), kinds.end(), wounded)) return;
    const bool stone = wounded(TrollTypes::WARRIOR) && std::find(kinds.begin(), kinds.end(), TrollTypes::WARRIOR) != kinds.end() &&
                       EarnIfCan(TrollTypes::WARRIOR, FindKinds::StoneOfHealing);
    for (int turn = 0; turn < 10 && !HasFatalFailure() && std::any_of(kinds.begin(), kinds.end(), wounded); ++turn) {
        for (TrollTypes k : kinds) {
            if (!wounded(k)) continue;
            if (k == TrollTypes::WARRIOR && stone)
                while (wounded(k) && PressIfAllowed<ActionHill>(*Of(k).walker->GetSector(), Of(k))) {
                }
            else if (Of(k).walker->GetSector() != &Village())
                WalkNextTo(Of(k), [this] { return &Village(); }, 0) && PressIfAllowed<ActionGo>(Village(), Of(k));
        }
        if (std::any_of(kinds.begin(), kinds.end(), wounded)) EndTurnAndWait();
    }
}

bool CampaignPlayer::IsArmed(TrollTypes kind) {
    const std::vector<FindKinds>& weapons = ActionDictionary::Row(FightAction(kind)).instruments;
    return std::any_of(weapons.begin(), weapons.end(), [&](FindKinds k) { return Of(kind).inventory.HasFind(k); });
}

ActionTypes CampaignPlayer::FightAction(TrollTypes kind) {
    // Each kind fights with its own action: the Warrior's club, the Scout's bow, the Princess's
    // wand, the Finder's bombs (one used up at each throw).
    switch (kind) {
        case TrollTypes::SCOUT: return ActionTypes::Bow;
        case TrollTypes::PRINCESS: return ActionTypes::Fireball;
        case TrollTypes::FINDER: return ActionTypes::Bomb;
        default: return ActionTypes::Attack;
    }
}

bool CampaignPlayer::EarnIfCan(TrollTypes kind, FindKinds find) {
    if (Of(kind).inventory.HasFind(find)) return true;
    allowUpgrades_ = false;
    const bool can = CanEarn(find);
    allowUpgrades_ = true;
    // What is only worth having may run out on the way: that is no hole in the economy.
    const bool wasOptional = optional_;
    optional_ = true;
    const bool earned = can && EarnInto(kind, find);
    optional_ = wasOptional;
    return earned;
}

void CampaignPlayer::Arm(TrollTypes kind) {
    const std::vector<FindKinds>& weapons = ActionDictionary::Row(FightAction(kind)).instruments;
    // Past the levels the player earns yet, the kind's first weapon, as the later fights expect.
    if (Current() > kEarnedThrough) {
        if (Of(kind).inventory.HasFind(weapons.front())) return;
        // The weapons the workshop made for the early fights go to the store, for room.
        Unload(kind, [&weapons](const ::Find& f) { return std::find(weapons.begin(), weapons.end(), f.kind) != weapons.end(); });
        EarnInto(kind, weapons.front());
        return;
    }
    // The weapon the village can make as it stands first; a building raised for one only when
    // nothing else will do.
    auto firstWeapon = [&] {
        for (bool upgrades : {false, true}) {
            allowUpgrades_ = upgrades;
            for (FindKinds weapon : weapons)
                if (CanEarn(weapon)) {
                    allowUpgrades_ = true;
                    EarnInto(kind, weapon);
                    return;
                }
        }
    };
    if (!IsArmed(kind)) firstWeapon();
    allowUpgrades_ = true;
    Equip(kind);
}

void CampaignPlayer::Equip(TrollTypes kind) {
    // Once a level, from the winter's den fights on, the blade and the armour the village can make
    // or buy as it stands, when they strike or guard better than what the Vorlin carries. Earlier
    // the gathering for them would cost more turns than the fights they ease.
    if (Current() < kFirstEquippedLevel || Current() > kEarnedThrough || equippedOn_[kind] == Current() || IsDown(kind)) return;
    equippedOn_[kind] = Current();
    static constexpr FindKinds kGear[] = {FindKinds::Mace,     FindKinds::SwordSaphire, FindKinds::SwordSteel,
                                          FindKinds::Crossbow, FindKinds::BowSaphire,   FindKinds::Bow,
                                          FindKinds::Armor,    FindKinds::ShieldSapphire, FindKinds::ShieldSteel,
                                          FindKinds::ShieldWooden};
    // Earning may start the game again from its file: the table and the Vorlin are looked up anew.
    for (bool attack : {true, false}) {
        const TrollParameters& par = Of(kind).parameters;
        const int held = attack ? par.attackWeapon : par.defendWeapon;
        for (FindKinds gear : kGear) {
            const sFindWeapon* w = FindsManager::Instance->dictionary->GetSFindWeapon(gear);
            const int value = !w ? 0 : attack ? w->GetAttack(kind) : w->GetDefence(kind);
            if (value <= held || Of(kind).inventory.IsFull()) continue;
            if (EarnIfCan(kind, gear)) break;
        }
    }
}

}  // namespace test
