#pragma once
// The web or poison over a sector: the picture is revealed by a growing square over a darkening
// shadow and hidden the same way backwards; the web view is destroyed after a full shrink.
#include <functional>
#include <string>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/sprite.h"

class Sector;

class WebView : public eng::Component {
public:
    eng::Handle<eng::SpriteRenderer> shadow;
    // The revealed picture: its object's scale stands for the square mask's side.
    eng::Handle<eng::SpriteRenderer> image;
    eng::GameObject* webMask = nullptr;
    std::string sWeb = "Map/Web", sPoison = "Map/Poison";
    static constexpr float webSizeMin = 0.1f;
    static constexpr float webSizeMax = 250;
    static constexpr float shadowSpeed = 0.8f;
    static constexpr float webSpeed = 200;
    int dir = 1;
    float webSize = webSizeMin;
    float webSizeTarget = webSizeMin;
    float shadowTarget = 0;
    bool isWebMove = false;
    bool isShadowMove = false;
    std::function<void()> AfterAnimation;

    void ShowWeb(std::function<void()> after) { Grow(sWeb, std::move(after)); }
    void ShowPoison(std::function<void()> after) { Grow(sPoison, std::move(after)); }
    // Shrinks; the callback kept from the last show runs again at the end.
    void Hide();
    bool IsMoving() const { return isWebMove || isShadowMove; }
    // Ends the running change at once: as the frames would, the callback runs and a finished
    // shrink switches the view off.
    void FinishNow();
    void Update(float dt) override;

    static eng::GameObject* MakeTemplate(eng::Scene& scene, eng::GameObject* parent);

private:
    void Grow(const std::string& picture, std::function<void()> after);
    void ApplyMask();
    void MaskArrived();
    void SwitchOffIfDone();
};

class SectorViewWeb : public eng::Component {
public:
    eng::Handle<WebView> web;
    eng::Handle<Sector> sector;
    bool isWeb = false;

    void Setup(Sector* s);
    void UpdateView();
    bool IsWebNeedForSector() const;
    void SwitchWeb(bool on);
    void Show();
    void Hide();
    void AfterAnimation();
    bool IsAnimating() const { return web && web->IsMoving(); }
};
