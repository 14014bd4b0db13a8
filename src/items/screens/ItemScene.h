#pragma once
// Scene builders of the items' interface: a cell of any kind and the find menu.
#include <string>

#include "engine/collider.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "engine/ui_builder.h"
#include "items/CellPlace.h"
#include "items/screens/CellView.h"
#include "items/screens/FindDrag.h"
#include "items/ICellController.h"

class FindMenu;

inline constexpr float kCellSize = 96;

// The object of a cell: its background (which takes taps), a collider on the cells' layer for the
// drop ray, the faint requirement picture when asked for, the place and the view. The owner still
// sets the kind's own fields and calls Initialize.
template <class Cell>
Cell* MakeCell(eng::GameObject* parent, const std::string& name, eng::Vec2 position, CellTypes type,
               CellStates firstState = CellStates::FREE, bool withRequirement = false, float size = kCellSize) {
    eng::GameObject* o = eng::ui::Node(parent, name, position, {size, size});
    o->SetLayer(FindDrag::kCellLayer);
    o->AddComponent<eng::BoxCollider2D>(eng::Vec2{size, size});
    auto* background = o->AddComponent<eng::Image>();
    background->raycastTarget = true;
    auto* view = o->AddComponent<CellView>();
    view->mainSprite = background;
    if (withRequirement) view->requirementsFindSprite = eng::ui::Picture(o, "Requirement", {0, 0}, {size * 0.7f, size * 0.7f}, "");
    o->AddComponent<CellPlace>();
    auto* cell = o->AddComponent<Cell>();
    cell->cellType = type;
    cell->state = firstState;
    return cell;
}

// The find menu, hidden, under the HUD.
FindMenu* BuildFindMenu(eng::GameObject* hud);
