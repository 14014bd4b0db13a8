/*
 * Runs one timed routine for two uses. Play stores the sector and the changes to make, while
 * PlayPicture empties `s`, so the same routine shows only the flash. Run hides the sector's view,
 * waits, applies the stored changes and destroys the effect after a second wait.
 */
#include "frame/ui/BoomChangeSector.h"

#include "frame/ui/Boom.h"
#include "frame/ui/SmoothlyShowControl.h"
#include "map/MapManager.h"
#include "map/Sector.h"

namespace {

// The fade of the sector's view, when the view exists and has one.
SmoothlyShowControl* FadeOf(Sector& sector) {
    // An empty view, or one that is no component, gives null here, and the sector then changes
    // without a fade.
    auto* view = dynamic_cast<eng::Component*>(sector.view.get());
    return view ? view->gameObject()->GetComponent<SmoothlyShowControl>() : nullptr;
}

}  // namespace

void BoomChangeSector::Play(Sector* sector, SurfaceTypes newSurface, EnemyKinds newEnemy, bool deleteFind) {
    s = sector;
    surface = newSurface;
    enemy = newEnemy;
    isDeleteFindKind = deleteFind;
    DetachEffect(*this);
    if (boom) boom->SetActive(true);
    StartRoutine("Run", Run());
}

void BoomChangeSector::PlayPicture() {
    s = nullptr;
    DetachEffect(*this);
    if (boom) boom->SetActive(true);
    StartRoutine("Run", Run());
}

eng::Routine BoomChangeSector::Run() {
    if (s)
        if (SmoothlyShowControl* fade = FadeOf(*s)) fade->Hide();
    co_await eng::Wait(timeTillCnange);
    // Asked again because the sector may have gone during the wait.
    if (s) ChangeSector(*s);
    co_await eng::Wait(timeTillDestroy);
    eng::Destroy(gameObject());
}

void BoomChangeSector::ChangeSector(Sector& sector) {
    sector.Setup(surface);
    if (sector.resource.IsMapEvent()) sector.resource.ClearEvent();
    if (enemy != EnemyKinds::None && MapManager::Instance && MapManager::Instance->walkersManager)
        MapManager::Instance->walkersManager->CreateEnemy(&sector, enemy);
    if (isDeleteFindKind) sector.resource.SetFindKind(FindKinds::None);
    // The view is updated after the surface, event, enemy and find are set, and before it fades
    // back in.
    sector.UpdateView();
    if (SmoothlyShowControl* fade = FadeOf(sector)) fade->Show();
}
