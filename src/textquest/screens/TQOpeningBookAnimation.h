#pragma once
// The effect that covers the change between the game and the text-quest book: five seconds of a
// swirl of pages with its sound, the screen changing part-way through.
#include <functional>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/routine.h"

class TQOpeningBookAnimation : public eng::Component {
public:
    // The effect, switched on for its length.
    eng::Handle<eng::GameObject> boomAnim;
    // What runs when a closing effect ends.
    std::function<void()> AfterFinish;

    // The text-quest screen opens 1.3 s in.
    void OpenBook();
    // The village screen opens and the quest page goes 1.2 s in; `after` runs at 5 s.
    void CloseBook(std::function<void()> after);
    // Stops both routines, forgets the callback and hides the effect.
    void Cancel();

    static constexpr float kSoundAt = 0.2f;
    static constexpr float kLength = 5.0f;
    static constexpr float kOpenScreenAt = 1.3f;
    static constexpr float kCloseScreenAt = 1.2f;

private:
    eng::Routine Boom();
    eng::Routine OpenBookCor();
    eng::Routine CloseBookCor();
};
