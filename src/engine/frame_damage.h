#pragma once
// What of a frame must be drawn again: its operations against those of the frame last drawn, and
// the one rectangle that holds every pixel where they differ. A still screen with one small
// animation costs the pixels of that animation, not those of the screen.
#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/draw_pass.h"

namespace eng {

class FrameDamage {
public:
    struct Area {
        bool any = false;    // something differs
        bool whole = false;  // draw the whole screen (then `rect` is the screen)
        SDL_Rect rect{};
    };
    // Where `now` differs from the operations last kept; the whole screen when there are none,
    // after Invalidate, when the screen changed size, or when most of it changed anyway. A change
    // too small to move any pixel by half is not drawn: its operation in `now` is put back as it
    // was last drawn, so the screen stays true to the kept frame.
    Area Compare(std::vector<DrawOp>& now, SDL_Rect screen);
    // The frame just drawn on `screen` becomes the one the next frame is told apart from (`now`
    // is emptied).
    void Keep(std::vector<DrawOp>& now, SDL_Rect screen);
    // The next frame is drawn whole: what the screen shows is not known (a window laid open, a
    // texture gone, the background changed).
    void Invalidate() { valid_ = false; }

    // The operations of the frame being drawn, kept here so their room is reused.
    std::vector<DrawOp> now;

private:
    // Whether `now` must be drawn again over `last`; puts `last` in its place when not.
    bool Differs(DrawOp& now, const DrawOp& last);
    void Add(const SDL_Rect& r);

    std::vector<DrawOp> last_;
    std::unordered_map<const void*, size_t> index_;  // the last frame's operations by owner
    SDL_Rect screen_{};
    SDL_Rect damage_{};
    bool valid_ = false;
};

}  // namespace eng
