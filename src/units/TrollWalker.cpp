/*
 * Moves a Vorlin between sectors and carries out its blows, waiting for the figure's animations or
 * going straight to the result when there is no figure. Walks and the returns after blows end in
 * FinishGoToSector, which applies what the sector holds: web, poison, a pending death or frost.
 * Stats live in the owner's TrollParameters, whose Die calls back into Die here, so Initialize
 * must have set the owner first. Animation callbacks hold weak handles, because the walker may be
 * gone when they run.
 */
#include "units/TrollWalker.h"

#include "frame/base/ICurrentLevel.h"
#include "enemies/Enemy.h"
#include "engine/engine.h"
#include "frame/services/DifficultManager.h"
#include "frame/services/SoundManager.h"
#include "map/IWalkPlace.h"
#include "map/MapManager.h"
#include "map/Sector.h"
#include "map/ISectorView.h"
#include "units/BattleManager.h"

namespace {

void Report(LevelTargetActions action) {
    CurrentLevel::Report(action);
}

// Null while there is no map; MoveToVillage then leaves the walker where it is.
Sector* CentralSector() {
    if (!MapManager::Instance || !MapManager::Instance->sectorsStructure) return nullptr;
    return MapManager::Instance->sectorsStructure->GetCentralSector();
}

BattleManager* Battle() { return MapManager::Instance ? MapManager::Instance->battleManager : nullptr; }

bool IsSnow(SurfaceTypes s) { return s == SurfaceTypes::Snow || s == SurfaceTypes::SnowAfterCataclysm; }

}  // namespace

void TrollWalker::Initialize(ITroll& owner) {
    walkerType = WalkerTypes::Troll;
    troll = &owner;
    isShown = false;
    isSelected = false;
}

// The sector changes before the figure starts walking, so GetSector already gives the target
// during the walk, and only the sector's effects wait for the arrival.
void TrollWalker::GoToSector(Sector* target) {
    SetSector(target);
    ITrollFigure* f = figure.get();
    if (!f) {
        FinishGoToSector();
        return;
    }
    // The figure may outlive neither the walker nor its sector: the arrival checks both.
    eng::Handle<TrollWalker> self(this);
    eng::Handle<Sector> where(target);
    f->WalkToStartPosition([self, where] {
        TrollWalker* w = self.get();
        // An arrival is dropped if the walker has since been put elsewhere, for example moved to
        // the village by a death during the walk.
        if (w && where && w->GetSector() == where.get()) w->FinishGoToSector();
    });
}

void TrollWalker::UpdateVisivilityAfterSetup() {
    isShown = !troll->parameters.IsDead();
    if (ITrollFigure* f = figure.get()) f->UpdateAfterSetup();
}

void TrollWalker::MoveToStartPosition() {
    if (ITrollFigure* f = figure.get()) f->PutAtStartPosition();
}

void TrollWalker::UpdateView() {
    if (ITrollFigure* f = figure.get()) {
        f->UpdateView();
        f->UpdateUnitPanel();
    }
}

void TrollWalker::CloseAnimations() {
    if (ITrollFigure* f = figure.get()) f->CloseAnimations();
}

eng::Vec3 TrollWalker::GetTrollMapCoord() const {
    Sector* s = GetSector();
    ISectorView* view = s ? s->view.get() : nullptr;
    return view ? view->MapPosition() : eng::Vec3{};
}

bool TrollWalker::IsAtVillage() const {
    Sector* s = GetSector();
    return s && s->surface.surfaceType == SurfaceTypes::Village;
}

void TrollWalker::MoveFind(eng::Vec3 start, eng::Vec3 finish, std::function<void()> after) {
    // Calling an empty std::function throws, so a missing callback becomes one that does nothing.
    if (!after) after = [] {};
    if (ITrollFigure* f = figure.get())
        f->MoveFind(start, finish, std::move(after));
    else
        after();
}

void TrollWalker::MoveToVillage() {
    if (Sector* village = CentralSector()) SetSector(village);
}

void TrollWalker::Die() {
    // The walker leaves its sector at once, not when the animation ends.
    MoveToVillage();
    ITrollFigure* f = figure.get();
    // Without a figure the death animation has nothing to play: it ends at once.
    if (!f) {
        ActionAfterDie();
        return;
    }
    eng::Handle<TrollWalker> self(this);
    f->PlayDeath([self] {
        if (TrollWalker* w = self.get()) w->ActionAfterDie();
    });
}

