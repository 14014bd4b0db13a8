// Drawing helpers both passes share.
#include <cmath>

#include "engine/draw_pass.h"
#include "engine/object.h"

namespace eng {

Uint8 ColorByte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255)); }

float WorldAngleY(const GameObject& o) {
    float a = 0;
    for (const GameObject* p = &o; p && p->parent(); p = p->parent()) a += p->localEulerAngles().y;
    return a;
}

void DrawContext::Copy(SDL_Texture* texture, const SDL_FRect& dst, float angle, bool flipX, bool flipY,
                       Color color) const {
    if (!texture) return;
    SDL_SetTextureColorMod(texture, ColorByte(color.r), ColorByte(color.g), ColorByte(color.b));
    SDL_SetTextureAlphaMod(texture, ColorByte(color.a));
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    if (angle == 0 && flip == 0)
        SDL_RenderCopyF(renderer, texture, nullptr, &dst);
    else
        SDL_RenderCopyExF(renderer, texture, nullptr, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void DrawContext::Fill(const SDL_FRect& dst, float angle, Color color) const {
    if (angle != 0) return Copy(white, dst, angle, false, false, color);
    SDL_SetRenderDrawColor(renderer, ColorByte(color.r), ColorByte(color.g), ColorByte(color.b), ColorByte(color.a));
    SDL_RenderFillRectF(renderer, &dst);
}

bool DrawContext::OffScreen(Vec2 c, float w, float h) const {
    // Half the diagonal covers any rotation.
    float r = 0.5f * std::sqrt(w * w + h * h);
    return c.x + r < 0 || c.y + r < 0 || c.x - r > screen.x || c.y - r > screen.y;
}

}  // namespace eng
