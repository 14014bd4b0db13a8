#pragma once
// A Vorlin's bag: a fixed row of cells, each empty or holding one find. Every change recomputes
// the weapon values, the instrument actions and the modifiers. The bag holds weak references:
// a find destroyed elsewhere reads as an empty cell.
#include <vector>

#include "engine/handle.h"
#include "items/kinds/FindKinds.h"

class Find;
class ITroll;

class TrollInventory {
public:
    ITroll* troll = nullptr;
    std::vector<eng::Handle<Find>> finds;

    void Initialize(ITroll* owner);
    // Destroys every find of the bag and starts an empty one.
    void Clear();
    // A slot past the bag records nothing (an error is logged).
    void AddFind(int index, Find* find);
    // The first empty cell takes the find. False when none is empty: the find stays the caller's,
    // who must put it somewhere else.
    bool AddFindAtFreeCell(Find* find);
    // Parks the find object with the bag while it is carried.
    void PlaceFindAtTempCell(int index, Find* find);
    // Empties the cell; the find object is the caller's.
    void RemoveFind(int index);
    // Destroys the first find of the kind, in cell order; nothing when there is none.
    void DeleteFind(FindKinds kind);
    Find* GetFind(int index) const;
    bool IsFind(int index) const;
    bool HasFind(FindKinds kind) const;
    bool IsFull() const;
    int GetFindsCount() const;
    bool IsAvWeapon(const Find& find) const;
    bool IsAvInstrument(const Find& find) const;
    // Tools may break; then everything is recomputed.
    void ProcessTurn();
    // A carried tool breaks with its chance in percent (a draw from 0.5 to 100).
    void CheckBroke(int index);
    void BrokeFind(int index);
    // One entry per cell: the find kind's number, `None` for an empty cell.
    std::vector<int> GetSaveStructure() const;
    // Entries that are `None`, and entries past the bag's cells, make nothing.
    void Setup(const std::vector<int>& saved);

    void CalcWeaponEffects();
    void SetupInstrumentActions();
    void SetupMods();

private:
    int Size() const { return static_cast<int>(finds.size()); }
    void Recompute();
};
