/*
 * Flips the sound manager's switch and redraws from it, keeping no copy; without a manager the
 * picture is `spriteOn`.
 */
#include "frame/ui/ButtonSoundController.h"

#include "frame/services/SoundManager.h"

void ButtonSoundController::RevertSound() {
    auto* sound = SoundManager::Instance;
    if (!sound) return;
    sound->SwitchSound(!sound->isSound);
    UpdateView();
}

void ButtonSoundController::UpdateView() {
    auto* sound = SoundManager::Instance;
    if (buttonImage) buttonImage->SetPicture(sound && !sound->isSound ? spriteOff : spriteOn);
}