// Hiding comes before UpdateView, so the refresh already sees isShown as false.
void TrollWalker::ActionAfterDie() {
    MoveToVillage();
    MoveToStartPosition();
    isShown = false;
    CloseAnimations();
    UpdateView();
}

// Restores only place and visibility; health and isDead belong to TrollParameters and are not
// touched here.
void TrollWalker::Resurrect() {
    // A death still playing ends first, so its end cannot hide the revived figure.
    CloseAnimations();
    MoveToVillage();
    MoveToStartPosition();
    isShown = true;
    UpdateView();
}

// Removes only the picture of the cocoon, which web and ice share; Unfroze and FreeFromWeb have
// already cleared the flags.
void TrollWalker::FreeFromCocoon(std::function<void()> after) {
    if (!after) after = [] {};
    if (ITrollFigure* f = figure.get())
        f->HideCocoon(std::move(after));
    else
        after();
}

// At most one effect applies, in this order. On a sector with both web and poison the Vorlin is
// cocooned and the poison stays, while a web runner passes the web and is poisoned. WalkBack ends
// here too, so a blow struck from a snow sector can bring another frost roll.
void TrollWalker::FinishGoToSector() {
    Sector* s = GetSector();
    if (!s) return;
    IWalkPlace& place = *s->walkPlace;
    TrollParameters& p = troll->parameters;
    if (place.isWeb && !troll->IsWebRunner()) {
        Cocoon();
    } else if (place.isPoison) {
        StepToPoison();
    } else if (p.health <= 0) {
        // isDead keeps a death already handled from running Die, and its achievement report, a
        // second time.
        if (!p.isDead) p.Die();
    } else if (IsSnow(s->surface.surfaceType) && !troll->inventory.HasFind(FindKinds::WinterSpiderCoat) && !p.isWeb) {
        CheckFroze();
    }
}

void TrollWalker::Cocoon() {
    Report(LevelTargetActions::CaughtInWeb);
    PlaySound(Sounds::Web);
    troll->parameters.Web();
    troll->UpdateView();
    Sector* s = GetSector();
    // The web is used up by the catch; left in place, it would catch the Vorlin again at the next
    // FinishGoToSector here.
    s->walkPlace->ClearWeb();
    s->UpdateView();
    if (ITrollFigure* f = figure.get()) f->ShowCocoon();
}

void TrollWalker::StepToPoison() {
    Report(LevelTargetActions::Poison);
    PlaySound(Sounds::Web);
    troll->parameters.Poison();
    troll->UpdateView();
    Sector* s = GetSector();
    // Cleared for the same reason as the web: the return from a later blow would poison again.
    s->walkPlace->ClearPoison();
    s->UpdateView();
}

void TrollWalker::CheckFroze() {
    const int roll = eng::Engine::Current().gameRandom().Range(0, 100);
    const int frozeProb = DifficultManager::Selected().frozeProb;
    // Rolls start at 0, so a frozeProb of 0 never freezes; with 30, rolls 0 to 29 do.
    if (roll < frozeProb) Froze();
}

// Unlike Cocoon, it changes nothing on the sector: the snow stays and can freeze again.
void TrollWalker::Froze() {
    Report(LevelTargetActions::CaughtInWeb);
    PlaySound(Sounds::Web);
    troll->parameters.Froze();
    troll->UpdateView();
    if (ITrollFigure* f = figure.get()) f->ShowCocoon();
}

void TrollWalker::PlayAttackEnemy(Sector* target, std::function<void()> afterBlow) {
    PlayBlow(target, FigureBlows::Melee, std::move(afterBlow));
}

void TrollWalker::PlayAttackEnemyBow(Sector* target, std::function<void()> afterBlow) {
    PlayBlow(target, FigureBlows::Bow, std::move(afterBlow));
}

void TrollWalker::PlayAttackEnemyWand(Sector* target, std::function<void()> afterBlow) {
    PlayBlow(target, FigureBlows::Wand, std::move(afterBlow));
}

