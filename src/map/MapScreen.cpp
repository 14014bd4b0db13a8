/*
 * Builds the map's world objects, keeps the Vorlins' figures on the sector views and shows the
 * selected Vorlin's actions. Build makes the objects inactive, Initialize fills them and connects
 * the action hooks, and Open and Close switch the screen and its world object together. Selection
 * lives both in curTroll and in the walkers' isSelected flags, which SelectTroll sets together.
 * Placing the figures follows a change of the views or the actions, because where they stand
 * depends on both.
 */
#include "map/MapScreen.h"

#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/pointer.h"
#include "engine/scene.h"
#include "frame/base/ITurnFlow.h"
#include "frame/services/SoundManager.h"
#include "frame/ui/Interface.h"
#include "frame/ui/ScreenManager.h"
#include "map/Sector.h"
#include "map/SectorActionsView.h"
#include "map/SectorView.h"
#include "map/SectorViewWalkPlace.h"
#include "map/SectorsView.h"
#include "map/TrollFigurePlace.h"
#include "units/ITroll.h"
#include "units/TrollWalker.h"
#include "units/TrollsManager.h"
#include "units/actions/ActionWorld.h"
#include "village/VillageScreen.h"

namespace {
// A tap on a Vorlin's figure selects it, as its card in the unit panel will.
class FigureTap : public eng::Component, public eng::PointerHandler {
public:
    ITroll* troll = nullptr;
    void OnTap(const eng::PointerEvent&) override {
        auto* sm = ScreenManager::Instance;
        // A tap counts only in the player's turn and, where there is an interface block, while
        // that block is active.
        if (!troll || !sm || !sm->mapScreen || !TurnFlow::IsPlayerTurn()) return;
        if (sm->interfaceBlock && !sm->interfaceBlock->IsActiveInterface()) return;
        sm->mapScreen->SelectTroll(*troll);
        sm->mapScreen->ShowActionsForCurrentTroll();
    }
};
}  // namespace

MapScreen* MapScreen::Build(eng::GameObject* canvas) {
    eng::GameObject* o = canvas->CreateChild("Map");
    o->SetActive(false);
    auto* screen = o->AddComponent<MapScreen>();
    screen->MakeWorld();
    return screen;
}

void MapScreen::MakeWorld() {
    // Build and Initialize both come through here, so a second call must keep the existing world.
    if (world) return;
    world = gameObject()->scene().CreateObject("MapWorld");
    world->SetActive(false);
    eng::GameObject* holder = world->CreateChild("Sectors");
    sectors = holder->AddComponent<SectorsView>();
    sectors->builder = holder->AddComponent<MapViewBuilder>();
    sectors->builder->sectorBuilder = holder->AddComponent<SectorViewBuilder>();
    figures = world->CreateChild("Figures");
}

void MapScreen::Initialize() {
    MakeWorld();
    // The figures stand on the views about to go: they come back to their own holder first.
    if (figures)
        for (TrollFigureStandIn* f : world->GetComponentsInChildren<TrollFigureStandIn>(true))
            f->gameObject()->SetParent(figures, false);
    sectors->Initialize();
    MakeFigures();
    SetActionHooks();
}

void MapScreen::SetActionHooks() {
    // The hooks let unit actions reach this screen without knowing it. They capture this object,
    // so they must not be called after it is gone; a repeated Initialize simply sets them again.
    ActionHooks& h = ActionWorld::hooks;
    h.closeActions = [this] { CloseActions(); };
    h.showActionsIfSelected = [this](ITroll& t) { ShowActionsIfSelected(t); };
    h.showActionsForCurrentTroll = [this] { ShowActionsForCurrentTroll(); };
    h.centerMap = [this](Sector& s) {
        if (SectorView* v = SectorsView::ViewOf(s)) CenterMap(v->GetLocalPosition(), nullptr);
    };
    h.showSelection = [](Sector& s, SelectionMarks mark) {
        if (SectorView* v = SectorsView::ViewOf(s))
            v->ShowSelection(mark == SelectionMarks::Go ? SectorViewSelectionTypes::Go : SectorViewSelectionTypes::Enemy);
    };
}

void MapScreen::MakeFigures() {
    for (ITroll* t : TrollFigurePlace::Vorlins()) {
        // A figure survives a repeated Initialize, and a second one would put two tap targets on
        // the same Vorlin.
        if (t->walker->figure) continue;
        eng::GameObject* f = TrollFigureStandIn::Make(figures, *t);
        // The collider gives the figure an area to hit; FigureTap on the same object handles the
        // tap.
        f->AddComponent<eng::BoxCollider2D>(eng::Vec2{0.72f, 0.72f});
        f->AddComponent<FigureTap>()->troll = t;
    }
    // Fills an empty choice only, so a repeated Initialize keeps the current Vorlin.
    if (!curTroll && TrollsManager::Instance) curTroll = TrollsManager::Instance->GetTroll(TrollTypes::FINDER);
}

