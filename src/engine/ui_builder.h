#pragma once
// Small helpers for building interface objects in code: each makes one named object under a
// parent, with its rectangle and element, so screen builders read as a list of what is on screen.
#include <functional>
#include <string>

#include "engine/canvas.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui.h"

namespace eng::ui {

// An empty interface object: a rectangle at a position (canvas units, y up).
GameObject* Node(GameObject* parent, std::string name, Vec2 position, Vec2 size);
// A picture, or a plain coloured rectangle when `picture` is empty.
Image* Picture(GameObject* parent, std::string name, Vec2 position, Vec2 size, std::string picture,
               Color color = Color::White());
Label* Text(GameObject* parent, std::string name, Vec2 position, Vec2 size, std::string text, int fontSize,
            Color color = Color::White(), TextAlign align = TextAlign::Center);
// A button with a picture and a caption (the caption object is named "Text").
Button* MakeButton(GameObject* parent, std::string name, Vec2 position, Vec2 size, std::string picture,
                   std::string caption, int fontSize, std::function<void()> onClick);
// A full-screen canvas matching the reference resolution's height.
Canvas* MakeCanvas(Scene& scene, std::string name, Vec2 reference = {1280, 720}, float match = 1);

}  // namespace eng::ui
