/*
 * Plays the end titles as a timed routine and holds the behaviour of the two objects it shows.
 * PlayOpenTitles starts the routine, which shows the flash, waits, opens the village screen with
 * the titles window above it, and switches the flash off at the end. The window outlives the
 * routine: it stays until Hide opens the main menu and destroys it.
 */
#include "frame/ui/InterfaceTitles.h"

#include <algorithm>

#include "engine/ui.h"
#include "frame/ui/MainMenuScreen.h"
#include "frame/base/PrefabLoader.h"
#include "frame/ui/ScreenManager.h"
#include "frame/services/SoundManager.h"
#include "village/screens/VillageScreen.h"

namespace {

// Under `place` with scale 1, kept at its local position.
void PutUnder(eng::GameObject* o, eng::GameObject* place) {
    if (!o) return;
    if (place) o->SetParent(place, false);
    o->SetLocalScale({1, 1, 1});
}

}  // namespace

void InterfaceTitles::PlayOpenTitles() {
    if (isTitles) return;
    // Set before the routine starts, so a second call right after the first is already turned
    // away.
    isTitles = true;
    StartRoutine("OpenTitles", OpenTitles());
}

eng::Routine InterfaceTitles::OpenTitles() {
    auto* sm = ScreenManager::Instance;
    eng::GameObject* place = sm && sm->interfaceBlock ? sm->interfaceBlock->GetPlaceForTitles() : nullptr;
    eng::Handle<eng::GameObject> flash(PrefabLoader::GetPrefab(kTitlesFlashTemplate));
    if (flash) {
        PutUnder(flash.get(), place);
        flash->SetLocalPosition({0, 0, -100});
        flash->SetActive(true);
    }
    // This wait and the one of 4.8 s below add up to the five seconds during which `isTitles`
    // holds.
    co_await eng::Wait(0.2);
    eng::GameObject* window = PrefabLoader::GetPrefab(kTitlesTemplate);
    PutUnder(window, place);
    if (sm && sm->villageScreen) sm->OpenScreen(sm->villageScreen);
    if (window) {
        window->SetLocalPosition({0, 0, -400});
        if (auto* view = window->GetComponent<TitlesView>()) {
            view->Initialize();
            view->Show();
        }
    }
    PlaySound(Sounds::TQOpen);
    co_await eng::Wait(4.8);
    isTitles = false;
    // The flash stays for a later look; it is only switched off.
    if (flash) flash->SetActive(false);
}

void TitlesView::Initialize() {
    if (localizator) localizator->LocalizeViews();
    if (smoothlyShowControl) smoothlyShowControl->Initialize();
}

void TitlesView::Show() {
    if (smoothlyShowControl) smoothlyShowControl->Show();
    gameObject()->SetActive(true);
}

void TitlesView::Hide() {
    auto* sm = ScreenManager::Instance;
    if (sm && sm->mainMenuScreen) sm->OpenScreen(sm->mainMenuScreen);
    // The callback keeps the window's object and not `this`, as it runs when the fade has ended.
    // Without a fade control the window goes at once.
    eng::GameObject* window = gameObject();
    if (smoothlyShowControl)
        smoothlyShowControl->Hide([window] { eng::Destroy(window); });
    else
        eng::Destroy(window);
}

void TitlesFlash::Animate(float dt) {
    time_ += dt;
    float k = std::clamp(time_ / duration, 0.f, 1.f);
    // Grows from 0.4 to 1.8 while the alpha falls from 1 to 0. Halfway, at 0.7 s of 1.4, the scale
    // is 1.1 and the alpha 0.5. After that time the clamp holds it invisible.
    float scale = 0.4f + 1.4f * k;
    gameObject()->SetLocalScale({scale, scale, 1});
    for (auto* image : gameObject()->GetComponentsInChildren<eng::Image>()) image->SetAlpha(1 - k);
}
