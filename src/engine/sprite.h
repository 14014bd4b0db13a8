#pragma once
// A picture drawn in the world.
#include <string>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/scene.h"

namespace eng {

class SpriteRenderer : public Component {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string picture, Vec2 size = {0, 0}) : picture_(std::move(picture)), size_(size) {}

    // Picture name, looked up in the assets ("Map/Forest" -> assets/Map/Forest.svg).
    const std::string& picture() const { return picture_; }
    void SetPicture(std::string p) {
        if (p == picture_) return;
        picture_ = std::move(p);
        Touch();
    }
    const Color& color() const { return color_; }
    void SetColor(Color c) {
        if (c == color_) return;
        color_ = c;
        Touch();
    }
    void SetAlpha(float a) { SetColor(color_.WithAlpha(a)); }
    // Size in world units at scale 1; zero takes the picture's own size at 100 pixels per unit.
    Vec2 size() const { return size_; }
    void SetSize(Vec2 s) {
        size_ = s;
        Touch();
    }
    bool flipX() const { return flipX_; }
    bool flipY() const { return flipY_; }
    void SetFlip(bool x, bool y) {
        flipX_ = x;
        flipY_ = y;
        Touch();
    }
    // Drawing order among sprites at equal depth: higher is drawn later (in front).
    int order() const { return order_; }
    void SetOrder(int o) {
        order_ = o;
        Touch();
    }

private:
    void Touch() {
        if (gameObject()) gameObject()->scene().MarkDirty();
    }
    std::string picture_;
    Color color_ = Color::White();
    Vec2 size_{0, 0};
    bool flipX_ = false, flipY_ = false;
    int order_ = 0;
};

}  // namespace eng
