#pragma once
// A level's find tables: per surface, rows of (find kind number, weight). A surface without a
// table has no finds in that level.
#include <array>
#include <map>
#include <vector>

#include "map/kinds/SurfaceTypes.h"

using FindTable = std::vector<std::array<int, 2>>;
using FindTables = std::map<SurfaceTypes, FindTable>;
