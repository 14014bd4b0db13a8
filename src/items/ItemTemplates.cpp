/*
 * Builds the object of a find from a sprite, its view, its drag and the find itself, and registers
 * that builder under kFindTemplate.
 */
#include "items/ItemTemplates.h"

#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/templates.h"
#include "items/Find.h"
#include "items/FindDrag.h"
#include "items/FindView.h"

namespace {
// Finds are drawn in front of the cell they lie in.
constexpr int kFindSpriteOrder = 10;
}  // namespace

eng::GameObject* MakeFindTemplate(eng::Scene& scene, eng::GameObject* parent) {
    eng::GameObject* o = scene.CreateObject("Find", parent);
    auto* sprite = o->AddComponent<eng::SpriteRenderer>();
    sprite->SetOrder(kFindSpriteOrder);
    auto* view = o->AddComponent<FindView>();
    // The view is handed its sprite here, while the object is being built, so both must belong to
    // the same object.
    view->mainSprite = sprite;
    o->AddComponent<FindDrag>();
    o->AddComponent<Find>();
    return o;
}

void RegisterItemTemplates(eng::Templates& templates) { templates.Register(kFindTemplate, &MakeFindTemplate); }
