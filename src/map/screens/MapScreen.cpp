#include "map/screens/MapScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/collider.h"
#include "engine/pointer.h"
#include "engine/scene.h"
#include "enemies/IDenView.h"
#include "enemies/IEnemyView.h"
#include "frame/base/ITurnFlow.h"
#include "frame/services/SoundManager.h"
#include "frame/ui/Interface.h"
#include "frame/ui/CameraBordersController.h"
#include "frame/ui/ClearArea.h"
#include "frame/ui/ScreenManager.h"
#include "frame/ui/SwipeController.h"
#include "frame/ui/SwipeControllerScene.h"
#include "map/MapManager.h"
#include "map/screens/MapTemplates.h"
#include "map/Sector.h"
#include "map/screens/SectorActionsView.h"
#include "map/screens/SectorView.h"
#include "map/screens/SectorViewWalkPlace.h"
#include "map/screens/SectorsView.h"
#include "map/screens/TrollFigurePlace.h"
#include "units/screens/FightCloud.h"
#include "units/ITroll.h"
#include "units/screens/TrollPanel.h"
#include "units/screens/TrollPanelScene.h"
#include "units/screens/TrollPanelTroll.h"
#include "units/TrollWalker.h"
#include "units/screens/TrollWalkerView.h"
#include "units/screens/TrollWalkerViewScene.h"
#include "units/TrollsManager.h"
#include "units/WalkersManager.h"
#include "units/actions/ActionWorld.h"
#include "village/screens/VillageScreen.h"

namespace {
// Around the outer ring, in map units: a sector and a half, so the edge never meets the screen's.
constexpr float kBorderMargin = 1.5f;
// Before the first map is built: about the size of the hexagon of radius 6.
constexpr eng::Vec2 kFallbackBorders{24, 21};
// The least share of the view's width and height the HUD must leave clear for it to count.
constexpr float kLeastClearShare = 0.25f;
}  // namespace

MapScreen* MapScreen::Build(eng::GameObject* canvas) {
    eng::GameObject* o = canvas->CreateChild("Map");
    o->SetActive(false);
    auto* screen = o->AddComponent<MapScreen>();
    screen->MakeWorld();
    screen->trollPanel = BuildTrollPanel(o);
    return screen;
}

void MapScreen::MakeWorld() {
    if (world) return;
    world = gameObject()->scene().CreateObject("MapWorld");
    world->SetActive(false);
    MakeFogSea(world);
    eng::GameObject* holder = world->CreateChild("Sectors");
    sectors = holder->AddComponent<SectorsView>();
    sectors->builder = holder->AddComponent<MapViewBuilder>();
    sectors->builder->sectorBuilder = holder->AddComponent<SectorViewBuilder>();
    figures = world->CreateChild("Figures");
}

void MapScreen::Initialize() {
    MakeWorld();
    // The figures stand on the views about to go: they come back to their own holder first, the
    // Vorlins' and the enemies' and dens' (which their roster keeps), found in one walk.
    if (figures) {
        std::vector<eng::GameObject*> vorlins, enemies, dens;
        eng::KindOf<TrollWalkerView> vorlin;
        eng::KindOf<IEnemyView> enemy;
        eng::KindOf<IDenView> den;
        world->Visit([&](eng::GameObject& o) {
            for (auto& c : o.components()) {
                if (vorlin(*c)) vorlins.push_back(&o);
                if (enemy(*c)) enemies.push_back(&o);
                if (den(*c)) dens.push_back(&o);
            }
            return true;
        });
        for (auto* list : {&vorlins, &enemies, &dens})
            for (eng::GameObject* o : *list) o->SetParent(figures, false);
    }
    if (fightCloud) fightCloud->gameObject()->SetParent(world, false);
    sectors->Initialize();
    MakeSwipeController();
    if (swipeController) swipeController->Initialize();
    if (!fightCloud) fightCloud = BuildFightCloud(sectors->gameObject());
    fightCloud->gameObject()->SetParent(sectors->gameObject(), false);
    fightCloud->Hide();
    MakeFigures();
    if (trollPanel) trollPanel->Initialize();
    SetActionHooks();
}

void MapScreen::MakeSwipeController() {
    if (swipeController || !camera || !world) return;
    swipeController = BuildSwipeController(world, camera.get(), kFallbackBorders, kTouchLayer);
}

