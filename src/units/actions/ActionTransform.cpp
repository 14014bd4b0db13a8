/*
 * A press on the button only opens a choice; the change itself comes in a second call. Do asks the
 * level whether another sector may be changed and then stores the Vorlin's walker and the sector,
 * and ChooseSurface tests both again, starts the surface change and takes the steps. The two
 * handles are the only state kept between the calls.
 */
#include "units/actions/ActionTransform.h"

#include "engine/log.h"
#include "units/actions/ActionTargets.h"
#include "units/actions/ActionWorld.h"

namespace {
bool IsSnow(SurfaceTypes s) { return s == SurfaceTypes::Snow || s == SurfaceTypes::SnowAfterCataclysm; }

bool IsLivingLand(SurfaceTypes s) {
    return s == SurfaceTypes::Field || s == SurfaceTypes::Forest || s == SurfaceTypes::Mountains ||
           s == SurfaceTypes::River || s == SurfaceTypes::Desert;
}
}  // namespace

bool ActionTransform::IsAvailable(ITroll& t) {
    Sector* s = GetSector();
    return s && IsSnow(s->surface.surfaceType) && !s->resource.IsMapEvent() && !s->changeSurfaceProcessor.isChanging &&
           !IsBound(t) && t.inventory.HasFind(FindKinds::Scroll);
}

void ActionTransform::Do() {
    if (!ActionWorld::IsAvChangingSector()) {
        ActionWorld::Message(LocalStrings::MESSAGE_TerramorphPrincessLimit_h,
                             LocalStrings::MESSAGE_TerramorphPrincessLimit_d, false);
        ActionWorld::ShowActionsForCurrentTroll();
        return;
    }
    choiceWalker_ = troll->walker.get();
    choiceSector_ = GetSector();
    ActionWorld::Play(Sounds::BookNextPage);
}

bool ActionTransform::ChooseSurface(SurfaceTypes surface) {
    TrollWalker* w = choiceWalker_.get();
    Sector* s = choiceSector_.get();
    // Both handles are emptied before the tests, so a refused surface also ends the choice and a
    // repeated call finds nothing to act on.
    choiceWalker_ = nullptr;
    choiceSector_ = nullptr;
    // The Vorlin may have walked off, or the sector may have thawed or begun changing, since the
    // press.
    if (!w || !s || w->GetSector() != s || !IsSnow(s->surface.surfaceType) || s->changeSurfaceProcessor.isChanging) {
        eng::Log::Warning("The surface choice has no Vorlin on its snowy sector any more; nothing done");
        return false;
    }
    if (!IsLivingLand(surface)) {
        eng::Log::Warning("A sector can only be turned into living land; nothing done");
        return false;
    }
    s->changeSurfaceProcessor.StartChange(surface);
    s->UpdateView();
    w->troll->parameters.DecreasePower(kCost);
    w->troll->UpdateView();
    return true;
}
