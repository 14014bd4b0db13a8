#pragma once
// The parts every building dialog is built from, for the rooms' dialogs built in files of their
// own: the window over the darkened village, the header with its page buttons, the upgrade page
// and the close button. Defined in VillageScene.cpp beside the dialogs that use them too.
#include <functional>

#include "engine/math.h"

namespace eng {
class GameObject;
}
class Building;
class BuildingInfo;
class BuildingScreenDialog;
class BuildingUpgradeBlock;

// The page area right of the header, in the window's coordinates.
inline constexpr eng::Vec2 kBuildingPageAt{150, 12};
inline constexpr eng::Vec2 kBuildingPageSize{600, 480};

eng::GameObject* BuildingDialogRoot(eng::GameObject* canvas, const char* name);
// The header; `mainPageKey` captions the button back to the building's own page.
BuildingInfo* BuildingDialogHeader(eng::GameObject* root, BuildingScreenDialog* dialog, std::function<void()> toUpgrade,
                                   std::function<void()> toMain, const char* mainPageKey);
BuildingUpgradeBlock* BuildingDialogUpgradePage(eng::GameObject* root, Building& building, BuildingScreenDialog* dialog,
                                                BuildingInfo* info);
void BuildingDialogCloseButton(eng::GameObject* root, BuildingScreenDialog* dialog);
