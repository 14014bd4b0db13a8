#pragma once
// The object templates the game frame makes its pooled views and windows from.
namespace eng {
class Templates;
}

inline constexpr const char* kSelectionViewTemplate = "Map/SelectionView";
inline constexpr const char* kSectorActionsTemplate = "Map/SectorActions";

// Registers the frame's templates (the pools' views, the difficulty dialog, the end titles); run
// once at start-up, before anything is made from them.
void RegisterFrameTemplates(eng::Templates& templates);