void MapScreen::FitBorders() {
    if (!swipeController || !swipeController->cameraBordersController) return;
    auto* box = swipeController->cameraBordersController->borderCollider.get();
    if (!box) return;
    float x = 0, y = 0;
    for (const auto& v : sectors->sectorsList)
        if (v) {
            eng::Vec3 p = v->GetLocalPosition();
            x = std::max(x, std::abs(p.x));
            y = std::max(y, std::abs(p.y));
        }
    box->size = {2 * (x + kBorderMargin), 2 * (y + kBorderMargin)};
    swipeController->CalcBorders();
}

void MapScreen::FitClearView() {
    if (!swipeController || !swipeController->cameraBordersController) return;
    const eng::Vec2 screen = gameObject()->scene().screenSize();
    if (screen.x <= 0 || screen.y <= 0) return;
    std::vector<eng::Rect> covered;
    auto add = [&covered](eng::GameObject* o) {
        if (!o || !o->activeInHierarchy()) return;
        if (auto r = eng::UiScreenRect(*o)) covered.push_back(*r);
    };
    if (auto* sm = ScreenManager::Instance; sm && sm->interfaceBlock)
        for (eng::GameObject* part : sm->interfaceBlock->Parts()) add(part);
    if (trollPanel && trollPanel->trolls)
        for (TrollPanelTroll* card : trollPanel->trolls->trolls) add(card ? card->gameObject() : nullptr);
    const eng::Rect clear = LargestClearRect({0, 0, screen.x, screen.y}, covered);
    eng::Rect& view = swipeController->cameraBordersController->clearView;
    // A HUD that leaves next to nothing clear leaves the whole view to the map.
    if (clear.w < screen.x * kLeastClearShare || clear.h < screen.y * kLeastClearShare) {
        view = {0, 0, 1, 1};
        return;
    }
    // Screen pixels run down from the top, the view's shares up from the bottom.
    view = {clear.x / screen.x, 1 - (clear.y + clear.h) / screen.y, clear.w / screen.x, clear.h / screen.y};
}

void MapScreen::SetActionHooks() {
    // Held by this screen: a world built after it has gone falls back to the stand-ins.
    ActionHooks& h = ActionWorld::hooks;
    h.closeActions = {*this, [this] { CloseActions(); }};
    h.showActionsIfSelected = {*this, [this](ITroll& t) { ShowActionsIfSelected(t); }};
    h.showActionsForCurrentTroll = {*this, [this] { ShowActionsForCurrentTroll(); }};
    h.centerMap = {*this, [this](Sector& s) {
                       if (SectorView* v = SectorsView::ViewOf(s)) CenterMap(v->GetLocalPosition(), nullptr);
                   }};
    h.showSelection = {*this, [](Sector& s, SelectionMarks mark) {
                           if (SectorView* v = SectorsView::ViewOf(s))
                               v->ShowSelection(mark == SelectionMarks::Go ? SectorViewSelectionTypes::Go
                                                                           : SectorViewSelectionTypes::Enemy);
                       }};
}

void MapScreen::MakeFigures() {
    for (ITroll* t : TrollFigurePlace::Vorlins()) {
        if (t->walker->figure) continue;
        BuildTrollFigure(figures, *t);
    }
    if (!curTroll && TrollsManager::Instance) curTroll = TrollsManager::Instance->GetTroll(TrollTypes::FINDER);
}

void MapScreen::PlaceFigures() {
    for (ITroll* t : TrollFigurePlace::Vorlins())
        if (auto* f = TrollWalkerView::Of(*t)) f->Place();
    // The village shows only the selected Vorlin while its actions are up.
    ITroll* cur = GetCurTroll();
    if (cur && cur->walker->IsAtVillage() && cur->walker->isSelected)
        if (Sector* v = cur->walker->GetSector())
            if (SectorView* view = SectorsView::ViewOf(*v); view && view->actions && view->actions->actionsPrefab)
                view->walkPlace->ShowSelection(*cur);
}

void MapScreen::GenerateMap() {
    sectors->GenerateMap();
    FitBorders();
    PlaceFigures();
}

void MapScreen::Open(DialogScreen* from) {
    PlaySound(Sounds::OpenMap);
    dialogFrom = from;
    world->SetActive(true);
    gameObject()->SetActive(true);
    if (trollPanel) trollPanel->Show();
    // The window may have changed its shape while the map was away, and the HUD its parts.
    FitClearView();
    if (swipeController) swipeController->CalcBorders();
    if (centreOnOpen && camera && swipeController && swipeController->cameraBordersController) {
        CameraBordersController& borders = *swipeController->cameraBordersController;
        const eng::Vec3 offset = borders.ClearCentreOffset();
        const eng::Vec3 at = *centreOnOpen;
        camera->gameObject()->SetLocalPosition(borders.Clamped({at.x - offset.x, at.y - offset.y, cameraPosition.z}));
    }
    centreOnOpen.reset();
    if (TrollsManager::Instance) TrollsManager::Instance->UpdateView();
    UpdateView();
}

