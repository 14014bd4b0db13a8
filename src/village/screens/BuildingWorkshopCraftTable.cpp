/*
 * Turns the finds laid in the recipe cells into a crafted result. A change in the cells leads to
 * `UpdateState`, which looks up the recipe, stores its result in `newFindKind` and redraws the
 * crystal and button. `Craft` only starts the animation, which calls back `FinishCraft` to replace
 * the components with the result. `newFindKind` is a stored copy of what the cells make, so it has
 * to be recomputed whenever they are changed without notice.
 */
#include "village/screens/BuildingWorkshopCraftTable.h"

#include "campaign/LevelManager.h"
#include "frame/ui/HudButtonControllers.h"
#include "items/CellController.h"
#include "items/Find.h"
#include "items/FindRecipes.h"
#include "items/FindsManager.h"
#include "village/Building.h"
#include "village/screens/BuildingWorkshopChest.h"
#include "village/screens/BuildingWorkshopCraftAnimation.h"
#include "village/RoomCells.h"

void BuildingWorkshopRecipeCells::Initialize(ICellCraftTable* table) {
    for (CellControllerRecipe* cell : cells) {
        cell->table = eng::Handle<ICellCraftTable>(table);
        cell->Initialize();
    }
    Clear();
}

void BuildingWorkshopRecipeCells::Clear() { DestroyFinds(cells); }

FindKinds BuildingWorkshopRecipeCells::GetFindForRecipe() const {
    std::vector<FindKinds> kinds;
    // Empty cells are skipped, so a single find gives the same one-entry list from whichever cell
    // it lies in.
    for (const CellControllerRecipe* cell : cells)
        if (const Find* find = cell->GetFind()) kinds.push_back(find->kind);
    const FindRecipes* recipes = FindsManager::Instance ? FindsManager::Instance->recipes : nullptr;
    // No finds, no recipe list and no allowed recipe all end as `None`, which the table takes as
    // nothing to craft.
    if (kinds.empty() || !recipes || !recipes->IsRecipe(kinds)) return FindKinds::None;
    const FindRecipe* recipe = recipes->GetRecipe(kinds);
    return recipe ? recipe->newKind : FindKinds::None;
}

void BuildingWorkshopRecipeCells::Craft(FindKinds kind) {
    // The cells are emptied first because the result goes into the first one, where a component
    // may still lie.
    Clear();
    if (!cells.empty() && FindsManager::Instance) cells.front()->PlaceFind(FindsManager::Instance->CreateFind(kind));
}

std::vector<int> BuildingWorkshopRecipeCells::GetFindsForSave() const { return SavedKindsOf(cells); }

void BuildingWorkshopRecipeCells::Setup(const std::vector<int>& saved) { RestoreCells(cells, saved); }

void BuildingWorkshopCrystalCraft::Setup(FindKinds kind) {
    const bool lit = kind != FindKinds::None;
    if (findImage) {
        findImage->SetPicture(FindsManager::Instance ? FindsManager::Instance->GetFindSprite(kind) : std::string());
        findImage->gameObject()->SetActive(lit);
    }
    if (crystalImage) crystalImage->SetPicture(lit ? spriteCrystalOn : spriteCrystalOff);
    if (buttonCraftImage) buttonCraftImage->SetPicture(lit ? spriteButtonCraftOn : spriteButtonCraftOff);
}

// Only the button goes dark; the crystal and the result's picture stay lit while the craft runs.
// The next `Setup` sets the button by the result again.
void BuildingWorkshopCrystalCraft::SetInactiveButtonCraft() {
    if (buttonCraftImage) buttonCraftImage->SetPicture(spriteButtonCraftOff);
}

void BuildingWorkshopCraftTable::Initialize(Building* b) {
    building = b;
    isCrafting = false;
    if (recipeCells) recipeCells->Initialize(this);
    // Reset after the cells are emptied and before the redraw, so the crystal starts dark.
    newFindKind = FindKinds::None;
    if (buttonBookOfRecipes) buttonBookOfRecipes->Initialize();
    UpdateView();
}

