/*
 * Keeps the finds a Vorlin carries and turns them into its bonuses. AddFind and RemoveFind change
 * a cell and then rebuild the owner's weapon values, tool actions and modifiers from the whole
 * bag, so no bonus is tracked per find. Initialize must come first: it sets the number of cells
 * and the owner that the recalculations read and write. ProcessTurn swaps broken tools for
 * garbage, and GetSaveStructure and Setup turn the bag into kind numbers and back.
 */
#include "units/TrollInventory.h"

#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "items/Find.h"
#include "items/FindsManager.h"
#include "units/ActionDictionary.h"
#include "units/ITroll.h"

namespace {
void DestroyFind(Find* find) {
    if (find) find->TakeOutOfPlay();
}
}  // namespace

void TrollInventory::Initialize(ITroll* owner) {
    // Clear works on the previous owner, so it must run before troll changes; on first use the bag
    // is empty and troll still null, so it is skipped.
    if (!finds.empty()) Clear();
    troll = owner;
    finds.assign(static_cast<size_t>(troll->GetInvSize()), eng::Handle<Find>());
}

void TrollInventory::Clear() {
    for (auto& f : finds) DestroyFind(f.get());
    // The cells are emptied before the recalculation, so it finds nothing left to count.
    finds.assign(static_cast<size_t>(troll->GetInvSize()), eng::Handle<Find>());
    CalcWeaponEffects();
    SetupInstrumentActions();
    SetupMods();
}

void TrollInventory::Recompute() {
    CalcWeaponEffects();
    SetupMods();
    SetupInstrumentActions();
}

void TrollInventory::AddFind(int index, Find* find) {
    // A bag view shows twelve cells for every Vorlin; a bag of six has nothing past its sixth.
    if (index < 0 || index >= Size()) {
        eng::Log::Error("slot " + std::to_string(index) + " is past a bag of " + std::to_string(Size()));
        return;
    }
    // An earlier find in this cell is not destroyed, only forgotten by the bag.
    finds[static_cast<size_t>(index)] = find;
    Recompute();
}

bool TrollInventory::AddFindAtFreeCell(Find* find) {
    for (int i = 0; i < Size(); ++i) {
        if (finds[static_cast<size_t>(i)]) continue;
        AddFind(i, find);
        PlaceFindAtTempCell(i, find);
        return true;
    }
    return false;
}

void TrollInventory::PlaceFindAtTempCell(int, Find* find) {
    // The bag view's cells take the objects when the house dialog exists; until then the
    // Vorlin's own holder keeps them out of sight.
    if (find && troll && troll->bagHolder) find->gameObject()->SetParent(troll->bagHolder.get(), false);
}

void TrollInventory::RemoveFind(int index) {
    if (index < 0 || index >= Size()) return;
    finds[static_cast<size_t>(index)].reset();
    Recompute();
}

void TrollInventory::DeleteFind(FindKinds kind) {
    for (int i = 0; i < Size(); ++i) {
        Find* f = finds[static_cast<size_t>(i)].get();
        if (!f || f->kind != kind) continue;
        DestroyFind(f);
        RemoveFind(i);
        return;
    }
}

Find* TrollInventory::GetFind(int index) const {
    return IsFind(index) ? finds[static_cast<size_t>(index)].get() : nullptr;
}

bool TrollInventory::IsFind(int index) const {
    return index >= 0 && index < Size() && finds[static_cast<size_t>(index)];
}

bool TrollInventory::HasFind(FindKinds kind) const {
    return std::any_of(finds.begin(), finds.end(), [kind](const eng::Handle<Find>& f) { return f && f->kind == kind; });
}

bool TrollInventory::IsFull() const {
    // Only the usable cells count: with 12 cells and 6 usable, a find in each of the first six
    // makes the bag full.
    const int usable = std::min(Size(), troll->GetInvAvSize());
    for (int i = 0; i < usable; ++i)
        if (!finds[static_cast<size_t>(i)]) return false;
    return true;
}

int TrollInventory::GetFindsCount() const {
    const int usable = std::min(Size(), troll->GetInvAvSize());
    int n = 0;
    for (int i = 0; i < usable; ++i) n += finds[static_cast<size_t>(i)] ? 1 : 0;
    return n;
}

