#pragma once
// The Princess's wishes: finds she asks for, oldest first; the last one is her current wish.
// Level changes and resets leave the room as it is; only a new village empties the list.
#include <vector>

#include "items/kinds/FindKinds.h"
#include "village/IBuildingRoom.h"
#include "village/PrincessWish.h"
#include "village/lPrincess.h"

class BuildingPrincessRoom : public IBuildingRoom {
public:
    void Initialize(Building* owner) override;
    void ProcessLevelChange() override {}
    void Reset() override {}

    void AddWish(FindKinds find) { wishes.emplace_back(find); }
    // `None` when there is no wish or the last one is satisfied.
    FindKinds GetCurWish() const;
    // Any wish, satisfied or not, for that find.
    bool IsWish(FindKinds find) const;
    // The first wish for that find; none when there is none.
    const PrincessWish* GetWish(FindKinds find) const;
    // Marks the last wish satisfied (when there is one) and always tells the level.
    void SatisfyWish();

    const lPrincess& GetSaveStructure();
    void Setup(const lPrincess& record);

    std::vector<PrincessWish> wishes;
    bool isPrincessAtHome = false;

private:
    lPrincess record_;
};
