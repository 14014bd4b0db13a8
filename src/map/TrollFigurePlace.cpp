/*
 * Stands a sprite token for a Vorlin on its sector's walk place and reports the end of a walk.
 * WalkToStartPosition stores the callback; Arrive then runs after the pause, at once when off
 * screen, or from OnDisable, and `pending_` tells OnDisable whether an arrival is still owed. The
 * static helpers find the token through the walker's figure handle and do nothing when there is
 * none.
 */
#include "map/TrollFigurePlace.h"

#include "engine/collider.h"
#include "engine/sprite.h"
#include "map/Sector.h"
#include "map/SectorView.h"
#include "units/TrollTypes.h"
#include "units/TrollsManager.h"
#include "units/actions/ActionWorld.h"

namespace {
TrollFigureStandIn* FigureOf(ITroll& troll) {
    // Null without a walker or a figure, and also for a figure of another class.
    return troll.walker ? dynamic_cast<TrollFigureStandIn*>(troll.walker->figure.get()) : nullptr;
}

const char* TokenOf(TrollTypes t) {
    switch (t) {
        case TrollTypes::FINDER: return "Map/StandIn/FINDER";
        case TrollTypes::WARRIOR: return "Map/StandIn/WARRIOR";
        case TrollTypes::SCOUT: return "Map/StandIn/SCOUT";
        default: return "Map/StandIn/PRINCESS";
    }
}
}  // namespace

void TrollFigureStandIn::WalkToStartPosition(std::function<void()> arrived) {
    pending_ = std::move(arrived);
    if (!gameObject()->activeInHierarchy()) {
        Arrive();
        return;
    }
    // A walk begun during the pause starts the pause over, leaving one Hop to arrive.
    StopRoutine("Hop");
    StartRoutine("Hop", Hop());
}

eng::Routine TrollFigureStandIn::Hop() {
    co_await eng::Wait(0.4);
    Arrive();
}

void TrollFigureStandIn::OnDisable() {
    if (pending_) Arrive();
}

void TrollFigureStandIn::Arrive() {
    // The callback is taken out before Place, which may switch the token off: an OnDisable run
    // from there finds `pending_` empty and does not arrive twice. The explicit null is needed
    // because a moved-from std::function need not be empty.
    auto arrived = std::move(pending_);
    pending_ = nullptr;
    Place();
    if (arrived) arrived();
    if (troll) ActionWorld::ShowActionsIfSelected(*troll);
}

void TrollFigureStandIn::Place() {
    Sector* s = troll && troll->walker ? troll->walker->GetSector() : nullptr;
    auto* view = s ? dynamic_cast<SectorView*>(s->view.get()) : nullptr;
    // Without a troll there is no sector and so no view, which ends the test before `troll` is
    // read.
    if (!view || troll->parameters.IsDead()) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    TrollFigurePlace::PutAt(*troll, view->GetParentPlaceForWalker(*troll->walker));
}

eng::GameObject* TrollFigureStandIn::Make(eng::GameObject* parent, ITroll& troll) {
    // The prefix "Map/StandIn/" is 12 characters long, so the Finder's token is named
    // "FigureFINDER".
    eng::GameObject* o = parent->CreateChild(std::string("Figure") + std::string(TokenOf(troll.trollType)).substr(12));
    auto* figure = o->AddComponent<TrollFigureStandIn>();
    figure->troll = &troll;
    o->AddComponent<eng::SpriteRenderer>(TokenOf(troll.trollType), eng::Vec2{0.72f, 0.72f});
    // The walker must exist by now; the handle stored here is what FigureOf looks up.
    troll.walker->figure = eng::Handle<ITrollFigure>(figure, *figure);
    return o;
}

std::vector<ITroll*> TrollFigurePlace::Vorlins() {
    std::vector<ITroll*> out;
    if (!TrollsManager::Instance) return out;
    // Kinds the manager does not have are left out, so the list can be shorter than four.
    for (TrollTypes t : {TrollTypes::FINDER, TrollTypes::WARRIOR, TrollTypes::SCOUT, TrollTypes::PRINCESS})
        if (ITroll* troll = TrollsManager::Instance->GetTroll(t)) out.push_back(troll);
    return out;
}

void TrollFigurePlace::Hide(ITroll& troll) {
    if (auto* f = FigureOf(troll)) f->gameObject()->SetActive(false);
}

void TrollFigurePlace::Show(ITroll& troll) {
    if (auto* f = FigureOf(troll)) f->gameObject()->SetActive(true);
}

void TrollFigurePlace::PutAt(ITroll& troll, eng::GameObject* place) {
    auto* f = FigureOf(troll);
    if (!f || !place) return;
    f->gameObject()->SetParent(place, false);
    f->gameObject()->SetLocalPosition({0, 0, 0});
}