// Draws the stored result without looking at the cells; use `UpdateState` when their contents may
// have changed.
void BuildingWorkshopCraftTable::UpdateView() {
    if (craftImage) craftImage->Setup(newFindKind);
    const bool book = LevelManager::Instance && LevelManager::Instance->IsAvBookOfRecipes();
    if (buttonBookOfRecipes) buttonBookOfRecipes->Setup(book, true);
}

void BuildingWorkshopCraftTable::UpdateState() {
    newFindKind = recipeCells ? recipeCells->GetFindForRecipe() : FindKinds::None;
    UpdateView();
}

void BuildingWorkshopCraftTable::Craft() {
    // The animation's `isOn` blocks a second press: another `Play` would start a second set of
    // routines over the first.
    if (newFindKind == FindKinds::None || !craftAnimation || craftAnimation->isOn) return;
    if (craftImage) craftImage->SetInactiveButtonCraft();
    // Has to come before `Play`: when the animation is inactive, `Play` calls `FinishCraft` before
    // it returns, and setting the flag afterwards would leave it true with no craft running.
    isCrafting = true;
    craftAnimation->Play();
}

void BuildingWorkshopCraftTable::FinishCraft() {
    isCrafting = false;
    // Kept in a local because placing the result can recompute `newFindKind`, and the field is
    // cleared before the report needs the kind.
    const FindKinds made = newFindKind;
    if (made != FindKinds::None && recipeCells) {
        recipeCells->Craft(made);
        newFindKind = FindKinds::None;
        // Reported once the result lies on the table and the components are gone, so a save or
        // a level change inside the report sees the finished craft.
        NotificateAboutCreationActions(made);
    }
    // Runs even if nothing was made, so the crystal and button match what now lies in the cells.
    UpdateState();
}

// A table with no building counts as closed too.
bool BuildingWorkshopCraftTable::IsClosed() const { return !building || building->GetLevel() == 0; }

// Stopping the animation cancels a craft it has not yet finished. `newFindKind` is kept, so the
// next `UpdateView` lights the button again for the components still lying there.
void BuildingWorkshopCraftTable::Close() {
    isCrafting = false;
    if (craftAnimation) craftAnimation->Stop();
}

// Two kinds are reported; a craft of another kind passes silently.
void BuildingWorkshopCraftTable::NotificateAboutCreationActions(FindKinds kind) {
    if (!LevelManager::Instance) return;
    if (kind == FindKinds::BowSaphire) LevelManager::Instance->ProcessAction(LevelTargetActions::CreateSaphireBow);
    if (kind == FindKinds::StoneAxe) LevelManager::Instance->ProcessAction(LevelTargetActions::StoneAxeCreated);
}

std::vector<int> BuildingWorkshopCraftTable::GetFindsForSave() const {
    return recipeCells ? recipeCells->GetFindsForSave() : std::vector<int>{};
}

// A destroyed find tells its cell nothing, so the result is recomputed here: a stale result
// would craft from an emptied table.
void BuildingWorkshopCraftTable::Setup(const std::vector<int>& saved) {
    if (recipeCells) recipeCells->Setup(saved);
    UpdateState();
}

void BuildingWorkshopCraftTable::Clear() {
    if (recipeCells) recipeCells->Clear();
    UpdateState();
}

void BuildingWorkshopCraftPage::Initialize(Building* b) {
    building = b;
    // Both parts empty their cells here, so saved finds have to be restored after this call.
    if (chest) chest->Initialize(b);
    if (table) table->Initialize(b);
}

void BuildingWorkshopCraftPage::Close() {
    if (table) table->Close();
    gameObject()->SetActive(false);
}

void BuildingWorkshopCraftPage::UpdateView() {
    if (chest) chest->UpdateView();
    if (table) table->UpdateView();
}
