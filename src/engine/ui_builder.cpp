/*
 * Builds interface objects in layers: Node makes the child with its position and rectangle,
 * Picture and Text each put one element on such a node, and MakeButton combines the two.
 * MakeCanvas starts a new tree directly in the scene instead of under a parent.
 */
#include "engine/ui_builder.h"

#include "engine/scene.h"

namespace eng::ui {

GameObject* Node(GameObject* parent, std::string name, Vec2 position, Vec2 size) {
    GameObject* o = parent->CreateChild(std::move(name));
    o->SetLocalPosition({position.x, position.y, 0});
    o->AddComponent<RectTransform>(size);
    return o;
}

Image* Picture(GameObject* parent, std::string name, Vec2 position, Vec2 size, std::string picture, Color color) {
    return Node(parent, std::move(name), position, size)->AddComponent<Image>(std::move(picture), color);
}

Label* Text(GameObject* parent, std::string name, Vec2 position, Vec2 size, std::string text, int fontSize, Color color,
            TextAlign align) {
    Label* l = Node(parent, std::move(name), position, size)->AddComponent<Label>(std::move(text), fontSize, color);
    l->SetAlign(align);
    return l;
}

Button* MakeButton(GameObject* parent, std::string name, Vec2 position, Vec2 size, std::string picture,
                   std::string caption, int fontSize, std::function<void()> onClick) {
    Image* image = Picture(parent, std::move(name), position, size, std::move(picture));
    // Off by default; a press has to stop at the button's picture.
    image->raycastTarget = true;
    Button* b = image->gameObject()->AddComponent<Button>();
    // An empty function is left out, as calling one would throw.
    if (onClick) b->AddOnClick(std::move(onClick));
    // The caption is a child of the button's own size, so its lines wrap at the button's width; an
    // empty caption adds no "Text" object.
    if (!caption.empty()) Text(image->gameObject(), "Text", {0, 0}, size, std::move(caption), fontSize, Color::Hex(0x3b2410));
    return b;
}

Canvas* MakeCanvas(Scene& scene, std::string name, Vec2 reference, float match) {
    GameObject* o = scene.CreateObject(std::move(name));
    Canvas* c = o->AddComponent<Canvas>();
    c->referenceResolution = reference;
    c->match = match;
    o->AddComponent<RectTransform>(reference);
    return c;
}

}  // namespace eng::ui
