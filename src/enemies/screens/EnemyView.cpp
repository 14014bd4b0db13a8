/*
 * Draws an enemy's state on its figure: EnemyView passes calls on to the picture and the badge,
 * either of which may be absent. Initialize has to come first, since it gives the parts the enemy
 * they read; until then their UpdateView methods return without drawing. The badge fades in and
 * out through its fade control, or switches at once when it has none.
 */
#include "enemies/screens/EnemyView.h"

#include "enemies/Enemy.h"
#include "enemies/screens/EnemyBadgeNumber.h"
#include "enemies/screens/EnemyFigurePlace.h"
#include "enemies/screens/EnemyViewChain.h"
#include "enemies/screens/EnemyViewMarks.h"
#include "frame/ui/SmoothlyShowControl.h"

void EnemyViewImage::Initialize(Enemy& owner) {
    enemy = &owner;
    // A renderer assigned beforehand is kept; only an empty handle is filled from the same object.
    if (!image) image = gameObject()->GetComponent<eng::SpriteRenderer>();
}

void EnemyViewImage::UpdateView() {
    // Health at or below zero stops the redraw, so a refresh during the death does not bring the
    // main picture back.
    if (!enemy || !image || enemy->properties.health <= 0) return;
    if (const EnemyLocalAssets* a = enemy->localAssets.get()) image->SetPicture(a->GetSprite());
}

void EnemyViewImage::LookDir(int dir) {
    // A dir of 1 turns the object 180 degrees about y and sets the sprite's flip; 0 or -1 clears
    // both.
    gameObject()->SetLocalEulerAngles({0, dir >= 1 ? 180.0f * static_cast<float>(dir) : 0.0f, 0});
    if (image) image->SetFlip(dir >= 1, false);
}

void EnemyInfo::Initialize(Enemy& owner) {
    enemy = &owner;
    if (chain) chain->enemy = &owner;
    if (smoothlyShowControl) smoothlyShowControl->Initialize();
}

void EnemyInfo::UpdateView() {
    if (!enemy) return;
    const EnemyProperties& p = enemy->properties;
    if (attack) attack->Setup(p.GetAttackWithBonus(), false, false, 0);
    if (health) health->Setup(p.health, false, false, 0);
    if (chain) {
        if (p.isSlave) chain->Show();
        else chain->Hide();
    }
    if (wish) wish->UpdateView();
    if (isStopped) isStopped->SetActive(p.isStopped);
    RejoinFade(smoothlyShowControl);
}

void EnemyInfo::Show() {
    // Switched on before the fade starts, because Hide leaves the object inactive.
    gameObject()->SetActive(true);
    if (smoothlyShowControl) smoothlyShowControl->Show();
}

void EnemyInfo::Hide() {
    // A badge that has no fade control or is not active in the hierarchy has no fade to play, so
    // it is switched off directly.
    if (!smoothlyShowControl || !gameObject()->activeInHierarchy()) {
        gameObject()->SetActive(false);
        return;
    }
    // The fade ends later, perhaps after the badge has been destroyed, so the callback goes
    // through a handle.
    eng::Handle<eng::GameObject> self(gameObject());
    smoothlyShowControl->Hide([self] {
        if (eng::GameObject* o = self.get()) o->SetActive(false);
    });
}

bool EnemyInfo::IsShown() const {
    // A badge marked isClose counts as hidden even while its object is still active.
    return gameObject()->activeSelf() && !(smoothlyShowControl && smoothlyShowControl->isClose);
}

void EnemyView::Initialize(Enemy& owner) {
    enemy = &owner;
    if (image) image->Initialize(owner);
    if (info) info->Initialize(owner);
}

void EnemyView::UpdateView() {
    // A figure not yet on the map (just made, or its views rebuilt) takes its place now.
    if (enemy && !EnemyFigurePlace::IsOnMap(*gameObject())) PlaceAt(enemy->walker.GetSector(), false);
    if (image) image->UpdateView();
    if (info) info->UpdateView();
}

void EnemyView::Look(int dir) {
    if (image) image->LookDir(dir);
}

void EnemyView::ShowInfo() {
    if (info) info->Show();
}

void EnemyView::HideInfo() {
    if (info) info->Hide();
}

// Refreshes the badge alone; the picture and the figure's place are left as they are.
void EnemyView::UpdateAfterLoad() {
    if (info) info->UpdateView();
}

// With keepWorld the figure stays where it stands in the world, which lets a walk start from
// there; UpdateView passes false to set it straight on its place.
void EnemyView::PlaceAt(Sector* sector, bool keepWorld) {
    if (enemy) EnemyFigurePlace::PutUnder(*gameObject(), sector, enemy->walker, keepWorld);
}
