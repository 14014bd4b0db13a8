/*
 * Steps through a list of pictures in a coroutine, counting cycles down, and hands over to a
 * callback at the end. Show replaces whatever was playing, and a natural end, an empty list and
 * being disabled all go through Finish.
 */
#include "units/screens/WalkerImageAnimation.h"

namespace {
constexpr const char* kRoutine = "Frames";
}

void WalkerImageAnimation::Show(int cycles_, float timeBetweenFrames_, std::vector<std::string> images_,
                                std::function<void()> AfterAnimation_) {
    // Ends an earlier play first; its callback is then overwritten without having run.
    Stop();
    AfterAnimation = std::move(AfterAnimation_);
    cyclesMax = cycles = cycles_;
    images = std::move(images_);
    curSprNum = 0;
    timeBetweenFrames = timeBetweenFrames_;
    // Nothing to play (or nowhere to play it): the play is over at once.
    if (images.empty() || !gameObject()->activeInHierarchy()) {
        Finish();
        return;
    }
    isMove = true;
    StartRoutine(kRoutine, Frames());
}

eng::Routine WalkerImageAnimation::Frames() {
    while (isMove) {
        ++curSprNum;
        if (curSprNum >= static_cast<int>(images.size())) {
            // With three pictures, one cycle shows 1, 2 and ends on 2; two cycles show 1, 2, 0, 1,
            // 2 and end on 0.
            curSprNum = cyclesMax > 1 ? 0 : static_cast<int>(images.size()) - 1;
            --cycles;
            if (cycles <= 0) {
                isMove = false;
                if (image) image->SetPicture(images[static_cast<size_t>(curSprNum)]);
                Finish();
                co_return;
            }
        }
        if (image) image->SetPicture(images[static_cast<size_t>(curSprNum)]);
        co_await eng::Wait(timeBetweenFrames);
    }
}

void WalkerImageAnimation::Finish() {
    // Emptied before the call, so a callback that starts a new Show keeps the callback it sets.
    auto after = std::move(AfterAnimation);
    AfterAnimation = nullptr;
    if (after) after();
}

void WalkerImageAnimation::Stop() {
    isMove = false;
    StopRoutine(kRoutine);
}

void WalkerImageAnimation::OnDisable() {
    if (!isMove) return;
    Stop();
    Finish();
}
