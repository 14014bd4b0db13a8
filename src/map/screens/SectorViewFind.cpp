/*
 * Redraws a find from its sector and plays its pick-up through two chained callbacks.
 * SectorViewFind::Collect keeps the caller's callback and starts the animation, whose Update ends
 * in Finish; that leads to FinishCollect, which runs the callback and then redraws. While isMove
 * is set, redraws leave the picture alone. The tap handler reads the same sector and only opens a
 * dialog.
 */
#include "map/screens/SectorViewFind.h"

#include "frame/base/IHud.h"
#include "frame/ui/SmoothlyShowControl.h"
#include "items/FindsDictionary.h"
#include "items/FindsManager.h"
#include "localisation/LSM.h"
#include "localisation/TextCase.h"
#include "map/IWalkPlace.h"
#include "map/Sector.h"

void SectorNewFindAnimation::Collect(std::function<void()> after) {
    ActionAfterCollect = std::move(after);
    isMove = true;
}

void SectorNewFindAnimation::Reset() {
    isMove = false;
    if (!_transform) return;
    _transform->SetLocalPosition({0, 0, 0});
    _transform->SetLocalScale({scaleNorm, scaleNorm, 1});
}

// The flag drops before the callback, because the redraw at the end of the chain returns early
// while isMove is set. Moving the callback to a local lets it start a new pick-up that stores its
// own.
void SectorNewFindAnimation::Finish() {
    isMove = false;
    if (auto after = std::move(ActionAfterCollect)) after();
}

void SectorNewFindAnimation::Update(float dt) {
    if (!isMove || !_transform) return;
    eng::Vec3 p = _transform->localPosition();
    p.y -= ySpeed * dt;
    _transform->SetLocalPosition(p);
    eng::Vec3 s = _transform->localScale();
    float k = s.x - scaleSpeed * dt;
    _transform->SetLocalScale({k, k, s.z});
    // Whichever limit comes first ends it: from scale 0.6 at speed 1 the scale reaches 0.1 after
    // 0.5 s, when the picture has dropped only 0.5 of the 0.82 units.
    if (p.y <= yCollect || k <= scaleCollect) Finish();
}

void SectorViewFind::Initialize() {
    if (smoothlyShowControl) smoothlyShowControl->Initialize();
    if (!collider) collider = gameObject()->GetComponentInChildren<eng::BoxCollider2D>();
}

void SectorViewFind::UpdateView() {
    UpdateVis();
    SetColliderAv();
    // Visibility and collider follow the sector even during a pick-up, but a reset here would
    // throw the picture back to its start.
    if (animation && animation->isMove) return;
    if (animation) animation->Reset();
    if (!image || !sector) return;
    FindKinds kind = sector->resource.findKind;
    image->SetPicture(kind == FindKinds::None || !FindsManager::Instance ? std::string()
                                                                         : FindsManager::Instance->GetFindSprite(kind));
    image->SetEnabled(kind != FindKinds::None);
}

void SectorViewFind::UpdateVis() {
    if (!sector) return;
    SurfaceTypes s = sector->surface.surfaceType;
    bool hidden = s == SurfaceTypes::SnowFire || s == SurfaceTypes::Village || s == SurfaceTypes::QuestAcademy ||
                  s == SurfaceTypes::QuestCave || s == SurfaceTypes::QuestHole ||
                  sector->changeSurfaceProcessor.isChanging;
    gameObject()->SetActive(!hidden);
}

void SectorViewFind::SetColliderAv() {
    if (collider && sector) collider->SetEnabled(!sector->walkPlace->IsFog());
}

void SectorViewFind::Collect(std::function<void()> after) {
    AfterCollect = std::move(after);
    if (!animation || !gameObject()->activeInHierarchy()) {
        // Nothing on screen to play the pick-up: it ends at once.
        FinishCollect();
        return;
    }
    animation->Collect([this] { FinishCollect(); });
}

// The callback goes first, so that the redraw shows whatever find it leaves in the sector.
void SectorViewFind::FinishCollect() {
    if (auto after = std::move(AfterCollect)) after();
    UpdateView();
}

void SectorViewFind::ShowSlow() {
    if (smoothlyShowControl) smoothlyShowControl->Show();
    gameObject()->SetActive(true);
}

void SectorViewFindPressProcessor::ShowFindInfo() {
    Sector* s = find ? find->sector : nullptr;
    if (!s || s->walkPlace->IsFog()) return;
    FindKinds kind = s->resource.findKind;
    if (kind == FindKinds::None) return;
    // This kind has a fixed message and needs no dictionary record.
    if (kind == FindKinds::Question) {
        HudLink::OpenModalDialog(LSM::S(LocalStrings::MESSAGE_MapEventOnSector_h),
                                 LSM::S(LocalStrings::MESSAGE_MapEventOnSector_d), nullptr, true);
        return;
    }
    const FindsDictionary* table = FindsManager::Instance ? FindsManager::Instance->dictionary : nullptr;
    const sFind* record = table ? table->GetSFind(kind) : nullptr;
    if (!record) return;
    std::string text = LSM::S(LocalStrings::MESSAGE_PressFindLearnDilog_d1);
    // For an action other than Hand the text also names its instrument, with an empty name if the
    // table has no record of it.
    if (record->action != ActionTypes::Hand) {
        const sFind* tool = table->GetSFind(table->GetInstrumentForAction(record->action));
        text += LSM::S(LocalStrings::MESSAGE_PressFindLearnDilog_d2) + LowerCase(tool ? tool->fName() : "") + "'";
    }
    HudLink::OpenModalDialog(record->fName(), text, nullptr, true);
}
