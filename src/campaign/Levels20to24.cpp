// Levels 20 to 24: the witch's creatures, the peasants' rescue, the witch reborn and her frost.
#include "campaign/LateLevelSteps.h"
#include "campaign/LevelEnemyGenerator.h"
#include "campaign/LevelManager.h"
#include "campaign/LevelSetups.h"
#include "campaign/LevelTargets.h"
#include "engine/engine.h"
#include "enemies/EnemiesWalkersManager.h"
#include "frame/base/IHud.h"
#include "frame/services/SoundManager.h"
#include "localisation/LSM.h"
#include "map/IWalkPlace.h"
#include "map/MapManager.h"
#include "map/Sector.h"
#include "map/SectorsStructure.h"
#include "units/WalkersManager.h"
#include "units/actions/ActionWorld.h"

using namespace LateLevelSteps;

namespace {

void Message(LocalStrings header, LocalStrings text, bool isGood) {
    HudLink::OpenModalDialog(LSM::S(header), LSM::S(text), nullptr, isGood);
}

// A den, or an enemy that is nobody's pet, of the witch's side: peasants, traders, the wizard
// and the witch herself walk as other types.
bool IsHostile(const Sector& s) {
    const IMapWalker* w = s.walkPlace->walker.get();
    if (!w) return false;
    if (w->walkerType == WalkerTypes::Den) return true;
    if (w->walkerType != WalkerTypes::Enemy) return false;
    // A pet keeps the Enemy walker type, so the type alone cannot tell it from a wild one; isSlave
    // does.
    const Enemy* e = s.walkPlace->GetEnemy();
    return e && !e->properties.isSlave;
}

// Returns the first match in map order, which also decides where the witch is reborn in Level 23.
// Null means no den or wild enemy was found, or that there is no map.
Sector* FirstHostile() {
    if (!Map()) return nullptr;
    for (Sector* s : Map()->GetAllSectors())
        if (IsHostile(*s)) return s;
    return nullptr;
}

// True unless a living Winterella stands on some sector. One who is dead but still on her sector
// counts as gone, and so does a missing map.
bool IsWitchGone() {
    if (!Map()) return true;
    for (const Sector* s : Map()->GetAllSectors()) {
        const IMapWalker* w = s->walkPlace->walker.get();
        const Enemy* e = w && w->walkerType == WalkerTypes::Winterella ? s->walkPlace->GetEnemy() : nullptr;
        if (e && !e->properties.IsDead()) return false;
    }
    return true;
}

}  // namespace

// --- After-dialog steps --------------------------------------------------------------------

void Level20Setup::SetupEnemiesAfterDialog() {
    SetupDen(EnemyKinds::Slug, 6, false);
    SetupDen(EnemyKinds::Scorpion, 4, false);
    SetupDen(EnemyKinds::SnowSpiderLittle, 5, false);
    SetupEnemy(EnemyKinds::Scorpion, 5, FindKinds::None);
    SetupEnemy(EnemyKinds::SnowSpiderLittle, 5, FindKinds::None);
    // Sent after all placements; Level20Target only counts it, and judges the level by the roster
    // and the dialog flag.
    if (LevelManager::Instance) LevelManager::Instance->ProcessAction(LevelTargetActions::SpawnEnemiesFromScript);
}

void Level22Setup::SetupEnemiesAfterDialog() {
    // Five dens and no loose enemies. Level22Target wants them cleared as well as the peasants
    // saved.
    for (int i = 0; i < 3; ++i) SetupDen(EnemyKinds::Slug, 6, false);
    for (int i = 0; i < 2; ++i) SetupDen(EnemyKinds::Scorpion, 5, false);
}

void Level23Setup::SetupEnemiesAfterDialog() {
    // Whatever is placed here can also serve the witch: while a den or wild enemy is left,
    // Level23Target can use its sector to bring her back.
    SetupDen(EnemyKinds::SnowSpiderLittle, 6, false);
    SetupDen(EnemyKinds::SnowSpiderLittle, 6, false);
    SetupDen(EnemyKinds::Slug, 6, false);
    SetupDen(EnemyKinds::Scorpion, 5, false);
    SetupDen(EnemyKinds::Scorpion, 5, false);
    SetupEnemy(EnemyKinds::Scorpion, 4, FindKinds::None);
    SetupEnemy(EnemyKinds::SnowSpiderLittle, 4, FindKinds::None);
    SetupEnemy(EnemyKinds::Slug, 4, FindKinds::None);
}

