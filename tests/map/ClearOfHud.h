#pragma once
// Whether a sector of the open map lies where the player sees it: on screen and clear of the HUD's
// parts and the unit cards shown now.
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/camera.h"
#include "engine/canvas.h"
#include "frame/ui/Interface.h"
#include "frame/ui/ScreenManager.h"
#include "map/screens/MapScreen.h"
#include "map/Sector.h"
#include "map/screens/SectorView.h"
#include "map/screens/SectorsView.h"
#include "units/screens/TrollPanel.h"
#include "units/screens/TrollPanelTroll.h"

namespace maptest {

// The screen rectangles of the HUD's parts and the unit cards shown now, with their names.
inline std::vector<std::pair<std::string, eng::Rect>> HudRects() {
    MapScreen& map = *ScreenManager::Instance->mapScreen;
    std::vector<std::pair<std::string, eng::Rect>> out;
    auto add = [&out](eng::GameObject* o) {
        if (!o || !o->activeInHierarchy()) return;
        if (auto r = eng::UiScreenRect(*o)) out.emplace_back(o->name(), *r);
    };
    for (eng::GameObject* part : ScreenManager::Instance->interfaceBlock->Parts()) add(part);
    for (TrollPanelTroll* card : map.trollPanel->trolls->trolls) add(card->gameObject());
    return out;
}

// Empty when the sector's hexagon lies on screen clear of the HUD, else what covers it.
inline std::string Covered(const Sector& s) {
    MapScreen& map = *ScreenManager::Instance->mapScreen;
    eng::Camera& cam = *map.camera;
    const eng::Vec2 at = cam.WorldToScreen(SectorsView::ViewOf(s)->gameObject()->position());
    const float ppu = cam.PixelsPerUnit();
    // The hexagon's box: 1.73 units across its flats, 2 from point to point.
    const eng::Rect hex{at.x - 0.865f * ppu, at.y - ppu, 1.73f * ppu, 2 * ppu};
    const eng::Vec2 screen = map.gameObject()->scene().screenSize();
    std::ostringstream why;
    if (hex.x < 0 || hex.y < 0 || hex.x + hex.w > screen.x || hex.y + hex.h > screen.y) why << "off the screen; ";
    for (const auto& [name, r] : HudRects())
        if (hex.x < r.x + r.w && r.x < hex.x + hex.w && hex.y < r.y + r.h && r.y < hex.y + hex.h) why << name << "; ";
    return why.str();
}

}  // namespace maptest
