/*
 * Turns taps on marks and figures into dialogs and keeps the wish bubble in step with the weather.
 * Each OnTap asks the shared tap check first and then calls the public method that opens the box,
 * so a direct call to that method skips the check. The two figure handlers also test for fog and
 * look their kind up in the roster, and they stay silent when a step fails.
 */
#include "enemies/screens/EnemyViewMarks.h"

#include "campaign/LevelManager.h"
#include "enemies/Den.h"
#include "enemies/Enemy.h"
#include "enemies/EnemiesWalkersManager.h"
#include "enemies/EnemyWalkerBuilder.h"
#include "frame/base/IHud.h"
#include "frame/base/ITurnFlow.h"
#include "frame/ui/Interface.h"
#include "frame/ui/ScreenManager.h"
#include "items/FindRecords.h"
#include "items/FindsDictionary.h"
#include "items/FindsManager.h"
#include "localisation/LSM.h"
#include "map/IWalkPlace.h"
#include "map/MapManager.h"
#include "map/Sector.h"
#include "map/WeatherManager.h"
#include "units/actions/ActionWorld.h"

namespace {
// Gives null while the map or its walkers manager does not exist, so callers test the result
// before using it.
const EnemiesWalkersManager* Roster() {
    return MapManager::Instance && MapManager::Instance->walkersManager ? MapManager::Instance->walkersManager->GetEnemyManager()
                                                                        : nullptr;
}

// A figure with no sector counts as fogged, which also keeps the null pointer from being followed.
bool IsUnderFog(const Sector* s) { return !s || s->walkPlace->IsFog(); }

lWeather Weather() {
    lWeather w;
    // Without a weather manager the caller gets the structure as it was default-built.
    if (WeatherManager::Instance) WeatherManager::Instance->FillSaveStructure(w);
    return w;
}

// The wish counts only on a level with weather.
bool IsWish() { return ActionWorld::IsLevelWithWeather() && ActionWorld::WeatherWish() != FindKinds::None; }
}  // namespace

bool EnemyTaps::IsTapAccepted() {
    if (!TurnFlow::IsPlayerTurn()) return false;
    auto* sm = ScreenManager::Instance;
    // A missing screen manager or interface block does not stop a tap; only a block that exists
    // and is inactive does.
    return !sm || !sm->interfaceBlock || sm->interfaceBlock->IsActiveInterface();
}

void EnemyViewFrozen::OnClick() {
    HudLink::OpenModalDialog(LSM::S(LocalStrings::MESSAGE_EnemyFrozen_h), LSM::S(LocalStrings::MESSAGE_EnemyFrozen_d),
                             nullptr, true);
}

void EnemyViewFrozen::OnTap(const eng::PointerEvent&) {
    if (EnemyTaps::IsTapAccepted()) OnClick();
}

void EnemyViewWish::UpdateView() {
    const bool on = IsWish();
    gameObject()->SetActive(on);
    // With no image or no finds manager the bubble still comes on, and only its picture is left
    // alone.
    if (on && findImage && FindsManager::Instance)
        findImage->SetPicture(FindsManager::Instance->GetFindSprite(ActionWorld::WeatherWish()));
}

bool EnemyViewWish::Texts(std::string& header, std::string& text) {
    const lWeather w = Weather();
    LocalStrings h, first;
    switch (static_cast<WeatherTypes>(w.weather)) {
        case WeatherTypes::Sun:
            h = LocalStrings::MESSAGE_WeatherCounter_hGOOD;
            first = LocalStrings::MESSAGE_WeatherCounter_d1GOOD;
            break;
        case WeatherTypes::Clouds:
            h = LocalStrings::MESSAGE_WeatherCounter_hNORM;
            first = LocalStrings::MESSAGE_WeatherCounter_d1NORM;
            break;
        case WeatherTypes::Storm:
            h = LocalStrings::MESSAGE_WeatherCounter_hBAD;
            first = LocalStrings::MESSAGE_WeatherCounter_d1BAD;
            break;
        // Leaves before either output is written, so the caller's strings keep what they held.
        default: return false;
    }
    // Stays empty when there is no finds table or no record for the wish; the rest of the text is
    // still built.
    std::string findName;
    const FindsDictionary* table = FindsManager::Instance ? FindsManager::Instance->dictionary : nullptr;
    if (const sFind* record = table ? table->GetSFind(static_cast<FindKinds>(w.wish)) : nullptr)
        findName = LSM::S(record->lName);
    header = LSM::S(h);
    // The order is fixed: weather opening, find name, middle piece, day count, ending. No spaces
    // are added here, so the localised pieces have to bring their own.
    text = LSM::S(first) + findName + LSM::S(LocalStrings::MESSAGE_WeatherCounter_d2) + std::to_string(w.days) +
           LSM::S(LocalStrings::MESSAGE_WeatherCounter_d3);
    return true;
}

void EnemyViewWish::OnClick() {
    std::string header, text;
    if (Texts(header, text)) HudLink::OpenModalDialog(header, text, nullptr, true);
}

void EnemyViewWish::OnTap(const eng::PointerEvent&) {
    if (EnemyTaps::IsTapAccepted()) OnClick();
}

void EnemyViewTouchController::ProcessTouch() {
    const EnemiesWalkersManager* roster = Roster();
    if (!enemy || !roster || IsUnderFog(enemy->walker.GetSector())) return;
    const EnemyKinds kind = enemy->properties.kind;
    // The builder must confirm the kind first, because GetSEnemy returns a reference and so has no
    // null to give for a missing row.
    if (!roster->enemyBuilder || !roster->enemyBuilder->HasEnemy(kind)) return;
    const sEnemy& row = roster->GetSEnemy(kind);
    HudLink::OpenModalDialog(row.Name(), row.Description(), nullptr, false);
}

void EnemyViewTouchController::OnTap(const eng::PointerEvent&) {
    if (EnemyTaps::IsTapAccepted()) ProcessTouch();
}

void DenViewTouchController::ProcessOnPress() {
    const EnemiesWalkersManager* roster = Roster();
    if (!den || !roster || IsUnderFog(den->walker.GetSector())) return;
    // A den is looked up by its enemyKind, but in the den rows, so HasDen is the matching check
    // for GetSDen.
    const EnemyKinds kind = den->properties.enemyKind;
    if (!roster->enemyBuilder || !roster->enemyBuilder->HasDen(kind)) return;
    const sDen& row = roster->GetSDen(kind);
    HudLink::OpenModalDialog(row.Name(), row.Description(), nullptr, false);
}

void DenViewTouchController::OnTap(const eng::PointerEvent&) {
    if (EnemyTaps::IsTapAccepted()) ProcessOnPress();
}
