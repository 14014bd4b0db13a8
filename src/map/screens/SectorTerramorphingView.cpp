/*
 * Carries a sector's surface change on the map from the choice to the new ground. ShowSelectDialog
 * opens a picker whose tap goes through OnSelectSurface to the chooser; if that starts the change,
 * a countdown scale appears and UpdateView keeps its marks in step with the steps left.
 * ChangeSector ends it: the countdown goes, an explosion plays, and a SectorChangeEnd runs the
 * caller's change when the sector's fade-out ends or can no longer end. Picker and countdown are
 * made on demand and destroyed after fading out.
 */
#include "map/screens/SectorTerramorphingView.h"

#include "engine/collider.h"
#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "frame/base/IHud.h"
#include "frame/ui/Boom.h"
#include "frame/ui/SmoothlyShowControl.h"
#include "localisation/LSM.h"
#include "map/Sector.h"
#include "map/screens/MapTemplates.h"
#include "map/SectorAssets.h"
#include "map/screens/SectorPicker.h"
#include "map/screens/SectorView.h"
#include "map/screens/SectorViewFind.h"
#include "units/actions/ActionTransform.h"
#include "units/actions/ActionWorld.h"

namespace {
// MakeSelectTemplate pairs each entry with the place of the same index, so a surface added here
// needs a place there too.
constexpr SurfaceTypes kLivingLand[] = {SurfaceTypes::Field, SurfaceTypes::Forest, SurfaceTypes::Mountains,
                                        SurfaceTypes::River, SurfaceTypes::Desert};


bool IsSnow(SurfaceTypes s) { return s == SurfaceTypes::Snow || s == SurfaceTypes::SnowAfterCataclysm; }
}  // namespace

int TerraformScale::LitMarks(int marks, int stepsLeft) {
    if (marks <= 0) return 0;
    // Five marks with two steps left light three. Seven steps left would give -2, which is raised
    // to 0, and -1 would give 6, which is cut to 5.
    int lit = marks - stepsLeft;
    return lit < 0 ? 0 : lit > marks ? marks : lit;
}

void TerraformScale::UpdateState() {
    // Without a sector the steps count as 0, which lights the full scale.
    int s = sector ? sector->changeSurfaceProcessor.stepsTillChange : 0;
    int lit = LitMarks(static_cast<int>(scales.size()), s);
    for (size_t i = 0; i < scales.size(); ++i) {
        eng::GameObject* on = scales[i]->Find("On");
        if (on) on->SetActive(static_cast<int>(i) < lit);
    }
}

void TerraformScale::OnBatteryClick() {
    HudLink::OpenModalDialog(LSM::S(LocalStrings::MESSAGE_TerramorphPrincessOnClick_h),
                             LSM::S(LocalStrings::MESSAGE_TerramorphPrincessOnClick_d), nullptr, true);
}

void SectorTerramorphingViewChangingPrefab::Initialize(Sector* s) {
    sector = s;
    for (TerraformScale* scale : {scaleSummer, scaleWinter})
        if (scale) scale->sector = s;
    if (smoothlyShowControl) smoothlyShowControl->Initialize();
}

void SectorTerramorphingViewChangingPrefab::Show() {
    // The scale is chosen from the ground as it is when the countdown is shown. UpdateView later
    // touches just curScale, so a change of ground does not switch scales until the next Show.
    bool summer = sector && IsSnow(sector->surface.surfaceType);
    curScale = summer ? scaleSummer : scaleWinter;
    if (scaleSummer) scaleSummer->gameObject()->SetActive(summer);
    if (scaleWinter) scaleWinter->gameObject()->SetActive(!summer);
    gameObject()->SetActive(true);
    if (smoothlyShowControl) smoothlyShowControl->Show();
}

void SectorTerramorphingViewChangingPrefab::UpdateView() {
    if (curScale) curScale->UpdateState();
}

void SectorTerramorphingViewChangingPrefab::Hide(std::function<void()> after) {
    // HideChangingView destroys the countdown from `after`, so it has to run even when there is
    // nothing to fade.
    if (!smoothlyShowControl || !gameObject()->activeInHierarchy()) {
        if (after) after();
        return;
    }
    smoothlyShowControl->Hide(std::move(after));
}

