/*
 * Shows a den's figure and plays its end. Initialize hands the den to the picture and the badge
 * and has to come first, as both skip their update without one. UpdateView then places the figure
 * if it has no live place on the map, refreshes both parts and lets new digits join the fade. Kill
 * keeps its callback in afterKill_; the fade's end, a second Kill, a disable and a destroy all
 * reach it through EndNow.
 */
#include "enemies/screens/DenWalkerView.h"

#include <utility>

#include "enemies/Den.h"
#include "enemies/EnemiesWalkersManager.h"
#include "enemies/screens/EnemyBadgeNumber.h"
#include "enemies/screens/EnemyFigurePlace.h"
#include "frame/services/SoundManager.h"
#include "frame/ui/SmoothlyShowControl.h"
#include "map/MapManager.h"

namespace {
// The crash sounds just after the last blow.
constexpr float kCrashDelay = 0.1f;
}  // namespace

void DenWalkerViewInfo::UpdateView() {
    if (!den) return;
    if (attack) attack->Setup(den->properties.GetAttackWithBonus(), false, false, 0);
    if (health) health->Setup(den->properties.health, false, false, 0);
}

void DenWalkerViewImage::UpdateView() {
    if (!den || !image) return;
    const EnemiesWalkersManager* roster =
        MapManager::Instance && MapManager::Instance->walkersManager ? MapManager::Instance->walkersManager->GetEnemyManager() : nullptr;
    if (roster && roster->enemyAssets) image->SetPicture(roster->GetEnemyDenSprite(den->properties.enemyKind));
}

void DenWalkerView::Initialize(Den& owner) {
    den = &owner;
    if (info) info->den = &owner;
    if (image) image->den = &owner;
    if (smoothlyShowControl) smoothlyShowControl->Initialize();
}

void DenWalkerView::UpdateView() {
    if (den && !EnemyFigurePlace::IsOnMap(*gameObject())) PlaceAt(den->walker.GetSector());
    if (info) info->UpdateView();
    if (image) image->UpdateView();
    RejoinFade(smoothlyShowControl);
}

void DenWalkerView::Show() {
    gameObject()->SetActive(true);
    if (smoothlyShowControl) smoothlyShowControl->Show();
}

void DenWalkerView::Kill(std::function<void()> AfterKill) {
    // Asked for before either exit below, so the crash sounds for a den that is off screen too.
    if (SoundManager::Instance) SoundManager::Instance->Play(Sounds::BuildingCrash, kCrashDelay);
    // A second end replaces the first; the first still runs, once.
    EndNow();
    afterKill_ = std::move(AfterKill);
    if (!smoothlyShowControl || !EnemyFigurePlace::CanShow(*gameObject())) {
        EndNow();
        return;
    }
    // The fade may end after the view is gone, so its callback holds a handle instead of `this`.
    eng::Handle<DenWalkerView> self(this);
    smoothlyShowControl->Hide([self] {
        if (DenWalkerView* v = self.get()) v->EndNow();
    });
}

// The callback is taken out and the field cleared before the call, so a callback that switches the
// figure off, and so comes back here, does not run twice.
void DenWalkerView::EndNow() {
    auto after = std::move(afterKill_);
    afterKill_ = nullptr;
    if (after) after();
}

void DenWalkerView::PlaceAt(Sector* sector) {
    if (den) EnemyFigurePlace::PutUnder(*gameObject(), sector, den->walker, false);
}
