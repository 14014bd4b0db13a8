/*
 * Reveals and hides the web or poison picture and tells the walk place when a change is over.
 * SectorViewWeb compares what the sector needs with isWeb and, on a difference, makes its WebView
 * grow or shrink. WebView moves mask and shadow separately each frame; the mask's arrival runs the
 * callback, which reaches the walk place through SectorViewWeb::AfterAnimation. A shrunken view is
 * destroyed only when both parts have ended.
 */
#include "map/screens/SectorViewWeb.h"

#include "engine/scene.h"
#include "map/IWalkPlace.h"
#include "map/screens/MapTemplates.h"
#include "map/Sector.h"

// The size is not reset, so a show during a shrink grows on from the size reached. From 0.1 to 250
// at 200 a second takes about 1.25 s, as does the shadow from 0 to 1 at 0.8.
void WebView::Grow(const std::string& picture, std::function<void()> after) {
    AfterAnimation = std::move(after);
    if (image) image->SetPicture(picture);
    dir = 1;
    webSizeTarget = webSizeMax;
    shadowTarget = 1;
    isWebMove = isShadowMove = true;
    gameObject()->SetActive(true);
    ApplyMask();
}

void WebView::Hide() {
    dir = -1;
    webSizeTarget = webSizeMin;
    shadowTarget = 0;
    isWebMove = isShadowMove = true;
}

void WebView::ApplyMask() {
    // The picture is drawn at the mask's side, so it opens from the centre.
    float k = webSize / webSizeMax;
    if (webMask) webMask->SetLocalScale({k, k, 1});
}

void WebView::MaskArrived() {
    isWebMove = false;
    // Called without being moved out, because a later Hide relies on the same callback. isWebMove
    // is already false, so a FinishNow from inside it cannot come back here.
    if (AfterAnimation) AfterAnimation();
    SwitchOffIfDone();
}

void WebView::SwitchOffIfDone() {
    if (dir > 0 || isWebMove || isShadowMove) return;
    gameObject()->SetActive(false);
    eng::Destroy(gameObject());
}

void WebView::FinishNow() {
    // The shadow ends before the mask, so that the check in MaskArrived finds both parts done.
    if (isShadowMove && shadow) shadow->SetAlpha(shadowTarget);
    isShadowMove = false;
    if (isWebMove) {
        webSize = webSizeTarget;
        ApplyMask();
        MaskArrived();
    }
}

void WebView::Update(float dt) {
    if (isShadowMove && shadow) {
        float a = shadow->color().a + shadowSpeed * dir * dt;
        if (a <= 0 || a >= 1) {
            shadow->SetAlpha(shadowTarget);
            isShadowMove = false;
            SwitchOffIfDone();
            // The shadow may be the last part of a shrink to end; the view is then already
            // switched off.
            if (!gameObject()->activeSelf()) return;
        } else {
            shadow->SetAlpha(a);
        }
    }
    if (isWebMove) {
        webSize += webSpeed * dir * dt;
        bool arrived = dir > 0 ? webSize > webSizeTarget : webSize <= webSizeTarget;
        if (arrived) webSize = webSizeTarget;
        ApplyMask();
        if (arrived) MaskArrived();
    }
}

eng::GameObject* WebView::MakeTemplate(eng::Scene& scene, eng::GameObject* parent) {
    eng::GameObject* o = scene.CreateObject("WebView", parent);
    auto* view = o->AddComponent<WebView>();
    eng::GameObject* shadowObject = o->CreateChild("Shadow");
    view->shadow = shadowObject->AddComponent<eng::SpriteRenderer>("Map/WebShadow");
    view->shadow->SetAlpha(0);
    view->webMask = o->CreateChild("Mask");
    view->webMask->SetLocalPosition({0, 0, -0.01f});
    view->image = view->webMask->AddComponent<eng::SpriteRenderer>("Map/Web");
    view->ApplyMask();
    return o;
}

void SectorViewWeb::Setup(Sector* s) {
    sector = s;
    gameObject()->SetActive(false);
}

bool SectorViewWeb::IsWebNeedForSector() const {
    if (!sector) return false;
    const IWalkPlace& w = *sector->walkPlace;
    return (w.isWeb || w.isPoison) && !w.IsFog();
}

void SectorViewWeb::UpdateView() {
    bool need = IsWebNeedForSector();
    if (need != isWeb) SwitchWeb(need);
}

void SectorViewWeb::SwitchWeb(bool on) {
    isWeb = on;
    if (on)
        Show();
    else
        Hide();
}

void SectorViewWeb::Show() {
    // A view still shrinking is reused and turned round.
    if (!web) {
        eng::GameObject* made = MakeOverlay(kWebViewTemplate, gameObject());
        if (!made) return;
        web = made->GetComponent<WebView>();
    }
    gameObject()->SetActive(true);
    if (!web) return;
    auto after = [this] { AfterAnimation(); };
    // Poison takes precedence when both flags are set.
    if (sector->walkPlace->isPoison)
        web->ShowPoison(after);
    else
        web->ShowWeb(after);
}

void SectorViewWeb::Hide() {
    if (web) web->Hide();
}

void SectorViewWeb::AfterAnimation() {
    // A view outliving its sector (a load rebuilt the map) has nobody to tell.
    if (!sector) return;
    const IWalkPlace& w = *sector->walkPlace;
    // Fog is not counted here, unlike in IsWebNeedForSector: a web hidden by fog keeps this object
    // on, and its shadow fades out in its own frames.
    const bool need = w.isWeb || w.isPoison;
    // A finished shrink: the shadow, nearly gone with the mask, ends with it and the web view goes.
    if (!need && web && web->dir < 0) web->FinishNow();
    // Must follow FinishNow, since under an inactive object the web view would get no more frames
    // to end its shadow.
    gameObject()->SetActive(need);
    sector->walkPlace->DoActionAfterAnimation();
}
