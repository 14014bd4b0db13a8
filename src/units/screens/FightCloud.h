#pragma once
// The one cloud of dust, arrows or magic over a fight on the map. Half a second after it shows
// the camera shakes; a new fight within that time replaces the shake, so only the latest shakes.
// Each look is an animator whose show state, when left, hides the whole cloud.
#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "units/kinds/FightCloudTypes.h"

class FightCloud;

class FightCloudAnimation : public eng::Component {
public:
    static constexpr const char* kState = "Show";
    FightCloud* controller = nullptr;
    std::vector<eng::SpriteRenderer*> images;

    void Initialize(FightCloud* c);
    virtual void Show();
    void Hide() { gameObject()->SetActive(false); }
    void SwitchOffController();
};

// Sits on the show states of the cloud's animators: leaving one hides the cloud.
class FightCloudBeh {
public:
    static void OnStateExit(eng::GameObject& animatorObject);
};

class FightCloud : public eng::Component {
public:
    FightCloudAnimation* bow = nullptr;
    FightCloudAnimation* sword = nullptr;
    FightCloudAnimation* wand = nullptr;

    void Initialize();
    // At a point of its parent's space (x and y; it keeps its own depth); any type but the bow
    // and the wand shows the swords.
    void Show(eng::Vec3 position, FightCloudTypes type);
    void Hide();
    void SwitchOff() { Hide(); }

private:
    eng::Routine ShakeCor();
};
