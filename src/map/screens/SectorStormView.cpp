/*
 * Draws the storm over a sector as one animated overlay driven by an integer state. The first
 * update that finds a storm makes the overlay; each update then passes the sector's lives down to
 * StormViewAnimation, which turns them into a state. When the dying state is left, AfterDeath
 * calls back up to SectorStormView, which destroys the overlay and clears its handle, so that a
 * later storm gets a new one.
 */
#include "map/screens/SectorStormView.h"

#include "engine/collider.h"
#include "engine/scene.h"
#include "frame/base/IHud.h"
#include "localisation/LSM.h"
#include "map/ISectorView.h"
#include "map/screens/MapTemplates.h"
#include "map/Sector.h"
#include "map/screens/SectorView.h"

namespace {
constexpr const char* kState = "state";
}

eng::Animator* StormViewAnimation::GetAnimator() {
    // Looked up on first use and kept. Update reads the field directly, so it does nothing until
    // UpdateState has found the animator.
    if (!animator) animator = gameObject()->GetComponent<eng::Animator>();
    return animator.get();
}

void StormViewAnimation::UpdateState() {
    if (eng::Animator* a = GetAnimator()) a->SetInteger(kState, state);
}

void StormViewAnimation::UpdateCloudsVis() {
    if (!sector) return;
    int live = sector->storm.live;
    // More lives than a storm has: the state stays as it was.
    if (live > 3) return;
    // Three lives give state 2, two give 3, one gives 4, and zero or below gives 5, the dying
    // state.
    state = live == 3 ? 2 : live == 2 ? 3 : live == 1 ? 4 : 5;
    UpdateState();
    // Off screen no frame plays the dying: the storm goes at once.
    if (state == 5 && !gameObject()->activeInHierarchy()) AfterDeath();
}

void StormViewAnimation::AfterDeath() {
    if (viewPrefab) viewPrefab->DestroyStorm();
}

void StormViewAnimation::Update(float) {
    if (animator && animator->GetInteger(kState) != state) UpdateState();
}

void StormViewPrefab::Initialize(Sector* s) {
    sector = s;
    animation->Initialize(s, this);
}

void StormViewPrefab::DestroyStorm() {
    // Going through the sector's view lets SectorStormView clear its handle as well. The object
    // destroys itself only when no such view or storm part is there.
    auto* view = sector ? dynamic_cast<SectorView*>(sector->view.get()) : nullptr;
    if (view && view->storm)
        view->storm->DestroyStorm();
    else
        eng::Destroy(gameObject());
}

void StormViewPrefab::OnClick() {
    HudLink::OpenModalDialog(LSM::S(LocalStrings::MESSAGE_Storm_h), LSM::S(LocalStrings::MESSAGE_Storm_d), nullptr, false);
}

eng::GameObject* StormViewPrefab::MakeTemplate(eng::Scene& scene, eng::GameObject* parent) {
    eng::GameObject* o = scene.CreateObject("Storm", parent);
    auto* view = o->AddComponent<StormViewPrefab>();
    o->AddComponent<eng::BoxCollider2D>(eng::Vec2{1.4f, 1.4f});
    auto* anim = o->AddComponent<StormViewAnimation>();
    // StormViewPrefab calls through `animation` without a null test, so the template has to fill
    // it.
    view->animation = anim;
    StormViewCloud* clouds[3];
    const eng::Vec3 places[3] = {{-0.32f, 0.28f, -0.01f}, {0.34f, 0.22f, -0.02f}, {0.0f, -0.22f, -0.03f}};
    for (int i = 0; i < 3; ++i) {
        eng::GameObject* c = o->CreateChild("Cloud" + std::to_string(i + 1));
        c->SetLocalPosition(places[i]);
        clouds[i] = c->AddComponent<StormViewCloud>();
        clouds[i]->image = c->AddComponent<eng::SpriteRenderer>("Map/Storm/Cloud" + std::to_string(i + 1));
    }
    anim->cloud1 = clouds[0];
    anim->cloud2 = clouds[1];
    anim->cloud3 = clouds[2];
    // One cloud goes with each life; the storm sways while it stands and fades as it dies.
    auto* animator = o->AddComponent<eng::Animator>();
    eng::Clip stopped;
    animator->AddStateForValue(kState, 0, "Stopped", stopped);
    eng::Clip appear;
    appear.ScaleKey(0, {0.2f, 0.2f, 1}).ScaleKey(0.4f, {1, 1, 1}).ColorKey(0, eng::Color::Clear()).ColorKey(0.4f, eng::Color::White());
    animator->AddStateForValue(kState, 1, "Appear", appear);
    for (int lives = 3; lives >= 1; --lives) {
        eng::Clip sway;
        // Rocks between -4 and 4 degrees and ends on the angle it began with, so the loop has no
        // jump.
        sway.Loop().EulerKey(0, {0, 0, -4}).EulerKey(1, {0, 0, 4}).EulerKey(2, {0, 0, -4});
        // Holds full size, since this state can take over while the appearing clip is still
        // growing.
        sway.ScaleKey(0, {1, 1, 1});
        // Must match the numbers UpdateCloudsVis sets: 5 - 3 = 2 for three lives, up to 5 - 1 = 4
        // for the last.
        animator->AddStateForValue(kState, 5 - lives, "Lives" + std::to_string(lives), sway);
    }
    eng::Clip death;
    death.ScaleKey(0, {1, 1, 1}).ScaleKey(0.8f, {1.4f, 1.4f, 1}).ColorKey(0, eng::Color::White()).ColorKey(0.8f, eng::Color::Clear());
    animator->AddStateForValue(kState, 5, "Death", death);
    // The end of dying: the next state (back to stopped) leaves it.
    animator->AddTransition("Death", "Stopped").AtClipEnd();
    animator->OnStateExit("Death", [anim] { anim->AfterDeath(); });
    return o;
}

void SectorStormView::UpdateView() {
    if (!sector) return;
    // An overlay that exists is still updated after the storm is over, because that update is what
    // can start its dying.
    if (!sector->storm.isStorm && !prefab) return;
    if (!prefab) {
        InitPrefab();
        // Nothing is kept from a failed attempt, so the next update tries again.
        if (!prefab) return;
        gameObject()->SetActive(true);
        prefab->PlayShow();
    }
    prefab->UpdateView();
}

void SectorStormView::InitPrefab() {
    if (prefab) return;
    eng::GameObject* made = MakeOverlay(prefabPath, gameObject());
    if (!made) return;
    prefab = made->GetComponent<StormViewPrefab>();
    if (prefab) prefab->Initialize(sector.get());
}

void SectorStormView::DestroyStorm() {
    if (prefab) eng::Destroy(prefab->gameObject());
    prefab = nullptr;
}
