#pragma once
// The figure of a den: the den picture of the kind it spawns and a badge with its attack and
// health. Its end is a crash and a fade-out; a den whose figure cannot fade (off screen or
// switched off) ends at once.
#include <functional>

#include "engine/object.h"
#include "engine/sprite.h"
#include "enemies/IDenView.h"

class EnemyBadgeNumber;
class SmoothlyShowControl;

class DenWalkerViewInfo : public eng::Component {
public:
    Den* den = nullptr;
    EnemyBadgeNumber* attack = nullptr;
    EnemyBadgeNumber* health = nullptr;

    void UpdateView();
    void Show() { gameObject()->SetActive(true); }
    void Hide() { gameObject()->SetActive(false); }
};

class DenWalkerViewImage : public eng::Component {
public:
    Den* den = nullptr;
    eng::SpriteRenderer* image = nullptr;

    // The den picture of the spawned kind; the engine's placeholder for a kind without one.
    void UpdateView();
};

class DenWalkerView : public IDenView {
public:
    DenWalkerViewImage* image = nullptr;
    DenWalkerViewInfo* info = nullptr;
    SmoothlyShowControl* smoothlyShowControl = nullptr;
    Den* den = nullptr;

    void Initialize(Den& owner) override;
    void UpdateView() override;
    // Fades in.
    void Show() override;
    void Hide() { gameObject()->SetActive(false); }
    // The crash a tenth of a second later and the fade-out; `AfterKill` runs once, when the
    // fade ends, at once when the figure cannot fade, or when it is switched off meanwhile.
    void Kill(std::function<void()> AfterKill);
    void PlayEnd(std::function<void()> AfterEnd) override { Kill(std::move(AfterEnd)); }
    // Under its sector's walk place, at its centre.
    void PlaceAt(Sector* sector) override;
    void OnDisable() override { EndNow(); }
    void OnDestroy() override { EndNow(); }

private:
    void EndNow();
    std::function<void()> afterKill_;
};
