// The interface pass: canvases, their images and labels, and masks clipping their children.
#include <cmath>
#include <optional>

#include "engine/canvas.h"
#include "engine/draw_pass.h"
#include "engine/pictures.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "engine/ui.h"

namespace eng {
namespace {

struct Placement {
    Rect rect;
    float angle;   // clockwise on screen, degrees
    float narrow;  // |cos| of the turn about the vertical axis
    float sx, sy;  // the element's scale relative to its canvas (signed)
};

Placement Place(const GameObject& o, const GameObject& canvasObject, Rect rect) {
    Vec3 s = o.lossyScale(), cs = canvasObject.lossyScale();
    auto rel = [](float v, float c) { return c == 0 ? v : v / c; };
    return {rect, -(o.worldAngleZ() - canvasObject.worldAngleZ()),
            std::fabs(std::cos((WorldAngleY(o) - WorldAngleY(canvasObject)) * kDegToRad)), rel(s.x, cs.x),
            rel(s.y, cs.y)};
}

void DrawImage(const DrawContext& dc, const Image& image, const Placement& p) {
    if (image.color().a <= 0) return;
    Rect r = p.rect;
    SDL_Texture* t = nullptr;
    if (!image.picture().empty()) {
        r = PictureRect(image, r, dc.pictures);
        if (r.w < 0.01f || r.h < 0.01f) return;
        t = dc.pictures.Get(image.picture(), r.w, r.h);
    }
    float w = r.w * p.narrow;
    if (w < 0.01f || r.h < 0.01f || dc.OffScreen(r.Center(), r.w, r.h)) return;
    SDL_FRect dst{r.x + (r.w - w) / 2, r.y, w, r.h};
    if (image.picture().empty())
        dc.Fill(dst, p.angle, image.color());
    else
        dc.Copy(t, dst, p.angle, p.sx < 0, p.sy < 0, image.color());
}

void DrawLabel(const DrawContext& dc, const Label& label, float canvasScale, const Placement& p) {
    if (label.text().empty() || label.color().a <= 0) return;
    LabelPixels px = LabelPixelsOf(label, canvasScale);
    Text::Drawn d = dc.text.Texture(label.text(), px.fontPx, label.bold(), px.wrapPx, label.align());
    if (!d.texture) return;
    // Rendered at the canvas's scale; the element's own scale (a pop, a pulse) only stretches it.
    float sx = std::fabs(p.sx), sy = std::fabs(p.sy);
    float full = d.w * sx, w = full * p.narrow, h = d.h * sy;
    const Rect& r = p.rect;
    float slot = r.x + (r.w - full) / 2;
    if (label.align() == TextAlign::Left) slot = r.x;
    if (label.align() == TextAlign::Right) slot = r.x + r.w - full;
    float x = slot + (full - w) / 2, y = r.y + (r.h - h) / 2;
    if (w < 0.01f || h < 0.01f || dc.OffScreen({x + w / 2, y + h / 2}, w, h)) return;
    if (sx == 1 && sy == 1 && p.narrow == 1 && p.angle == 0) {
        // Unscaled text on whole pixels stays crisp.
        x = std::round(x);
        y = std::round(y);
    }
    dc.Copy(d.texture, SDL_FRect{x, y, w, h}, p.angle, p.sx < 0, p.sy < 0, label.color());
}

SDL_Rect PixelRect(const Rect& r) {
    int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    int x1 = static_cast<int>(std::lround(r.x + r.w)), y1 = static_cast<int>(std::lround(r.y + r.h));
    return {x0, y0, x1 - x0, y1 - y0};
}

void SetClip(SDL_Renderer* renderer, const std::optional<SDL_Rect>& clip) {
    SDL_RenderSetClipRect(renderer, clip ? &*clip : nullptr);
}

// `scale` is the canvas's scale factor, worked out once for all of its elements.
void DrawTree(const DrawContext& dc, const Canvas* canvas, float scale, const GameObject& o,
              const std::optional<SDL_Rect>& clip) {
    if (!o.activeSelf()) return;
    // A canvas inside a canvas lays out its own elements.
    if (auto* own = o.GetComponent<Canvas>()) {
        if (!own->enabled()) return;
        canvas = own;
        scale = own->ScaleFactor();
    }
    std::optional<Placement> placement;
    auto place = [&]() -> const Placement& {
        if (!placement)
            placement = Place(o, *canvas->gameObject(), UiScreenRectIn(o, *canvas, o.GetComponent<RectTransform>(), scale));
        return *placement;
    };
    bool masked = false;
    for (auto& c : o.components()) {
        if (!c->enabled()) continue;
        if (auto* image = dynamic_cast<const Image*>(c.get()))
            DrawImage(dc, *image, place());
        else if (auto* label = dynamic_cast<const Label*>(c.get()))
            DrawLabel(dc, *label, scale, place());
        else if (dynamic_cast<const Mask*>(c.get()))
            masked = true;
    }
    if (o.ChildCount() == 0) return;
    std::optional<SDL_Rect> inner = clip;
    if (masked) {
        SDL_Rect own = PixelRect(place().rect), both;
        if (clip) {
            if (!SDL_IntersectRect(&own, &*clip, &both)) return;  // nothing of the children shows
            own = both;
        }
        if (own.w <= 0 || own.h <= 0) return;
        inner = own;
        SetClip(dc.renderer, inner);
    }
    for (size_t i = 0; i < o.ChildCount(); ++i) DrawTree(dc, canvas, scale, *o.Child(i), inner);
    if (masked) SetClip(dc.renderer, clip);
}

}  // namespace

Rect PictureRect(const Image& image, Rect r, Pictures& pictures) {
    if (!image.preserveAspect || image.picture().empty()) return r;
    Vec2 n = pictures.NaturalSize(image.picture());
    float k = std::fmin(r.w / n.x, r.h / n.y);
    Rect fit{0, 0, n.x * k, n.y * k};
    fit.x = r.x + (r.w - fit.w) / 2;
    fit.y = r.y + (r.h - fit.h) / 2;
    return fit;
}

void DrawCanvases(const DrawContext& dc, Scene& scene) {
    scene.root().Visit([&](GameObject& o) {
        if (!o.activeSelf()) return false;
        if (!o.GetComponent<Canvas>()) return true;
        DrawTree(dc, nullptr, 1, o, std::nullopt);
        return false;  // the canvas drew everything below it
    });
}

}  // namespace eng
