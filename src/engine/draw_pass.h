#pragma once
// The two drawing passes behind Graphics::Draw, and what they share.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math.h"

namespace eng {

class Camera;
class Canvas;
class Component;
class GameObject;
class Image;
class SpriteRenderer;
class Pictures;
class Scene;
class Text;

// One copy or fill as a pass asks for it, with everything that decides its pixels: a frame is a
// list of these, and two frames differ only where their lists differ.
struct DrawOp {
    const void* owner;     // the renderer or element that asked for it
    SDL_Texture* texture;  // nullptr: a plain filled rectangle
    SDL_FRect dst;
    float angle;  // clockwise on screen, degrees, about dst's centre
    SDL_RendererFlip flip;
    SDL_Color color;
    bool clipped;
    SDL_Rect clip;    // a mask's rectangle, when clipped
    SDL_Rect bounds;  // the pixels it may touch, within its clip
};

struct DrawContext {
    SDL_Renderer* renderer;
    Pictures& pictures;
    Text& text;
    SDL_Texture* white;  // stretched and tinted for plain rectangles
    Vec2 screen;
    // The frame's operations in drawing order; without a list they are drawn at once.
    std::vector<DrawOp>* ops = nullptr;
    // The mask the interface pass draws under; the renderer's clip when drawing at once.
    std::optional<SDL_Rect> clip;

    // A texture tinted by `color` over dst, turned clockwise on screen by angleDegrees about dst's centre.
    void Copy(const void* owner, SDL_Texture* texture, const SDL_FRect& dst, float angleDegrees, bool flipX,
              bool flipY, Color color);
    // A plain rectangle. Unturned ones are filled: the software renderer loses a stretched
    // one-pixel texture when a mask clips it.
    void Fill(const void* owner, const SDL_FRect& dst, float angleDegrees, Color color);
    void SetClip(const std::optional<SDL_Rect>& rect);
    bool OffScreen(Vec2 centre, float w, float h) const;
    // The part of an unturned dst on the screen, in the whole pixels the software renderer puts it
    // on; nothing when all of it is on the screen.
    std::optional<SDL_FRect> CutToScreen(const SDL_FRect& dst) const;

private:
    void Add(DrawOp op);
};

// Draws operations onto the renderer's target, each clipped to its own mask and to the area
// being drawn again (none: the whole target), setting the renderer's clip only when it changes.
class OpDrawer {
public:
    OpDrawer(SDL_Renderer* renderer, SDL_Texture* white, const SDL_Rect* area);
    void Draw(const DrawOp& op);

private:
    void Clip(const SDL_Rect* rect);
    SDL_Renderer* renderer_;
    SDL_Texture* white_;
    std::optional<SDL_Rect> area_;
    std::optional<SDL_Rect> set_;  // the renderer's clip now
    bool known_ = false;           // whether set_ is what the renderer has
};

Uint8 ColorByte(float v);
// Sum of the y Euler angles up the parents: a card turning about its vertical axis.
float WorldAngleY(const GameObject& o);

// Where an image's picture is drawn inside its rectangle (keeping its proportions when asked).
Rect PictureRect(const Image& image, Rect rect, Pictures& pictures);

// The world pass's sprites in drawing order, kept between frames: collected again only when the
// tree changes shape, sorted again only when a depth or an order changed.
struct WorldPassList {
    struct Item {
        SpriteRenderer* sprite;
        Vec3 position;
        size_t index;  // in hierarchy order
    };
    std::vector<Item> items;
    uint64_t structure = ~0ull;
    const Scene* scene = nullptr;
};

// Sprites outside any canvas, far to near.
void DrawWorld(DrawContext& dc, Scene& scene, const Camera& camera, WorldPassList& list);
// The interface pass's steps in drawing order, kept between frames: collected again only when the
// tree changes shape. Where things are is still worked out every frame.
struct CanvasPassList {
    enum class Kind : uint8_t { Canvas, Image, Label, Clip, Unclip };
    struct Item {
        Kind kind;
        const GameObject* object;
        const Component* component;  // the canvas, image or label; none for a clip
        size_t canvas;               // the index of the canvas step this one lays out against
        size_t end;                  // a clip: the index of its unclip, where drawing goes on if nothing shows
    };
    std::vector<Item> items;
    std::vector<float> scales;  // each canvas step's scale this frame, by index
    std::vector<std::optional<SDL_Rect>> clips;  // the clips being drawn under, innermost last
    uint64_t structure = ~0ull;
    uint64_t sceneId = ~0ull;  // a scene made where the last one stood is told apart by its id
};

// Every canvas in hierarchy order, its elements depth-first, later ones on top.
void DrawCanvases(DrawContext& dc, Scene& scene, CanvasPassList& list);

}  // namespace eng
