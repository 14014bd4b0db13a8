/*
 * Runs one press on a find as a small state machine: a press enters Touch, enough time held on the
 * find turns it into Drag, and release or cancel returns to Release. While pressed, the find is
 * moved to the drag layer and follows the pointer, though its cell still holds it. ResetPosition
 * brings it back, and CellsManager lights the cells and decides on a drop.
 */
#include "items/screens/FindDrag.h"

#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/raycast.h"
#include "frame/ui/Interface.h"
#include "frame/ui/ScreenManager.h"
#include "frame/services/SoundManager.h"
#include "items/CellPlace.h"
#include "items/CellsManager.h"
#include "items/Find.h"
#include "items/ICellController.h"

namespace {

Interface* Hud() {
    auto* sm = ScreenManager::Instance;
    return sm ? sm->interfaceBlock : nullptr;
}

}  // namespace

void FindDrag::Initialize(Find* owner) {
    find = owner;
    dragState = DragStates::Release;
    startPosition = {0, 0, 0};
    ResetPosition();
}

void FindDrag::ResetPosition() {
    eng::GameObject* o = gameObject();
    // A lifted find goes back under its cell; one whose cell is gone goes out of play with it.
    ICellController* cell = find ? find->cell.get() : nullptr;
    if (cell && o->parent() != cell->gameObject()) o->SetParent(cell->gameObject(), false);
    if (!cell && find && CellsManager::Instance && o->parent() == CellsManager::Instance->dragLayer.get())
        find->TakeOutOfPlay();
    o->SetLocalPosition(startPosition);
    o->SetLocalScale({1, 1, 1});
}

// Without an active layer the find stays under its cell and the press goes on from there.
void FindDrag::Lift() {
    auto* manager = CellsManager::Instance;
    eng::GameObject* layer = manager ? manager->dragLayer.get() : nullptr;
    if (!layer || !layer->activeInHierarchy()) return;
    // Drawn over the cells and windows while it is carried (the message box stays on top); its
    // cell still holds it.
    gameObject()->SetParent(layer, true);
}

void FindDrag::OnPointerDown(const eng::PointerEvent&) {
    if (!find) return;
    if (Interface* hud = Hud()) hud->CloseFindMenu();
    dragState = DragStates::Touch;
    timeTillDrag = 0;
    pressed_ = true;
    eng::GameObject* o = gameObject();
    // Must be read before Lift, while the local position is still relative to the cell; the world
    // depth below is taken after it, and Follow keeps that depth.
    startPosition = {o->localPosition().x, o->localPosition().y, zUp};
    o->SetLocalPosition(startPosition);
    Lift();
    cashedZ = o->position().z;
    if (CellsManager::Instance) CellsManager::Instance->activeDrag = this;
}

void FindDrag::OnPointerDrag(const eng::PointerEvent& e) {
    if (dragState != DragStates::Touch && dragState != DragStates::Drag) return;
    if (eng::Engine::Current().input().TouchCount() >= 2) return Cancel(true);
    Follow(e.screen);
}

void FindDrag::Follow(eng::Vec2 screen) {
    eng::GameObject* o = gameObject();
    eng::Vec3 p;
    if (const eng::Canvas* canvas = eng::CanvasOf(*o)) {
        p = eng::ScreenToCanvas(*canvas, screen);
    } else {
        auto* camera = eng::Camera::Main(o->scene());
        if (!camera) return;
        p = camera->ScreenToWorld(screen);
    }
    o->SetPosition({p.x, p.y, cashedZ});
}

bool FindDrag::IsPointerOnFind() const {
    eng::Vec2 pointer = eng::Engine::Current().input().PointerPosition();
    if (auto rect = eng::UiScreenRect(*gameObject())) return rect->Contains(pointer);
    // A find without a screen rectangle counts as under the pointer, so its hold time still runs.
    return true;
}

void FindDrag::Update(float dt) {
    if (dragState != DragStates::Touch && dragState != DragStates::Drag) return;
    ICellController* cell = find ? find->cell.get() : nullptr;
    if (!cell || !cell->gameObject()->activeInHierarchy()) return Cancel(false);
    if (eng::Engine::Current().input().TouchCount() >= 2) return Cancel(true);
    if (dragState != DragStates::Touch || !IsPointerOnFind()) return;
    // Time off the find isn't counted but doesn't reset the count either: 0.15 s on it, a slip
    // away and 0.1 s back on it start the drag.
    timeTillDrag += dt;
    if (timeTillDrag >= dragMinTime) {
        dragState = DragStates::Drag;
        if (CellsManager::Instance) CellsManager::Instance->FindIsDragging(*find);
    }
}

void FindDrag::OnDisable() {
    if (dragState == DragStates::Touch || dragState == DragStates::Drag) Cancel(false);
}

void FindDrag::Cancel(bool menuOnRelease) {
    bool wasRunning = dragState == DragStates::Touch || dragState == DragStates::Drag;
    // Set before the find is moved back, so an OnDisable during that move finds nothing left to
    // cancel.
    dragState = DragStates::Release;
    // Can only withdraw the menu, so a later Cancel(false) overrides an earlier Cancel(true).
    pressed_ = pressed_ && menuOnRelease;
    if (!wasRunning) return;
    if (CellsManager::Instance) CellsManager::Instance->FindIsDropped();
    ResetPosition();
}

void FindDrag::OnPointerUp(const eng::PointerEvent&) {
    PlaySound(Sounds::CellPutDown);
    bool owed = pressed_;
    pressed_ = false;
    // After a second touch the state is already Release while the press is still owed, so the
    // release takes the tap path and opens the menu.
    DragStates was = dragState;
    dragState = DragStates::Release;
    if (auto* manager = CellsManager::Instance; manager && manager->activeDrag.get() == this) manager->activeDrag.reset();
    if (!owed || !find) return;
    auto* manager = CellsManager::Instance;
    if (was == DragStates::Drag) {
        // Cast from the find's own position, not the pointer's, and therefore before ResetPosition
        // moves it back to its cell.
        eng::GameObject* hit = eng::RaycastUp(gameObject()->scene(), gameObject()->position(), 1u << kCellLayer);
        ICellController* cell = hit ? hit->GetComponent<ICellController>() : nullptr;
        if (cell && manager) return manager->FindIsDroppedOnCell(find, cell);
        if (manager) manager->FindIsDropped();
        return ResetPosition();
    }
    if (manager) manager->FindIsDropped();
    ResetPosition();
    if (Interface* hud = Hud()) hud->OpenFindMenu(find);
}
