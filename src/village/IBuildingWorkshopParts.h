#pragma once
// What the workshop's room asks of its dialog's chest and craft table, whose cells hold the
// finds: the pages the level opens, the table emptied at level 0, and the saved cells. Held by
// handle, so the room runs on without them.
#include <vector>

class IBuildingWorkshopChest {
public:
    virtual ~IBuildingWorkshopChest() = default;
    // Pages below `count` usable with their finds; the others emptied and blocked.
    virtual void SetShowedPages(int count) = 0;
    virtual std::vector<int> GetFindsForSave() const = 0;
    virtual void Setup(const std::vector<int>& saved) = 0;
};

class IBuildingWorkshopTable {
public:
    virtual ~IBuildingWorkshopTable() = default;
    // Both recipe cells' finds destroyed.
    virtual void Clear() = 0;
    virtual std::vector<int> GetFindsForSave() const = 0;
    virtual void Setup(const std::vector<int>& saved) = 0;
};