// The three attack methods share this path and differ only in the blow they pass. The attacker's
// own sector does not change; only its figure goes out and comes back.
void TrollWalker::PlayBlow(Sector* target, FigureBlows blow, std::function<void()> afterBlow) {
    if (!target) {
        WalkBack();
        return;
    }
    // The blow lands on the walker that stood there when it started, only if it still does.
    eng::Handle<IMapWalker> foe(target->walkPlace->walker.get());
    eng::Handle<TrollWalker> self(this);
    eng::Handle<Sector> where(target);
    auto landed = [self, foe, where, blow, afterBlow = std::move(afterBlow)] {
        TrollWalker* w = self.get();
        if (!w) return;
        Sector* s = where.get();
        // Two nulls compare equal, so a shot at a sector without a walker still lands and can
        // reach a storm. If the foe has left or another walker stands there, the blow is dropped
        // and afterBlow does not run.
        if (!s || s->walkPlace->walker.get() != foe.get()) {
            w->WalkBack();
            return;
        }
        // Bow and wand both end in FinishAttackEnemyBow.
        if (blow == FigureBlows::Melee)
            w->FinishAttackEnemy(s);
        else
            w->FinishAttackEnemyBow(s);
        if (afterBlow) afterBlow();
    };
    if (ITrollFigure* f = figure.get())
        f->PlayAttack(*target, blow, std::move(landed));
    else
        landed();
}

// Without a figure or either sector there is nothing to play, but after still runs, so the
// caller's next step is not lost.
void TrollWalker::PlayBomb(Sector* from, Sector* to, std::function<void()> after) {
    if (!after) after = [] {};
    ITrollFigure* f = figure.get();
    if (f && from && to)
        f->PlayBomb(*from, *to, std::move(after));
    else
        after();
}

void TrollWalker::FinishAttackEnemy(Sector* target) {
    // The blow lands only on what still stands there when it ends.
    IMapWalker* other = target ? target->walkPlace->walker.get() : nullptr;
    if (other && other != this) {
        if (BattleManager* battle = Battle()) battle->ProcessBattle(*this, *other, false);
        // Battle takes health without settling deaths, so the target's death is checked here.
        other->CheckDead();
    }
    // A Vorlin the answer took its last health from dies now, not once its figure has walked
    // back: the enemies' turn may hand back, and the game be saved, before the walk ends.
    if (troll->parameters.health <= 0) {
        CheckDead();
        return;
    }
    WalkBack();
}

void TrollWalker::FinishAttackEnemyBow(Sector* target) {
    if (!target) {
        WalkBack();
        return;
    }
    // A storm takes the shot in place of any walker on the sector: it is hurt, and no battle is
    // fought.
    if (target->storm.isStorm) {
        PlaySound(Sounds::ActionClearFog);
        if (SoundManager::Instance) SoundManager::Instance->Play(Sounds::BuildingUpgrade, 0.5f);
        target->storm.Hurt();
        target->UpdateView();
        WalkBack();
        return;
    }
    IMapWalker* other = target->walkPlace->walker.get();
    if (other && other != this) {
        if (BattleManager* battle = Battle()) battle->ProcessBattle(*this, *other, true);
    }
    // Without a figure this return finishes at once, sector effects included, before the target's
    // death is checked.
    WalkBack();
    if (other && other != this) other->CheckDead();
}

void TrollWalker::WalkBack() {
    ITrollFigure* f = figure.get();
    if (!f) {
        FinishGoToSector();
        return;
    }
    eng::Handle<TrollWalker> self(this);
    f->WalkBack([self] {
        if (TrollWalker* w = self.get()) w->FinishGoToSector();
    });
}

// Both sides must be alive. A den always qualifies then; an enemy or Winterella only as a predator
// that is neither slave nor trader.
bool TrollWalker::IsOpponentForWalker(const IMapWalker& walker) const {
    if (!walker.IsAlive() || !IsAlive()) return false;
    if (walker.walkerType == WalkerTypes::Den) return true;
    if (walker.walkerType != WalkerTypes::Enemy && walker.walkerType != WalkerTypes::Winterella) return false;
    const auto* e = dynamic_cast<const EnemyWalker*>(&walker);
    if (!e) return false;
    const EnemyProperties& ep = e->enemy->properties;
    return ep.isPredator && !ep.isSlave && !ep.isTrader;
}

// Both tests are needed: after a battle, health can be 0 while isDead is still false, until
// CheckDead runs.
bool TrollWalker::IsAlive() const { return !troll->parameters.isDead && troll->parameters.health > 0; }

// Can be called repeatedly: Die sets isDead through LoseAllToDeath, so the next call does nothing.
void TrollWalker::CheckDead() {
    if (troll->parameters.health <= 0 && !troll->parameters.isDead) troll->parameters.Die();
}