namespace {
TerraformScale* MakeScale(eng::GameObject* parent, const char* name, int marks, const char* lit) {
    eng::GameObject* o = parent->CreateChild(name);
    auto* scale = o->AddComponent<TerraformScale>();
    const float w = 0.26f, pitch = 0.3f;
    o->AddComponent<eng::SpriteRenderer>(std::string("Map/Terraform/Scale") + std::to_string(marks));
    // The tap area covers the whole row with a small margin: three marks give 0.3 * 3 + 0.12 =
    // 1.02, five give 1.62.
    o->AddComponent<eng::BoxCollider2D>(eng::Vec2{pitch * marks + 0.12f, 0.4f});
    for (int i = 0; i < marks; ++i) {
        eng::GameObject* mark = o->CreateChild("Mark" + std::to_string(i));
        // Centres the row on the parent: three marks stand at -0.3, 0 and 0.3, and five run from
        // -0.6 to 0.6.
        mark->SetLocalPosition({(i - (marks - 1) / 2.0f) * pitch, 0, -0.01f});
        // UpdateState finds this child by its name and switches it, so the two names must stay the
        // same.
        eng::GameObject* on = mark->CreateChild("On");
        on->SetLocalPosition({0, 0, -0.01f});
        on->AddComponent<eng::SpriteRenderer>(lit, eng::Vec2{w, w});
        scale->scales.push_back(mark);
    }
    return scale;
}
}  // namespace

eng::GameObject* SectorTerramorphingViewChangingPrefab::MakeTemplate(eng::Scene& scene, eng::GameObject* parent) {
    eng::GameObject* o = scene.CreateObject("TerraformCountdown", parent);
    auto* view = o->AddComponent<SectorTerramorphingViewChangingPrefab>();
    // Restoring snow to summer fills a green scale; anything turning to snow a frosty one.
    view->scaleSummer = MakeScale(o, "ScaleSummer", 3, "Map/Terraform/MarkSummer");
    view->scaleWinter = MakeScale(o, "ScaleWinter", 5, "Map/Terraform/MarkWinter");
    view->curScale = view->scaleSummer;
    view->smoothlyShowControl = o->AddComponent<SmoothlyShowControl>();
    return o;
}

void SectorTerramorphingView::ShowSelectDialog(std::function<void()> after) {
    // Replaces the callback of an earlier call, even when the picker is still there and is used
    // again.
    AfterSelect = std::move(after);
    if (!selectPrefab) {
        eng::GameObject* made = MakeOverlay(pathSelectPrefab, gameObject());
        if (!made) return;
        selectPrefab = made->GetComponent<SectorPicker>();
        if (!selectPrefab) return;
        selectPrefab->Initialize();
        // The taps are wired once, when the picker is made. The names carry the surface's number
        // and must match those MakeSelectTemplate gives.
        for (SurfaceTypes s : kLivingLand)
            if (eng::GameObject* c = made->Find("Surface" + std::to_string(static_cast<int>(s))))
                if (auto* choice = c->GetComponent<PickerChoice>()) choice->OnClick = [this, s] { OnSelectSurface(s); };
        if (eng::GameObject* c = made->Find("Cancel"))
            if (auto* choice = c->GetComponent<PickerChoice>()) choice->OnClick = [this] { CancelSelect(); };
    }
    gameObject()->SetActive(true);
    selectPrefab->Show();
}

void SectorTerramorphingView::OnSelectSurface(SurfaceTypes surface) {
    if (!selectPrefab || !sector) return;
    // The lambda may capture by reference because Take runs it at once or not at all.
    selectPrefab->Take([&] {
        ActionTransform* change = chooser.get();
        bool started = change && change->ChooseSurface(surface);
        if (started && AfterSelect) AfterSelect();
        // The picker closes even when the change did not start, since Take has already used up its
        // one choice. AfterSelect and the countdown are for a started change alone.
        selectPrefab->FadeOut([this] { CloseSelect(); });
        if (started) ShowChangingView();
    });
}

void SectorTerramorphingView::CancelSelect() {
    if (!selectPrefab) return;
    selectPrefab->Cancel([this] { CloseSelect(); });
}

void SectorTerramorphingView::CloseSelect() {
    if (selectPrefab) eng::Destroy(selectPrefab->gameObject());
    // Emptied so that the next ShowSelectDialog makes a new picker, with its taps wired afresh.
    selectPrefab = nullptr;
}

void SectorTerramorphingView::UpdateView() {
    if (!sector) return;
    if (sector->changeSurfaceProcessor.isChanging) {
        if (!changingPrefab) ShowChangingView();
        if (changingPrefab) changingPrefab->UpdateView();
    } else if (changingPrefab) {
        // The change is over or was dropped, so a countdown still standing is taken away.
        HideChangingView();
    }
}

void SectorTerramorphingView::ShowChangingView() {
    if (!changingPrefab) {
        eng::GameObject* made = MakeOverlay(pathChangingPrefab, gameObject());
        if (!made) return;
        changingPrefab = made->GetComponent<SectorTerramorphingViewChangingPrefab>();
        if (!changingPrefab) return;
        changingPrefab->Initialize(sector);
    }
    changingPrefab->Show();
    changingPrefab->UpdateView();
    if (auto* view = dynamic_cast<SectorView*>(sector->view.get()); view && view->find) view->find->UpdateView();
    // The end of an earlier countdown may have switched this object off.
    gameObject()->SetActive(true);
}

