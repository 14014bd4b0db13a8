/*
 * Builds and lays out a sector's action buttons and closes them with a delayed callback.
 * Initialize makes one button per action of the model, so it must come before Setup and
 * ShowActions, which reach only the buttons already made. Showing passes the Vorlin to the model
 * first, then to the buttons, and arranges those left active. Closing hides them and, after a
 * wait, resets them and calls AfterHide, unless isClosing was cleared by a new showing meanwhile.
 */
#include "map/screens/SectorActionsPrefab.h"

#include <cmath>

#include "engine/collider.h"
#include "engine/sprite.h"
#include "map/ISectorView.h"
#include "map/Sector.h"
#include "map/screens/SectorView.h"
#include "units/screens/ActionView.h"
#include "units/actions/ActionTorch.h"
#include "units/actions/ActionTransform.h"
#include "units/actions/IAction.h"
#include "units/actions/SectorActions.h"

namespace {
constexpr float kButton = 0.56f;
constexpr float kGap = 0.06f;

// A choice the action left open is made on the sector's own picker.
void OpenChoice(IAction& action) {
    Sector* s = action.GetSector();
    auto* view = s ? dynamic_cast<SectorView*>(s->view.get()) : nullptr;
    if (!view) return;
    if (auto* torch = dynamic_cast<ActionTorch*>(&action); torch && torch->IsChoiceOpen()) view->ShowSelectTorchDialog(torch);
    if (auto* change = dynamic_cast<ActionTransform*>(&action); change && change->IsChoiceOpen())
        view->ShowSelectSurfaceDialog(change);
}
}  // namespace

void SectorActionsPrefab::Initialize() {
    if (!model) return;
    model->Initialize();
    // The model is initialized on each call, but the buttons are made only once.
    if (!actions.empty()) return;
    for (IAction* a : model->actions) {
        eng::GameObject* o = gameObject()->CreateChild("Button" + std::to_string(static_cast<int>(a->actionType)));
        ActionView* v = a->actionType == ActionTypes::Torch ? o->AddComponent<ActionViewTorch>() : o->AddComponent<ActionView>();
        v->image = o->AddComponent<eng::SpriteRenderer>("Actions/None", eng::Vec2{kButton, kButton});
        o->AddComponent<eng::BoxCollider2D>(eng::Vec2{kButton, kButton});
        v->animation = o->AddComponent<ActionViewAnimation>();
        v->Initialize(a);
        v->afterDo = OpenChoice;
        o->SetActive(false);
        actions.push_back(v);
    }
}

void SectorActionsPrefab::Setup(Sector* s) {
    sector = s;
    if (model) model->Setup(s);
    for (ActionView* v : actions) v->Setup(s);
}

void SectorActionsPrefab::ShowActions(ITroll* troll) {
    // Calls off a close still waiting: WaitAndRelease sees the flag after its wait and leaves the
    // buttons and the callback alone.
    isClosing = false;
    if (model) model->ShowActions(troll);
    for (ActionView* v : actions) v->ShowActionForTroll(troll);
    Arrange();
}

void SectorActionsPrefab::ShowActions(ITroll* troll, ActionTypes actionType) {
    isClosing = false;
    if (model) model->ShowActions(troll, actionType);
    for (ActionView* v : actions)
        if (v->action && v->action->actionType == actionType)
            v->ShowActionForTroll(troll);
        else
            v->Hide();
    Arrange();
}

std::vector<ActionView*> SectorActionsPrefab::ShownButtons() const {
    std::vector<ActionView*> out;
    // Asks for the button's own switch, not the hierarchy's, so the layout also works while the
    // panel itself is hidden.
    for (ActionView* v : actions)
        if (v->gameObject()->activeSelf()) out.push_back(v);
    return out;
}

void SectorActionsPrefab::Arrange() {
    // Up to three in a row, rows stacked around the middle of the hex.
    std::vector<ActionView*> shown = ShownButtons();
    const int n = static_cast<int>(shown.size());
    // Four buttons make rows of 2 and 2, five make 3 and 2, seven make 3, 3 and 1. None gives 0,
    // which must return before the division below.
    const int perRow = n <= 3 ? n : (n + 1) / 2 > 3 ? 3 : (n + 1) / 2;
    if (perRow == 0) return;
    const int rows = (n + perRow - 1) / perRow;
    const float pitch = kButton + kGap;
    for (int i = 0; i < n; ++i) {
        int row = i / perRow, col = i % perRow;
        // The last row is centred on its own count. Five buttons at pitch 0.62 stand at x -0.62,
        // 0, 0.62 with y 0.31, then at x -0.31, 0.31 with y -0.31. The small z steps put later
        // buttons in front.
        int inRow = row == rows - 1 ? n - row * perRow : perRow;
        float x = (col - (inRow - 1) / 2.0f) * pitch;
        float y = ((rows - 1) / 2.0f - row) * pitch;
        shown[static_cast<size_t>(i)]->gameObject()->SetLocalPosition({x, y, -0.01f * static_cast<float>(i)});
    }
}

void SectorActionsPrefab::CloseActions(std::function<void()> after) {
    AfterHide = std::move(after);
    isClosing = true;
    for (ActionView* v : actions) v->Hide();
    CheckAfterHide();
}

// An active panel waits for the buttons to hide, and a repeated close restarts that wait. An
// inactive one calls back at once, without the Reset pass. With an empty callback neither happens.
void SectorActionsPrefab::CheckAfterHide() {
    if (!AfterHide) return;
    if (gameObject()->activeInHierarchy()) {
        StopRoutine("Release");
        StartRoutine("Release", WaitAndRelease());
        return;
    }
    auto after = AfterHide;
    after();
}

eng::Routine SectorActionsPrefab::WaitAndRelease() {
    co_await eng::Wait(animTimer);
    if (!AfterHide || !isClosing) co_return;
    for (ActionView* v : actions) v->Reset();
    // Calls a copy, so the running function stays intact if the callback sets a new AfterHide.
    auto after = AfterHide;
    after();
}

eng::GameObject* SectorActionsPrefab::MakeTemplate(eng::Scene& scene, eng::GameObject* parent) {
    eng::GameObject* view = scene.CreateObject("SectorActions", parent);
    auto* panel = view->AddComponent<SectorActionsPrefab>();
    // Initialize does nothing without the model, so it is attached here; the buttons come later,
    // from Initialize.
    panel->model = view->AddComponent<SectorActions>();
    return view;
}
