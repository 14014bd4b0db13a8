/*
 * Moves the logo under the place that fits the camera's aspect ratio and resets its scale and
 * position there.
 */
#include "frame/ui/MainMenuLogo.h"

#include "engine/camera.h"

eng::GameObject* MainMenuLogo::PlaceFor(float aspect) const {
    // Tested from wide to narrow: 16:9 (1.78) takes the first, 4:3 (1.33) the third, and 5:4
    // (1.25) falls through.
    if (aspect >= 1.7f) return place720.get();
    if (aspect >= 1.6f) return place800.get();
    if (aspect >= 1.3f) return place960.get();
    return place720.get();
}

void MainMenuLogo::SelectDimension() {
    eng::Camera* camera = eng::Camera::Main(gameObject()->scene());
    if (!camera || !logo) return;
    eng::GameObject* place = PlaceFor(camera->aspect());
    if (!place) return;
    logo->SetParent(place, false);
    logo->SetLocalScale({100, 100, 1});
    logo->SetLocalPosition({0, 0, 0});
}
