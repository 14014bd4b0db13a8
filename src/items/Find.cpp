/*
 * Builds a find from its records and ends it. Initialize must run before SetupFind, which shows
 * the picture only through a bound view. Each feature setup adds one component, and its pointer
 * then tells other code what the find can do: CellControllerFarmSeed, for example, takes a find
 * only when seed is set.
 */
#include "items/Find.h"

#include "items/ICellController.h"
#include "items/IFindView.h"

void Find::Initialize() {
    view = gameObject()->GetComponent<IFindView>();
    if (view) view->Initialize(this);
    drag = gameObject()->GetComponent<IFindDrag>();
    if (drag) drag->Initialize(this);
}

void Find::SetupFind(FindKinds kind_, const sFind& record) {
    kind = kind_;
    // Only the address is kept, so the record must outlive the find.
    structure = &record;
    if (view) view->SetPicture(record.mainSprite);
}

template <class Feature, class Record>
Feature* Find::AddFeature(const Record& record) {
    auto* feature = gameObject()->AddComponent<Feature>();
    feature->Initialize(this);
    feature->Setup(record);
    return feature;
}

void Find::SetupEat(const sFindEat& record) { eat = AddFeature<FindFeatureEat>(record); }
void Find::SetupInstrument(const sFindInstrument& record) { instrument = AddFeature<FindFeatureInstrument>(record); }
void Find::SetupPotion(const sFindPotion& record) { potion = AddFeature<FindFeaturePotion>(record); }
void Find::SetupSeed(const sFindSeed& record) { seed = AddFeature<FindFeatureSeed>(record); }
void Find::SetupWeapon(const sFindWeapon& record) { weapon = AddFeature<FindFeatureWeapon>(record); }
void Find::SetupMod(const sFindMod& record) { mod = AddFeature<FindFeatureMod>(record); }

void Find::SetCell(ICellController* holder) { cell = holder; }

bool Find::IsAvDrop() const {
    if (structure && structure->isQuest) return false;
    ICellController* holder = cell.get();
    // A find held by no cell cannot be thrown away.
    return holder && holder->IsAvDropFind();
}

void Find::CheckCellState() {
    if (ICellController* holder = cell.get()) holder->CheckState();
}

bool Find::IsOpenedMenu() const { return view && view->IsOpenedMenu(); }

void Find::TakeOutOfPlay() {
    // The one menu must not go down with its find; only a drawn find has one.
    if (view) view->CloseMenu();
    // The cell is not told here; CellPlace::DestroyFind resets its own handle after this call.
    eng::Destroy(gameObject());
}
