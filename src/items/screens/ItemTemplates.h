#pragma once
// The object templates of the items.
namespace eng {
class GameObject;
class Scene;
class Templates;
}  // namespace eng

// A find, made under the name the find factory asks for (kFindTemplate).
eng::GameObject* MakeFindTemplate(eng::Scene& scene, eng::GameObject* parent);

// Registers the templates above; run once at start-up, before any find is made.
void RegisterItemTemplates(eng::Templates& templates);