// --- Level 20 ------------------------------------------------------------------------------

void Level20Target::CheckTarget(LevelTargetActions action) {
    switch (action) {
        case LevelTargetActions::Poison:
            // The counter goes from 0 to 1 and stays there, so the explanation opens for the first
            // poisoning only.
            if (countIsPoisoned == 0) {
                countIsPoisoned = 1;
                Message(LocalStrings::MESSAGE_FirstPoisoned_h, LocalStrings::MESSAGE_FirstPoisoned_d, false);
            }
            return;
        case LevelTargetActions::SpawnEnemiesFromScript: ++isEnemySpowned; return;
        case LevelTargetActions::EndTurn:
        case LevelTargetActions::EnemyDestroed:
        case LevelTargetActions::DenDestroed: break;
        default: return;
    }
    EnemiesWalkersManager* roster = Roster();
    // The creatures are placed after the dialog, so an empty roster before it must not count as a
    // victory.
    if (!roster || !LevelManager::IsCurrentDialogShowed()) return;
    const int enemies = roster->GetEnemiesCount();
    // With no dens left, 0 enemies wins, and so does 1 enemy that is a pet. One wild enemy does
    // not, nor do two enemies of any sort.
    if (roster->GetDensCount() == 0 && (enemies == 0 || (enemies == 1 && roster->GetSlavesCount() == 1))) isReached = true;
}

// --- Levels 21 and 22 ----------------------------------------------------------------------

void PeasantRescueTarget::OnArrival() {
    // Raised before the HUD is refreshed, so the new number can be shown. The goal is not tested
    // here: both rescue levels compare the count at the end of a turn.
    ++savedVorlins;
    HudLink::UpdateView();
    HudLink::OnVorlinSaved();
    PlaySound(Sounds::NewLevel);
}

// Levels 21 and 22 call CreatePeasant only when this is false, which keeps them to one peasant at
// a time. Both walker types must be checked, as either may have been created.
bool PeasantRescueTarget::IsPeasantOnMap() {
    if (!Map()) return false;
    for (const Sector* s : Map()->GetAllSectors()) {
        const IMapWalker* w = s->walkPlace->walker.get();
        if (w && (w->walkerType == WalkerTypes::PeasantMale || w->walkerType == WalkerTypes::PeasantFemale)) return true;
    }
    return false;
}

void PeasantRescueTarget::CreatePeasant() {
    WalkersManager* walkers = Walkers();
    if (!Map() || !walkers) return;
    std::vector<Sector*> free;
    // Only unoccupied sectors on ring 6 qualify, so a peasant starts far out and never replaces
    // another walker.
    for (Sector* s : Map()->GetAllSectors())
        if (s->position.radius == 6 && !s->walkPlace->walker) free.push_back(s);
    // With no room nothing is created and nothing is reported; the targets simply try again at the
    // next ended turn.
    if (free.empty()) return;
    auto& random = eng::Engine::Current().gameRandom();
    // The upper bound is left out of the draw: with 5 free sectors the index is 0 to 4. The size
    // must not be 0 here, which the check above ensures.
    Sector& s = *free[random.Range(0, static_cast<int>(free.size()))];
    walkers->CreateEnemy(&s, random.Range(0, 2) == 1 ? EnemyKinds::PeasantFemale : EnemyKinds::PeasantMale);
    // Poison, web and fog all go before UpdateView, so one redraw shows the sector as it now is.
    s.walkPlace->ClearPoison();
    s.walkPlace->ClearWeb();
    s.walkPlace->ClearFog();
    s.UpdateView();
    ActionWorld::CenterMap(s);
    HudLink::ShowActionsForCurrentTroll();
}