void MapScreen::PlaceFigures() {
    for (ITroll* t : TrollFigurePlace::Vorlins())
        if (auto* f = dynamic_cast<TrollFigureStandIn*>(t->walker->figure.get())) f->Place();
    // The village shows only the selected Vorlin while its actions are up.
    if (curTroll && curTroll->walker->IsAtVillage() && curTroll->walker->isSelected)
        if (Sector* v = curTroll->walker->GetSector())
            if (SectorView* view = SectorsView::ViewOf(*v); view && view->actions && view->actions->actionsPrefab)
                view->walkPlace->ShowSelection(*curTroll);
}

void MapScreen::GenerateMap() {
    sectors->GenerateMap();
    PlaceFigures();
}

void MapScreen::Open(DialogScreen* from) {
    PlaySound(Sounds::OpenMap);
    dialogFrom = from;
    // The world is switched on before the views are refreshed, so the updates below work on active
    // objects.
    world->SetActive(true);
    gameObject()->SetActive(true);
    if (TrollsManager::Instance) TrollsManager::Instance->UpdateView();
    UpdateView();
}

void MapScreen::Close() {
    // The buttons go while the world is still active; both objects are switched off last.
    CloseActions();
    if (auto* sm = ScreenManager::Instance; sm && sm->interfaceBlock) sm->interfaceBlock->CloseAllModalDialogs();
    gameObject()->SetActive(false);
    world->SetActive(false);
}

void MapScreen::UpdateView() {
    sectors->UpdateView();
    PlaceFigures();
}

void MapScreen::ProcessBackButton() {
    auto* sm = ScreenManager::Instance;
    if (sm && sm->villageScreen) sm->OpenScreen(sm->villageScreen);
}

void MapScreen::ProcessTurn() {
    // Selecting the same Vorlin again brings the flags of the others back in line with curTroll
    // before the actions are shown.
    if (curTroll) SelectTroll(*curTroll);
    ShowActionsForCurrentTroll();
    UpdateView();
}

void MapScreen::CloseActions() { sectors->CloseActions(); }

void MapScreen::ShowActionsForCurrentTroll() {
    if (!curTroll) return;
    sectors->ShowActions(*curTroll);
    // Must follow ShowActions: the village shows its Vorlin only once the actions' prefab is
    // there.
    PlaceFigures();
}

void MapScreen::CloseActionsIfSelected(ITroll& troll) {
    if (troll.walker->isSelected && TurnFlow::IsPlayerTurn()) CloseActions();
}

void MapScreen::ShowActionsIfSelected(ITroll& troll) {
    // Does nothing for a Vorlin that is not selected or outside the player's turn, so callers need
    // not check first.
    if (!troll.walker->isSelected || !TurnFlow::IsPlayerTurn()) return;
    if (Sector* s = troll.walker->GetSector())
        if (SectorView* v = SectorsView::ViewOf(*s)) CenterMap(v->GetLocalPosition(), nullptr);
    sectors->ShowActions(troll);
    PlaceFigures();
}

void MapScreen::SelectTroll(ITroll& troll) {
    // One pass sets the chosen flag and clears the others, so no two Vorlins in the list stay
    // selected.
    for (ITroll* t : TrollFigurePlace::Vorlins()) t->walker->isSelected = t == &troll;
    curTroll = &troll;
}

void MapScreen::CenterMap(eng::Vec3 target, std::function<void()> AfterCenter, bool dontStop) {
    // A glide takes over the callback as well, so it must not also be run here.
    if (glide) {
        glide(target, std::move(AfterCenter), dontStop);
        return;
    }
    if (camera) {
        // The target is in the sectors' local space and is converted to world space first. The
        // camera keeps its own depth: a world point (2, 3, 0) with the camera at z = -10 puts it
        // at (2, 3, -10).
        eng::Vec3 world_ = sectors ? sectors->gameObject()->TransformPoint(target) : target;
        eng::Vec3 p = camera->gameObject()->localPosition();
        camera->gameObject()->SetLocalPosition({world_.x, world_.y, p.z});
    }
    // Runs even without a camera, so a caller waiting for the centring still goes on.
    if (AfterCenter) AfterCenter();
}

void MapScreen::CenterMap(eng::GameObject* go, std::function<void()> AfterCenter) {
    // A null object centres on the origin of the sectors' space.
    CenterMap(go ? go->localPosition() : eng::Vec3{}, std::move(AfterCenter), false);
}
