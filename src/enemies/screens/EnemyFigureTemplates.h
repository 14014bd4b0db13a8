#pragma once
// The drawn parts of the enemy and den templates: the picture, the badge, the marks, the taps
// and the animations. Added to the model's own object, so the figure is the enemy's object.
#include <string>

#include "enemies/kinds/EnemyKinds.h"

namespace eng {
class GameObject;
}

void AddEnemyFigure(eng::GameObject* o, EnemyKinds kind, const std::string& name);
void AddDenFigure(eng::GameObject* o);
// The pictures of one kind's figure, by name: "Enemies/<name>/Main", "Move1".. and so on.
std::string EnemyPicture(const std::string& name, const std::string& frame);
