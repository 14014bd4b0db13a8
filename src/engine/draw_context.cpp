// Drawing helpers both passes share: their operations, and drawing them.
#include <algorithm>
#include <cmath>

#include "engine/draw_pass.h"
#include "engine/object.h"

namespace eng {

// Rounds to nearest after clamping: 0.5 becomes 127.5, then 128.
Uint8 ColorByte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255)); }

// The loop stops at the object without a parent, so the root's own angle is not counted.
float WorldAngleY(const GameObject& o) {
    float a = 0;
    for (const GameObject* p = &o; p && p->parent(); p = p->parent()) a += p->localEulerAngles().y;
    return a;
}

namespace {

// The whole pixels a rectangle turned about its centre covers, with a pixel to spare for
// rounding and smooth scaling.
SDL_Rect BoundsOf(const SDL_FRect& dst, float angle) {
    float hw = dst.w / 2, hh = dst.h / 2;
    if (angle != 0) {
        float a = angle * kDegToRad, c = std::fabs(std::cos(a)), s = std::fabs(std::sin(a));
        // Half extents of the upright box around the turned one: 100 by 20 at 90 degrees goes from
        // 50 and 10 to about 10 and 50.
        float w = hw * c + hh * s, h = hw * s + hh * c;
        hw = w;
        hh = h;
    }
    float cx = dst.x + dst.w / 2, cy = dst.y + dst.h / 2;
    // Floor and ceil round outward, also for negative coordinates, where a plain cast would round
    // toward zero and lose a pixel.
    int x0 = static_cast<int>(std::floor(cx - hw)) - 1, y0 = static_cast<int>(std::floor(cy - hh)) - 1;
    int x1 = static_cast<int>(std::ceil(cx + hw)) + 1, y1 = static_cast<int>(std::ceil(cy + hh)) + 1;
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

void DrawContext::Copy(const void* owner, SDL_Texture* texture, const SDL_FRect& dst, float angle, bool flipX,
                       bool flipY, Color color) {
    if (!texture) return;
    Add({owner,
         texture,
         dst,
         angle,
         static_cast<SDL_RendererFlip>((flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0)),
         {ColorByte(color.r), ColorByte(color.g), ColorByte(color.b), ColorByte(color.a)},
         clip.has_value(),
         clip.value_or(SDL_Rect{}),
         BoundsOf(dst, angle)});
}

// A turned rectangle goes through the white texture, since the fill call takes no angle.
void DrawContext::Fill(const void* owner, const SDL_FRect& dst, float angle, Color color) {
    if (angle != 0) return Copy(owner, white, dst, angle, false, false, color);
    // An unturned rectangle is filled, not copied: told by its missing texture.
    Add({owner,
         nullptr,
         dst,
         0,
         SDL_FLIP_NONE,
         {ColorByte(color.r), ColorByte(color.g), ColorByte(color.b), ColorByte(color.a)},
         clip.has_value(),
         clip.value_or(SDL_Rect{}),
         BoundsOf(dst, 0)});
}

void DrawContext::Add(DrawOp op) {
    // An operation wholly outside its mask keeps its place in the list, but with empty bounds.
    if (op.clipped && !SDL_IntersectRect(&op.bounds, &op.clip, &op.bounds)) op.bounds = {};
    if (ops)
        ops->push_back(op);
    else
        OpDrawer(renderer, white, nullptr).Draw(op);
}

void DrawContext::SetClip(const std::optional<SDL_Rect>& rect) { clip = rect; }

bool DrawContext::OffScreen(Vec2 c, float w, float h) const {
    // Half the diagonal covers any rotation.
    float r = 0.5f * std::sqrt(w * w + h * h);
    // A 30 by 40 sprite has a radius of 25, so it counts as off screen once its centre is more
    // than 25 pixels past an edge.
    return c.x + r < 0 || c.y + r < 0 || c.x - r > screen.x || c.y - r > screen.y;
}

std::optional<SDL_FRect> DrawContext::CutToScreen(const SDL_FRect& dst) const {
    // The renderer truncates each of the four.
    const SDL_Rect whole{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w), static_cast<int>(dst.h)};
    const SDL_Rect all{0, 0, static_cast<int>(screen.x), static_cast<int>(screen.y)};
    SDL_Rect shown;
    // Also empty when no part is on the screen, so a caller can't tell that from wholly visible. A
    // dst at x -10, 100 wide, is cut to x 0, 90 wide.
    if (!SDL_IntersectRect(&whole, &all, &shown) || SDL_RectEquals(&shown, &whole)) return std::nullopt;
    return SDL_FRect{float(shown.x), float(shown.y), float(shown.w), float(shown.h)};
}

OpDrawer::OpDrawer(SDL_Renderer* renderer, SDL_Texture* white, const SDL_Rect* area)
    : renderer_(renderer), white_(white) {
    if (area) area_ = *area;
}

void OpDrawer::Clip(const SDL_Rect* rect) {
    std::optional<SDL_Rect> want;
    if (rect) want = *rect;
    // Until the first call the renderer's clip is unknown and has to be set even when none is
    // wanted. Anything else changing it during this drawer's life would make set_ stale.
    if (known_ && want.has_value() == set_.has_value() && (!want || SDL_RectEquals(&*want, &*set_))) return;
    SDL_RenderSetClipRect(renderer_, rect);
    set_ = want;
    known_ = true;
}

void OpDrawer::Draw(const DrawOp& op) {
    SDL_Rect clip;
    const SDL_Rect* use = nullptr;
    if (area_ && op.clipped) {
        // The mask and the redrawn area must both hold, so their overlap becomes the clip; without
        // overlap nothing can show.
        if (!SDL_IntersectRect(&*area_, &op.clip, &clip)) return;
        use = &clip;
    } else if (area_) {
        use = &*area_;
    } else if (op.clipped) {
        use = &op.clip;
    }
    // Tested before Clip, so a skipped operation doesn't cost a clip change. Empty bounds never
    // intersect, which also drops operations that Add found fully masked.
    if (area_ && !SDL_HasIntersection(&op.bounds, &*area_)) return;
    Clip(use);
    const SDL_Color& c = op.color;
    if (!op.texture) {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &op.dst);
        return;
    }
    // Colour and alpha mods stay on the texture between draws, so both are set each time, even for
    // white.
    SDL_SetTextureColorMod(op.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(op.texture, c.a);
    if (op.angle == 0 && op.flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(renderer_, op.texture, nullptr, &op.dst);
    else
        SDL_RenderCopyExF(renderer_, op.texture, nullptr, &op.dst, op.angle, nullptr, op.flip);
}

}  // namespace eng
