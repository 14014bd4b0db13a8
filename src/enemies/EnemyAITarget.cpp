/*
 * Turns each kind of candidate step into a taste when it is made and into a processor call when it
 * is run. The order of candidates rests on taste, then distance, then a random key, so the taste
 * numbers decide what an enemy prefers. Do compares the first sector of the way with the target or
 * the enemy's own sector to choose between acting and walking closer.
 */
#include "enemies/EnemyAITarget.h"

#include "enemies/Enemy.h"
#include "enemies/EnemyActionsProcessor.h"
#include "map/IWalkPlace.h"
#include "map/Sector.h"

namespace {
// Indexed by the enum's number, so the names must keep the order of EnemyAITargetTypes.
constexpr const char* kTypeNames[] = {"Troll", "Resource", "Village", "Sector", "Web", "CreateChild", "ChangeSector", "None"};

int TasteOfWalker(const Sector& s, int vorlin, int peasant, int other) {
    const IMapWalker* w = s.walkPlace->walker.get();
    if (w && w->walkerType == WalkerTypes::Troll) return vorlin;
    if (w && (w->walkerType == WalkerTypes::PeasantMale || w->walkerType == WalkerTypes::PeasantFemale)) return peasant;
    return other;
}
}  // namespace

bool IEnemyAITarget::CompareTo(const IEnemyAITarget& other) const {
    // Taste outranks distance: taste 9 at distance 4 comes before taste 7 at distance 1, and among
    // equal tastes distance 1 comes before 3.
    if (taste != other.taste) return taste > other.taste;
    if (distance != other.distance) return distance < other.distance;
    if (tieKey != other.tieKey) return tieKey < other.tieKey;
    // Equal keys: the address keeps the order strict.
    return this < &other;
}

void IEnemyAITarget::Setup(Sector* s, int t, EnemyAITargetTypes tag) {
    sector = s;
    taste = t;
    type = tag;
}

bool IEnemyAITarget::IsReachable(const Enemy&) const { return static_cast<bool>(wayToTarget); }

Sector* IEnemyAITarget::GetWaySectorToTarget(const Enemy&) const { return wayToTarget.get(); }

std::string IEnemyAITarget::GetDescr() const {
    std::string where = "none";
    if (const Sector* s = sector.get()) where = std::to_string(s->position.x) + "_" + std::to_string(s->position.y);
    return std::string(" TypeTarget: ") + kTypeNames[static_cast<int>(type)] + " at sector: " + where +
           "; Taste: " + std::to_string(taste) + " ; Distance: " + std::to_string(distance);
}

bool IEnemyAITarget::IsOnOwnSector(const EnemyActionsProcessor& processor) const {
    // The handle is tested first, so a sector that has gone does not match a walker without one.
    return sector && processor.enemy->walker.GetSector() == sector.get();
}

void IEnemyAITarget::StandStill(EnemyActionsProcessor& processor) {
    // The point is spent before the AI is asked again; otherwise the same target could be chosen
    // without end, as the AI stops on power only at 0 or below.
    processor.enemy->properties.SpendPower(1);
    processor.ContinueTurn();
}

EnemyTargetTroll::EnemyTargetTroll(Sector* s, const Enemy&) { Setup(s, TasteOf(*s), EnemyAITargetTypes::Troll); }

int EnemyTargetTroll::TasteOf(const Sector& s) { return TasteOfWalker(s, 9, 8, 7); }

void EnemyTargetTroll::Do(EnemyActionsProcessor& processor) {
    // A lair still strikes a neighbour; only the walk is replaced by standing still.
    if (IsAdjacent()) processor.AttackTroll(sector.get());
    else if (!processor.enemy->properties.isLair) processor.GoTo(wayToTarget.get());
    else StandStill(processor);
}

EnemyTargetTrollRange::EnemyTargetTrollRange(Sector* s) {
    Setup(s, EnemyTargetTroll::TasteOf(*s), EnemyAITargetTypes::Troll);
}

// No adjacency test and no walk: the throw goes straight to the target's sector.
void EnemyTargetTrollRange::Do(EnemyActionsProcessor& processor) { processor.AttackRange(sector.get()); }

EnemyTargetVillage::EnemyTargetVillage(Sector* s) { Setup(s, 2, EnemyAITargetTypes::Village); }

void EnemyTargetVillage::Do(EnemyActionsProcessor& processor) {
    if (IsAdjacent()) processor.AttackVillage();
    else processor.GoTo(wayToTarget.get());
}

EnemyTargetResource::EnemyTargetResource(Sector* s) { Setup(s, 2, EnemyAITargetTypes::Resource); }

void EnemyTargetResource::Do(EnemyActionsProcessor& processor) {
    if (IsOnOwnSector(processor)) processor.CollectResource();
    else processor.GoTo(wayToTarget.get());
}

EnemyTargetSector::EnemyTargetSector(Sector* s, const Enemy&) { Setup(s, 0, EnemyAITargetTypes::Resource); }

void EnemyTargetSector::Do(EnemyActionsProcessor& processor) {
    // With no way set, the walk heads for the sector itself. That can matter for a random step,
    // which runs without the reachability test.
    if (processor.enemy->properties.isLair) StandStill(processor);
    else processor.GoTo(wayToTarget ? wayToTarget.get() : sector.get());
}

bool EnemyTargetSector::IsReachable(const Enemy& enemy) const {
    const Sector* way = wayToTarget.get();
    // Reachable means there is a way and its first sector is either the enemy's own or not busy.
    // The own sector skips the busy test, since the enemy itself stands there.
    return way && !(way != enemy.walker.GetSector() && way->walkPlace->IsBusyForWalker(enemy.walker));
}

EnemyTargetSkip::EnemyTargetSkip(Sector* s) { Setup(s, 1, EnemyAITargetTypes::Resource); }

void EnemyTargetSkip::Do(EnemyActionsProcessor& processor) { processor.Skip(sector.get()); }

EnemyTargetCreateChild::EnemyTargetCreateChild(Sector* s) { Setup(s, 2, EnemyAITargetTypes::CreateChild); }

void EnemyTargetCreateChild::Do(EnemyActionsProcessor& processor) { processor.CreateChild(); }

EnemyTargetChangeTroll::EnemyTargetChangeTroll(Sector* s) {
    const IMapWalker* w = s->walkPlace->walker.get();
    // A Winterella on the sector gives 10, which beats the 9 of a Vorlin target at any distance;
    // otherwise 9 ties with it and the distance decides.
    Setup(s, w && w->walkerType == WalkerTypes::Winterella ? 10 : 9, EnemyAITargetTypes::ChangeSector);
}

void EnemyTargetChangeTroll::Do(EnemyActionsProcessor& processor) {
    if (IsOnOwnSector(processor)) processor.ChangeSector(sector.get());
    else processor.GoTo(wayToTarget.get());
}

EnemyTargetWeb::EnemyTargetWeb(Sector* s) { Setup(s, 2, EnemyAITargetTypes::Web); }

void EnemyTargetWeb::Do(EnemyActionsProcessor& processor) {
    if (IsOnOwnSector(processor)) processor.Web();
    else processor.GoTo(wayToTarget.get());
}