void MapScreen::Close() {
    // A glide cannot go on unseen: it stops, and whatever waits on it goes on.
    if (swipeController) swipeController->Reset();
    if (trollPanel) trollPanel->CloseInventory();
    // Whatever the figures were playing ends now, each with its end.
    if (MapManager::Instance && MapManager::Instance->walkersManager) MapManager::Instance->walkersManager->CloseAnimations();
    CloseActions();
    if (auto* sm = ScreenManager::Instance; sm && sm->interfaceBlock) sm->interfaceBlock->CloseAllModalDialogs();
    gameObject()->SetActive(false);
    world->SetActive(false);
}

void MapScreen::UpdateView() {
    sectors->UpdateView();
    PlaceFigures();
    UpdateTrollPanel();
}

void MapScreen::UpdateTrollPanel() {
    if (trollPanel) trollPanel->UpdateView();
}

void MapScreen::ShowFightCloud(eng::Vec3 at, FightCloudTypes type) {
    if (fightCloud) fightCloud->Show(at, type);
}

void MapScreen::ShowFightCloud(const Sector& a, const Sector& b, FightCloudTypes type) {
    SectorView* va = SectorsView::ViewOf(a);
    SectorView* vb = SectorsView::ViewOf(b);
    if (va && vb) ShowFightCloud((va->GetLocalPosition() + vb->GetLocalPosition()) * 0.5f, type);
}

ITroll* MapScreen::GetCurTroll() const {
    if (trollPanel)
        if (ITroll* t = trollPanel->GetCurTroll()) return t;
    return curTroll;
}

void MapScreen::ProcessBackButton() {
    auto* sm = ScreenManager::Instance;
    if (sm && sm->villageScreen) sm->OpenScreen(sm->villageScreen);
}

void MapScreen::ProcessTurn() {
    if (trollPanel) {
        trollPanel->ProcessTurn();
    } else {
        if (curTroll) SelectTroll(*curTroll);
        ShowActionsForCurrentTroll();
    }
    UpdateView();
}

void MapScreen::CloseActions() { sectors->CloseActions(); }

void MapScreen::ShowActionsForCurrentTroll() {
    ITroll* cur = GetCurTroll();
    if (!cur) return;
    // A load leaves every card unmarked: the Vorlin whose buttons come up gets its card marked.
    if (trollPanel && !cur->walker->isSelected) trollPanel->SelectTroll(*cur);
    sectors->ShowActions(*cur);
    PlaceFigures();
}

void MapScreen::CloseActionsIfSelected(ITroll& troll) {
    if (troll.walker->isSelected && TurnFlow::IsPlayerTurn()) CloseActions();
}

void MapScreen::ShowActionsIfSelected(ITroll& troll) {
    if (!troll.walker->isSelected || !TurnFlow::IsPlayerTurn()) return;
    if (Sector* s = troll.walker->GetSector())
        if (SectorView* v = SectorsView::ViewOf(*s)) CenterMap(v->GetLocalPosition(), nullptr);
    sectors->ShowActions(troll);
    PlaceFigures();
}

void MapScreen::SelectTroll(ITroll& troll) {
    curTroll = &troll;
    if (trollPanel) {
        trollPanel->SelectTroll(troll);
        return;
    }
    for (ITroll* t : TrollFigurePlace::Vorlins()) t->walker->isSelected = t == &troll;
}

void MapScreen::CenterMap(eng::Vec3 target, std::function<void()> AfterCenter, bool dontStop) {
    eng::Vec3 at = sectors ? sectors->gameObject()->TransformPoint(target) : target;
    if (swipeController && IsOpened()) {
        FitClearView();
        swipeController->CenterMap(at, std::move(AfterCenter), dontStop);
        return;
    }
    // Closed, the camera is another screen's: the map's own view moves there for its next
    // opening, where the point goes to the middle of what the HUD leaves clear; nobody waits.
    cameraPosition = {at.x, at.y, cameraPosition.z};
    centreOnOpen = at;
    if (AfterCenter) AfterCenter();
}

void MapScreen::CenterMap(eng::GameObject* go, std::function<void()> AfterCenter) {
    CenterMap(go ? go->localPosition() : eng::Vec3{}, std::move(AfterCenter), false);
}
