#pragma once
// An SVG picture's own size read from its root element, without rasterising it.
#include <optional>
#include <string_view>

#include "engine/math.h"

namespace eng {

// The width and height attributes of the <svg> element in pixels (plain numbers or "px"), or the
// viewBox's size when both are absent. nullopt for anything else (other units, percentages, one
// of the two missing, sizes that are not whole pixels): the caller then asks the rasteriser.
std::optional<Vec2> SvgSizeFromAttributes(std::string_view svg);

}  // namespace eng