bool TrollInventory::IsAvWeapon(const Find& find) const {
    // A bow is also a tool, so its weapon values need the level and action that IsAvInstrument
    // checks. Other finds pass, and the caller tests whether they are weapons at all.
    if (find.instrument && find.instrument->structure->action == ActionTypes::Bow) return IsAvInstrument(find);
    return true;
}

bool TrollInventory::IsAvInstrument(const Find& find) const {
    if (!find.instrument) return false;
    const ActionTypes action = find.instrument->structure->action;
    return ActionDictionary::Row(action).minLevel <= troll->parameters.level &&
           troll->GetSettings().ContainsAction(action);
}

// Attack and defence are the best single values, not sums, and may come from different finds:
// weapons of 3/0 and 1/2 give 3 and 2.
void TrollInventory::CalcWeaponEffects() {
    int attack = 0;
    int defence = 0;
    for (const auto& h : finds) {
        const Find* f = h.get();
        if (!f || !f->weapon || !IsAvWeapon(*f)) continue;
        attack = std::max(attack, f->weapon->structure->GetAttack(troll->trollType));
        defence = std::max(defence, f->weapon->structure->GetDefence(troll->trollType));
    }
    troll->parameters.SetupWeaponAttackBonus(attack);
    troll->parameters.SetupWeaponDefendBonus(defence);
}

void TrollInventory::SetupInstrumentActions() {
    // Cleared first, or the action of a tool that has left the bag would stay.
    troll->actions.ClearInstrumentActions();
    for (const auto& h : finds)
        if (const Find* f = h.get(); f && IsAvInstrument(*f))
            troll->actions.AddInstrumentAction(f->instrument->structure->action);
}

void TrollInventory::SetupMods() {
    troll->modsAndBonuses.ClearFindBonuses();
    for (const auto& h : finds)
        if (const Find* f = h.get(); f && f->mod) troll->modsAndBonuses.SetupFindBonus(*f->mod->structure);
    // Runs after the loop, once the bonuses of the whole bag are in.
    troll->UpdateBaseParameters();
}

void TrollInventory::ProcessTurn() {
    for (int i = 0; i < Size(); ++i) CheckBroke(i);
    CalcWeaponEffects();
    SetupInstrumentActions();
    SetupMods();
}

void TrollInventory::CheckBroke(int index) {
    const Find* f = GetFind(index);
    if (!f || !f->instrument) return;
    const float roll = eng::Engine::Current().gameRandom().Range(0.5f, 100.0f);
    // The lowest roll is 0.5, so a probBroke of 0 never breaks a tool, and 100 always does.
    if (roll <= f->instrument->structure->probBroke) BrokeFind(index);
}

// The pointer is read before RemoveFind empties the cell, because the broken object is still
// needed at the end. Garbage takes the same cell, and the tool is destroyed last, when that cell
// no longer refers to it.
void TrollInventory::BrokeFind(int index) {
    Find* broken = GetFind(index);
    RemoveFind(index);
    troll->messageProcessor.Add(MessageTypes::GARBAGE);
    Find* garbage = FindsManager::Instance->CreateFind(FindKinds::Garbage);
    AddFind(index, garbage);
    PlaceFindAtTempCell(index, garbage);
    DestroyFind(broken);
}

std::vector<int> TrollInventory::GetSaveStructure() const {
    std::vector<int> out;
    out.reserve(finds.size());
    // The position in the list is the cell number, so empty cells are written too and Setup can
    // put each find back in its place.
    for (const auto& h : finds) out.push_back(static_cast<int>(h ? h->kind : FindKinds::None));
    return out;
}

void TrollInventory::Setup(const std::vector<int>& saved) {
    Clear();
    // A record written by the game never holds more entries than the bag has cells; the reader
    // checks that, and nothing is ever written past the last cell.
    const int n = std::min(Size(), static_cast<int>(saved.size()));
    for (int i = 0; i < n; ++i) {
        const auto kind = static_cast<FindKinds>(saved[static_cast<size_t>(i)]);
        if (kind == FindKinds::None) continue;
        Find* find = FindsManager::Instance->CreateFind(kind);
        AddFind(i, find);
        PlaceFindAtTempCell(i, find);
    }
}
