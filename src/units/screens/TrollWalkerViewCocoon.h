#pragma once
// The web or ice cocoon round a caught Vorlin: it grows from its feet up to its full height and
// retracts when the Vorlin is freed, then calls back. A cocoon that cannot play (figure hidden)
// retracts at once.
#include <functional>
#include <string>

#include "engine/object.h"
#include "engine/sprite.h"

class TrollWalkerViewCocoon : public eng::Component {
public:
    // The cocoon's picture object; its visible height stands for the mask's.
    eng::GameObject* mask = nullptr;
    eng::SpriteRenderer* image = nullptr;
    std::string iceImage, webImage;
    // Height units per second, and the bounds of the visible height.
    float speed = 2;
    float maxHeight = 2.2f;
    float minHeight = 0.1f;
    // The height now, and the picture's size in the world at full height.
    float height = 0.1f;
    float fullSize = 1;
    std::function<void()> ActionAfterHide;
    bool isMove = false;
    int dir = 1;

    void Initialize() { HideInMoment(); }
    void HideInMoment();
    void ShowWeb() { ShowWith(webImage); }
    void ShowIce() { ShowWith(iceImage); }
    void Hide(std::function<void()> after);
    void SwitchOff();
    bool IsShown() const { return mask && mask->activeSelf(); }
    void Update(float dt) override;
    void OnDisable() override;

private:
    void ShowWith(const std::string& picture);
    void ApplyHeight();
    void FinishHide();
};
