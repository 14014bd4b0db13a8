#pragma once
// The object templates the game frame makes its pooled views from.
namespace eng {
class Templates;
}

inline constexpr const char* kSelectionViewTemplate = "Map/SelectionView";
inline constexpr const char* kSectorActionsTemplate = "Map/SectorActions";

// Registers the templates above; run once at start-up, before the pools lend anything.
void RegisterFrameTemplates(eng::Templates& templates);
