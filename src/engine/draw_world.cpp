// The world pass: sprites outside any canvas, through the main camera.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/draw_pass.h"
#include "engine/pictures.h"
#include "engine/scene.h"
#include "engine/sprite.h"

namespace eng {

namespace {

// Far first; at equal depth by order, then as they stand in the hierarchy.
bool DrawnBefore(const WorldPassList::Item& a, const WorldPassList::Item& b) {
    if (a.position.z != b.position.z) return a.position.z > b.position.z;
    if (a.sprite->order() != b.sprite->order()) return a.sprite->order() < b.sprite->order();
    return a.index < b.index;
}

}  // namespace

void DrawWorld(DrawContext& dc, Scene& scene, const Camera& camera, WorldPassList& list) {
    auto& items = list.items;
    if (list.scene != &scene || list.structure != scene.structureVersion()) {
        items.clear();
        scene.root().Visit([&](GameObject& o) {
            if (!o.activeSelf() || o.GetComponent<Canvas>()) return false;  // a canvas draws its own tree
            for (auto& c : o.components())
                if (auto* s = c->As<SpriteRenderer>(); s && s->enabled())
                    items.push_back({s, {}, items.size()});
            return true;
        });
        list.scene = &scene;
        list.structure = scene.structureVersion();
    }
    for (auto& item : items) item.position = item.sprite->gameObject()->position();
    if (!std::is_sorted(items.begin(), items.end(), DrawnBefore)) std::sort(items.begin(), items.end(), DrawnBefore);
    float ppu = camera.PixelsPerUnit();
    for (const WorldPassList::Item& item : items) {
        SpriteRenderer& s = *item.sprite;
        const GameObject& o = *s.gameObject();
        if (s.color().a <= 0) continue;
        bool hasPicture = !s.picture().empty();
        Vec2 size = s.size();
        if (size.x == 0 && size.y == 0) {
            if (!hasPicture) continue;
            size = dc.pictures.NaturalSize(s.picture()) * 0.01f;  // 100 pixels per unit
        }
        Vec3 scale = o.lossyScale();
        float w = std::fabs(size.x * scale.x) * ppu, h = std::fabs(size.y * scale.y) * ppu;
        float narrowed = w * std::fabs(std::cos(WorldAngleY(o) * kDegToRad));
        Vec2 c = camera.WorldToScreen(item.position);
        if (narrowed < 0.01f || h < 0.01f || dc.OffScreen(c, w, h)) continue;
        SDL_FRect dst{c.x - narrowed / 2, c.y - h / 2, narrowed, h};
        if (!hasPicture) {
            dc.Fill(&s, dst, -o.worldAngleZ(), s.color());
            continue;
        }
        // The texture is asked for at the unnarrowed width, so a turning card keeps one raster.
        SDL_Texture* t = dc.pictures.Get(s.picture(), w, h, narrowed == w);
        dc.Copy(&s, t, dst, -o.worldAngleZ(), s.flipX() != (scale.x < 0), s.flipY() != (scale.y < 0), s.color());
    }
}

}  // namespace eng
