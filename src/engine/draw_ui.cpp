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

void DrawImage(DrawContext& dc, const Image& image, const Placement& p) {
    if (image.color().a <= 0) return;
    // Where the picture goes needs only its size, read from its file's attributes: a picture off
    // the screen is never rasterised.
    Rect r = image.picture().empty() ? p.rect : PictureRect(image, p.rect, dc.pictures);
    float w = r.w * p.narrow;
    if (w < 0.01f || r.h < 0.01f || dc.OffScreen(r.Center(), r.w, r.h)) return;
    SDL_FRect dst{r.x + (r.w - w) / 2, r.y, w, r.h};
    std::optional<SDL_FRect> shown;
    if (w == r.w && p.angle == 0 && p.sx > 0 && p.sy > 0) shown = dc.CutToScreen(dst);
    if (image.picture().empty())
        dc.Fill(&image, dst, p.angle, image.color());
    else if (shown && dc.pictures.PlainOnProcessor(image.picture(), r.w, r.h))
        // A veil past the screen's edges: only the part on the screen is copied, at its own size. A
        // copy of the whole would hold, and stretching the small raster would make each frame,
        // pixels of the same colour that never show.
        dc.Copy(&image, dc.pictures.Get(image.picture(), shown->w, shown->h, true), *shown, 0, false, false, image.color());
    else
        dc.Copy(&image, dc.pictures.Get(image.picture(), r.w, r.h, w == r.w), dst, p.angle, p.sx < 0, p.sy < 0, image.color());
}

void DrawLabel(DrawContext& dc, const Label& label, float canvasScale, const Placement& p) {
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
    dc.Copy(&label, d.texture, SDL_FRect{x, y, w, h}, p.angle, p.sx < 0, p.sy < 0, label.color());
}

SDL_Rect PixelRect(const Rect& r) {
    int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    int x1 = static_cast<int>(std::lround(r.x + r.w)), y1 = static_cast<int>(std::lround(r.y + r.h));
    return {x0, y0, x1 - x0, y1 - y0};
}

using Step = CanvasPassList::Item;
using Kind = CanvasPassList::Kind;

// The steps of one object and its children, as drawing meets them.
void Collect(std::vector<Step>& steps, size_t canvas, const GameObject& o) {
    if (!o.activeSelf()) return;
    // A canvas inside a canvas lays out its own elements.
    if (auto* own = o.GetComponent<Canvas>()) {
        if (!own->enabled()) return;
        canvas = steps.size();
        steps.push_back({Kind::Canvas, &o, own, canvas, 0});
    }
    bool masked = false;
    for (auto& c : o.components()) {
        if (!c->enabled()) continue;
        if (c->As<const Image>()) steps.push_back({Kind::Image, &o, c.get(), canvas, 0});
        else if (c->As<const Label>()) steps.push_back({Kind::Label, &o, c.get(), canvas, 0});
        else if (c->As<const Mask>()) masked = true;
    }
    if (o.ChildCount() == 0) return;
    size_t clip = steps.size();
    if (masked) steps.push_back({Kind::Clip, &o, nullptr, canvas, 0});
    for (size_t i = 0; i < o.ChildCount(); ++i) Collect(steps, canvas, *o.Child(i));
    if (masked) {
        steps[clip].end = steps.size();
        steps.push_back({Kind::Unclip, &o, nullptr, canvas, 0});
    }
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

void DrawCanvases(DrawContext& dc, Scene& scene, CanvasPassList& list) {
    auto& steps = list.items;
    if (list.sceneId != scene.id() || list.structure != scene.structureVersion()) {
        steps.clear();
        scene.root().Visit([&](GameObject& o) {
            if (!o.activeSelf()) return false;
            if (!o.GetComponent<Canvas>()) return true;
            Collect(steps, 0, o);
            return false;  // the canvas's steps hold everything below it
        });
        list.scales.assign(steps.size(), 1.0f);
        list.sceneId = scene.id();
        list.structure = scene.structureVersion();
    }
    auto& clips = list.clips;
    clips.clear();
    clips.push_back(std::nullopt);
    // An object's placement, worked out once for all of its steps.
    const GameObject* placed = nullptr;
    Placement placement{};
    auto place = [&](const Step& step) -> const Placement& {
        if (placed != step.object) {
            const auto& canvas = static_cast<const Canvas&>(*steps[step.canvas].component);
            placement = Place(*step.object, *canvas.gameObject(),
                              UiScreenRectIn(*step.object, canvas, step.object->GetComponent<RectTransform>(),
                                             list.scales[step.canvas]));
            placed = step.object;
        }
        return placement;
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        switch (step.kind) {
            case Kind::Canvas:
                list.scales[i] = static_cast<const Canvas*>(step.component)->ScaleFactor();
                break;
            case Kind::Image: DrawImage(dc, *static_cast<const Image*>(step.component), place(step)); break;
            case Kind::Label:
                DrawLabel(dc, *static_cast<const Label*>(step.component), list.scales[step.canvas], place(step));
                break;
            case Kind::Clip: {
                const std::optional<SDL_Rect>& clip = clips.back();
                SDL_Rect own = PixelRect(place(step).rect), both;
                bool shows = true;
                if (clip) {
                    shows = SDL_IntersectRect(&own, &*clip, &both);
                    own = both;
                }
                if (!shows || own.w <= 0 || own.h <= 0) {
                    i = step.end;  // nothing of the children shows; the clip stays as it was
                    break;
                }
                clips.push_back(own);
                dc.SetClip(clips.back());
                break;
            }
            case Kind::Unclip:
                clips.pop_back();
                dc.SetClip(clips.back());
                break;
        }
    }
}

}  // namespace eng
