#pragma once
// The object templates of the enemies and of the den. Each carries the model's components and
// the names of its pictures; the enemy views add their picture and animation parts.
namespace eng {
class Templates;
}

// Registers the sixteen enemy templates and the den template; run once at start-up.
void RegisterEnemyTemplates(eng::Templates& templates);
