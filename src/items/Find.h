#pragma once
// A find in play: an object in a cell or a bag with its kind, its record, its picture, its drag
// handler and one feature component per feature of its kind. Made only by the finds manager.
// Whoever holds a find and takes it out of play destroys it (TakeOutOfPlay).
#include "engine/handle.h"
#include "engine/object.h"
#include "items/FindFeatures.h"
#include "items/kinds/FindKinds.h"
#include "items/FindRecords.h"

class IFindDrag;
class IFindView;
class ICellController;

class Find : public eng::Component {
public:
    // Binds the view and the drag handler of the same object.
    void Initialize();
    // Keeps the kind and its record and shows the record's picture.
    void SetupFind(FindKinds kind_, const sFind& record);
    // Each adds the feature's component, links it to this find and gives it the record.
    void SetupEat(const sFindEat& record);
    void SetupInstrument(const sFindInstrument& record);
    void SetupPotion(const sFindPotion& record);
    void SetupSeed(const sFindSeed& record);
    void SetupWeapon(const sFindWeapon& record);
    void SetupMod(const sFindMod& record);

    const sFind& GetStructure() const { return *structure; }
    // Called by a cell's place when it takes the find; leaving a cell does not clear it.
    void SetCell(ICellController* holder);
    // False for a quest find; otherwise whether the holding cell lets it be thrown away.
    bool IsAvDrop() const;
    // Makes the holding cell, if any, re-check its state.
    void CheckCellState();
    // Whether the find menu is shown on this find.
    bool IsOpenedMenu() const;
    // Destroys the find object with its features at the end of the frame.
    void TakeOutOfPlay();

    // The cell whose place last took the find; empty until it is first placed or once that cell is gone.
    eng::Handle<ICellController> cell;
    IFindView* view = nullptr;
    IFindDrag* drag = nullptr;
    FindFeatureEat* eat = nullptr;
    FindFeatureInstrument* instrument = nullptr;
    FindFeaturePotion* potion = nullptr;
    FindFeatureSeed* seed = nullptr;
    FindFeatureWeapon* weapon = nullptr;
    FindFeatureMod* mod = nullptr;
    FindKinds kind = FindKinds::None;
    // Shared with every find of the kind; owned by the item table.
    const sFind* structure = nullptr;

private:
    template <class Feature, class Record>
    Feature* AddFeature(const Record& record);
};
