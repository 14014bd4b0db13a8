/*
 * Drives the pulse of the chain mark and the question that frees a led peasant. Showing switches
 * the object on and starts the pulse, and Update then moves the scale frame by frame until Stop
 * puts it back to rest. The peasant variant picks its portrait first, and its dialog answers later
 * through a callback that checks everything again.
 */
#include "enemies/screens/EnemyViewChain.h"

#include "enemies/Enemy.h"
#include "frame/base/IHud.h"
#include "localisation/LSM.h"

void EnemyViewChain::Show() {
    if (gameObject()->activeSelf()) return;
    gameObject()->SetActive(true);
    SetScale(1);
    isScale = true;
    dir = 1;
}

void EnemyViewChain::Stop() {
    isScale = false;
    dir = 1;
    SetScale(1);
}

void EnemyViewChain::SetScale(float s) {
    scale = s;
    if (_transform) _transform->SetLocalScale({s, s, 1});
}

void EnemyViewChain::Update(float dt) {
    if (!isScale) return;
    // With the default fields the scale gains 2 per second from 1, so it turns after about 0.25 s,
    // in the first frame at or past 1.5.
    SetScale(scale + scaleSpeed * static_cast<float>(dir) * dt);
    if (dir > 0 && scale >= scaleMax) {
        dir = -1;
    } else if (dir < 0 && scale <= scaleMin) {
        Stop();
    }
}

void EnemyViewChainPeasant::Show() {
    // Runs before the base call, which returns early for a chain already on, so the portrait
    // follows a changed master even then.
    UpdateImage();
    EnemyViewChain::Show();
}

void EnemyViewChainPeasant::UpdateImage() {
    if (!enemy || !masterImage || !enemy->properties.HasMaster()) return;
    masterImage->SetPicture(GetSprite(enemy->properties.master));
}

const std::string& EnemyViewChainPeasant::GetSprite(TrollTypes troll) const {
    switch (troll) {
        case TrollTypes::SCOUT: return sScout;
        case TrollTypes::WARRIOR: return sWarrior;
        default: return sFinder;
    }
}

void EnemyViewChainPeasant::AskForFree() {
    if (!enemy) return;
    // The dialog can outlive this component, so its callback holds a handle and does nothing once
    // that yields null.
    eng::Handle<EnemyViewChainPeasant> self(this);
    HudLink::OpenModalDialog(LSM::S(LocalStrings::MESSAGE_FreePeasant_h), LSM::S(LocalStrings::MESSAGE_FreePeasant_d),
                             [self] {
                                 if (EnemyViewChainPeasant* c = self.get()) c->AfterFreeAskAccept();
                             },
                             true);
}

void EnemyViewChainPeasant::AfterFreeAskAccept() {
    // The box fades before its OK runs: by then the peasant may be gone or already free.
    Enemy* e = enemy;
    if (!e || e->isRemoved || e->properties.IsDead() || !e->properties.isSlave) return;
    e->properties.FreeFromSlave();
    e->properties.ClearMaster();
    e->UpdateView();
}