void Level21Target::CheckTarget(LevelTargetActions action) {
    switch (action) {
        case LevelTargetActions::PeasantCameToVillage: OnArrival(); return;
        case LevelTargetActions::TalkWithTrader:
            // Only the first talk opens the message; later ones just raise talkCount.
            if (talkCount == 0) Message(LocalStrings::MESSAGE_PeasantFirstTalk_h, LocalStrings::MESSAGE_PeasantFirstTalk_d, true);
            ++talkCount;
            return;
        case LevelTargetActions::EndTurn:
            // The count is compared first, so no new peasant appears once enough are saved. An
            // arrival that fills the count completes the level only when the turn ends.
            if (savedVorlins >= savedVorlinsNeeded) isReached = true;
            else if (LevelManager::IsCurrentDialogShowed() && !IsPeasantOnMap()) CreatePeasant();
            return;
        default: return;
    }
}

void Level22Target::CheckTarget(LevelTargetActions action) {
    if (action == LevelTargetActions::PeasantCameToVillage) {
        OnArrival();
        return;
    }
    if (action != LevelTargetActions::EndTurn) return;
    // The count needs its own test here: isReached is still false when enough peasants are saved
    // but enemies remain, and no more peasants should come then.
    if (!isReached && LevelManager::IsCurrentDialogShowed() && !IsPeasantOnMap() && savedVorlins < savedVorlinsNeeded) CreatePeasant();
    const bool clear = FirstHostile() == nullptr;
    // Overwritten each turn rather than only set, so both conditions must hold at the same end of
    // turn.
    isReached = clear && savedVorlins >= savedVorlinsNeeded;
    // Keeps the map hostile until the rescue is done. If 3 were needed, 2 saved and the map clear,
    // a Slug den appears on ring 4; it too must be cleared after the third arrival before the
    // level is reached.
    if (clear && savedVorlins < savedVorlinsNeeded) LevelEnemyGenerator::SetupDen(EnemyKinds::Slug, 4, false);
}

// --- Levels 23 and 24 ----------------------------------------------------------------------

void Level23Target::CheckTarget(LevelTargetActions action) {
    if (action != LevelTargetActions::EndTurn && action != LevelTargetActions::EnemyDestroed &&
        action != LevelTargetActions::DenDestroed)
        return;
    // The removal's own report comes back while she is not there yet: it must not count.
    if (isRebirth) return;
    // Both answers are taken before anything is changed, and the rebirth and the victory below
    // rest on this one view of the map.
    const bool gone = IsWitchGone();
    Sector* hostile = FirstHostile();
    // Her death alone does not bring her back: that waits for the end of the turn, and needs a den
    // or wild enemy still standing. Clearing those first denies her a place to return to.
    if (action == LevelTargetActions::EndTurn && gone && hostile) {
        // Reborn in the place of the first of her creatures in map order.
        WalkersManager* walkers = Walkers();
        if (!walkers) return;
        // Raised only around the removal. It must drop again before the witch is created, or later
        // reports would be ignored for good.
        isRebirth = true;
        // Dens and enemies are removed through different calls, so the type is read first. Either
        // way the sector has to be empty before she is put on it.
        if (hostile->walkPlace->walker->walkerType == WalkerTypes::Den)
            walkers->DestroyDen(static_cast<DenWalker*>(hostile->walkPlace->walker.get())->den);
        else
            walkers->DestroyEnemy(hostile->walkPlace->GetEnemy());
        isRebirth = false;
        if (Enemy* witch = walkers->CreateEnemy(hostile, EnemyKinds::Winterella)) {
            // She returns already hurt by 70, and her view is refreshed afterwards to show it.
            witch->walker.Hurt(70);
            witch->walker.UpdateView();
        }
        hostile->walkPlace->ClearFog();
        hostile->UpdateView();
        PlaySound(Sounds::CraftBoom);
        ActionWorld::CenterMap(*hostile);
        // The message comes whether or not the camera's glide reaches the sector.
        Message(LocalStrings::MESSAGE_WinterellaReborn_h, LocalStrings::MESSAGE_WinterellaReborn_d, false);
        return;
    }
    // Any of the three reports can complete the level, once she is gone, nothing hostile is left
    // and the dialog has been shown.
    if (gone && !hostile && LevelManager::IsCurrentDialogShowed()) isReached = true;
}

void Level24Target::CheckTarget(LevelTargetActions action) {
    // Surviving is enough: the first turn ended after the dialog completes the level.
    if (action == LevelTargetActions::EndTurn && LevelManager::IsCurrentDialogShowed()) isReached = true;
}
