/*
 * Shows a picker that accepts one choice per showing. Show arms it, Take uses it up, and FadeOut
 * hides it and passes on the follow-up.
 */
#include "map/SectorPicker.h"

#include "frame/ui/SmoothlyShowControl.h"

void SectorPicker::Initialize() {
    if (!smoothlyShowControl) smoothlyShowControl = gameObject()->GetComponent<SmoothlyShowControl>();
    if (smoothlyShowControl) smoothlyShowControl->Initialize();
}

void SectorPicker::Show() {
    isDone = false;
    gameObject()->SetActive(true);
    if (smoothlyShowControl) smoothlyShowControl->Show();
}

bool SectorPicker::Take(const std::function<void()>& choice) {
    if (isDone) return false;
    // Set before the callback, so a Take made from inside it is refused.
    isDone = true;
    if (choice) choice();
    return true;
}

void SectorPicker::FadeOut(std::function<void()> after) {
    if (!smoothlyShowControl || !gameObject()->activeInHierarchy()) {
        if (after) after();
        return;
    }
    smoothlyShowControl->Hide(std::move(after));
}