void SectorTerramorphingView::HideChangingView() {
    if (!changingPrefab) return;
    // The field is emptied before the fade begins, so a new countdown can be made while the old
    // one fades, and the callback destroys the old one through its own handle.
    eng::Handle<SectorTerramorphingViewChangingPrefab> going = changingPrefab;
    changingPrefab = nullptr;
    going->Hide([this, going] {
        if (going) eng::Destroy(going->gameObject());
        // The picker hangs on this same object, so the object stays on while a picker is held.
        if (!selectPrefab) gameObject()->SetActive(false);
    });
}

bool SectorTerramorphingView::ChangeSector(std::function<void()> After) {
    auto* view = sector ? dynamic_cast<SectorView*>(sector->view.get()) : nullptr;
    // These tests come before any effect, so a false return leaves the countdown and the map as
    // they were and `After` not run.
    if (!view || view->isDestr || !view->gameObject()->activeInHierarchy()) return false;
    HideChangingView();
    ActionWorld::CenterMap(*sector);
    // The flash matches the ground going away: a summer one where snow melts.
    Boom::PlayAt(IsSnow(sector->surface.surfaceType) ? kBoomSummerTemplate : kBoomTemplate, view->gameObject());
    SectorChangeEnd::Start(*view, std::move(After));
    return true;
}

SectorChangeEnd* SectorChangeEnd::Start(SectorView& view, std::function<void()> change) {
    // Made without a parent, so it does not go away with the sector's view.
    eng::GameObject* o = view.gameObject()->scene().CreateObject("SectorChangeEnd");
    auto* end = o->AddComponent<SectorChangeEnd>();
    end->AfterChangeSector = std::move(change);
    end->view = &view;
    end->fade = view.WholeFade();
    // With no fade to wait for, the change runs inside this call, before Start returns.
    if (!end->fade) {
        end->SetNewSurface(false);
        return end;
    }
    // Watch may end the change and destroy this object before the fade calls back, so the callback
    // holds a handle and tests it.
    eng::Handle<SectorChangeEnd> self(end);
    end->fade->Hide([self] {
        if (self) self->SetNewSurface(true);
    });
    end->StartRoutine("Watch", end->Watch());
    return end;
}

eng::Routine SectorChangeEnd::Watch() {
    float waited = 0;
    while (!done_) {
        co_await eng::NextFrame();
        waited += eng::Engine::Current().deltaTime();
        bool viewable = view && !view->isDestr && view->gameObject()->activeInHierarchy();
        // The fade counts as running while it exists, isClose is set and the time is under the
        // limit. With longestFade at 3 and frames of 0.5 seconds, the sixth frame reaches 3.0 and
        // ends the wait.
        bool fading = fade && fade->isClose && waited < longestFade;
        // Sets done_, which also ends the loop.
        if (!viewable || !fading) SetNewSurface(false);
    }
}

void SectorChangeEnd::SetNewSurface(bool faded) {
    if (done_) return;
    // Set before the change runs, so a second call, from the fade, from Watch or from within the
    // change itself, returns at the top.
    done_ = true;
    if (view && view->find) view->find->ShowSlow();
    // Held in a local while it runs, with the member emptied, so the change cannot be started from
    // the member again.
    std::function<void()> change = std::move(AfterChangeSector);
    AfterChangeSector = nullptr;
    if (change) change();
    // The change may have gone on to anything, a rebuilt map included. A fade that did not end
    // by itself is not trusted with the way back: the sector shows at once.
    if (fade) {
        if (faded && view && !view->isDestr && view->gameObject()->activeInHierarchy())
            fade->Show();
        else
            fade->Reset();
    }
    eng::Destroy(gameObject());
}

eng::GameObject* SectorTerramorphingView::MakeSelectTemplate(eng::Scene& scene, eng::GameObject* parent) {
    eng::GameObject* o = scene.CreateObject("SelectSurface", parent);
    o->AddComponent<eng::SpriteRenderer>("Map/Picker5");
    const float r = 0.5f;
    // Three places above and two below, in the order of kLivingLand: Field comes first at the
    // upper left, Desert last at the lower right.
    const eng::Vec3 at[] = {{-r, 0.3f, -0.01f}, {0, 0.42f, -0.01f}, {r, 0.3f, -0.01f}, {-0.27f, -0.2f, -0.01f}, {0.27f, -0.2f, -0.01f}};
    int i = 0;
    for (SurfaceTypes s : kLivingLand) {
        PickerChoice::Make(o, "Surface" + std::to_string(static_cast<int>(s)), at[i++],
                           SectorAssets::Shared().GetImage(s, 0), {0.4f, 0.46f});
    }
    PickerChoice::Make(o, "Cancel", {0, -0.62f, -0.01f}, "Map/Cancel", {0.3f, 0.3f});
    // SectorPicker::Initialize looks for the fade control on its own object, so both components
    // belong here.
    o->AddComponent<SmoothlyShowControl>();
    o->AddComponent<SectorPicker>();
    return o;
}
