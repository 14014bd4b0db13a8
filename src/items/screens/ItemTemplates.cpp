#include "items/screens/ItemTemplates.h"

#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/templates.h"
#include "engine/canvas.h"
#include "engine/ui.h"
#include "items/Find.h"
#include "items/FindsFactory.h"
#include "items/screens/FindDrag.h"
#include "items/screens/FindView.h"

namespace {
// Finds are drawn in front of the cell they lie in.
constexpr int kFindSpriteOrder = 10;
// A find's picture in a cell, canvas units (cells are 96).
constexpr float kFindSize = 72;
}  // namespace

eng::GameObject* MakeFindTemplate(eng::Scene& scene, eng::GameObject* parent) {
    eng::GameObject* o = scene.CreateObject("Find", parent);
    auto* sprite = o->AddComponent<eng::SpriteRenderer>();
    sprite->SetOrder(kFindSpriteOrder);
    // In a cell the find is an interface element that takes the pointer in front of its cell.
    o->AddComponent<eng::RectTransform>(eng::Vec2{kFindSize, kFindSize});
    auto* image = o->AddComponent<eng::Image>();
    image->raycastTarget = true;
    auto* view = o->AddComponent<FindView>();
    view->mainSprite = sprite;
    view->image = image;
    o->AddComponent<FindDrag>();
    o->AddComponent<Find>();
    return o;
}

void RegisterItemTemplates(eng::Templates& templates) { templates.Register(kFindTemplate, &MakeFindTemplate); }
