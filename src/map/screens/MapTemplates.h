#pragma once
#include <string>

// The map screen's object templates: the two sector views and the overlays made on demand.
namespace eng {
class Templates;
}

inline constexpr const char* kSectorViewTemplate = "Map/SectorView";
inline constexpr const char* kVillageViewTemplate = "Map/VillageView";
inline constexpr const char* kWebViewTemplate = "Map/WebView";
inline constexpr const char* kStormTemplate = "Map/Storm";
inline constexpr const char* kTrapTemplate = "Map/Trap";
inline constexpr const char* kSelectTorchTemplate = "Map/SelectTorch";
inline constexpr const char* kSelectSurfaceTemplate = "Map/SelectSurface";
inline constexpr const char* kTerraformCountdownTemplate = "Map/TerraformCountdown";

void RegisterMapTemplates(eng::Templates& templates);

namespace eng {
class GameObject;
}
// The fog's own colour behind the whole map, so that past its edge and under the clouds the
// world reads as more fog.
eng::GameObject* MakeFogSea(eng::GameObject* world);
// A new overlay from its template, under `holder` at (0, 0, 0) with scale 1; none for an unknown
// template.
eng::GameObject* MakeOverlay(const char* path, eng::GameObject* holder);
inline eng::GameObject* MakeOverlay(const std::string& path, eng::GameObject* holder) {
    return MakeOverlay(path.c_str(), holder);
}
