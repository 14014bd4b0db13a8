/*
 * Plays the book effect and changes the screen beneath it. Opening and closing each start two
 * routines side by side: Boom() shows the effect, sounds it and finally runs the stored callback,
 * while the other routine waits for its moment and switches screens. Cancel() has to stop both,
 * since neither knows of the other.
 */
#include "textquest/screens/TQOpeningBookAnimation.h"

#include "frame/services/SoundManager.h"
#include "frame/ui/ScreenManager.h"
#include "textquest/screens/TQScreen.h"
#include "village/screens/VillageScreen.h"

namespace {
void SetEffect(const eng::Handle<eng::GameObject>& effect, bool on) {
    if (eng::GameObject* o = effect.get()) o->SetActive(on);
}
}  // namespace

void TQOpeningBookAnimation::OpenBook() {
    StartRoutine("Boom", Boom());
    StartRoutine("OpenBookCor", OpenBookCor());
}

void TQOpeningBookAnimation::CloseBook(std::function<void()> after) {
    AfterFinish = std::move(after);
    StartRoutine("Boom", Boom());
    StartRoutine("CloseBookCor", CloseBookCor());
}

void TQOpeningBookAnimation::Cancel() {
    StopAllRoutines();
    AfterFinish = nullptr;
    SetEffect(boomAnim, false);
}

eng::Routine TQOpeningBookAnimation::Boom() {
    SetEffect(boomAnim, true);
    co_await eng::Wait(kSoundAt);
    PlaySound(Sounds::TQOpen);
    // Only the remainder is waited here: 5.0 - 0.2 = 4.8 s after the sound.
    co_await eng::Wait(kLength - kSoundAt);
    SetEffect(boomAnim, false);
    if (AfterFinish) {
        // The member is emptied before the call, so a callback that closes the book again can
        // store a new one without it being wiped.
        auto after = std::move(AfterFinish);
        AfterFinish = nullptr;
        after();
    }
}

eng::Routine TQOpeningBookAnimation::OpenBookCor() {
    co_await eng::Wait(kOpenScreenAt);
    ScreenManager* sm = ScreenManager::Instance;
    if (sm && sm->tqScreen) sm->OpenScreen(sm->tqScreen, sm->currentScreen);
}

eng::Routine TQOpeningBookAnimation::CloseBookCor() {
    co_await eng::Wait(kCloseScreenAt);
    ScreenManager* sm = ScreenManager::Instance;
    if (!sm) co_return;
    if (sm->villageScreen) sm->OpenScreen(sm->villageScreen, sm->currentScreen);
    if (sm->tqScreen) sm->tqScreen->DestroyQuestView();
}
