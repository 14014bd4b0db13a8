#pragma once
// The base of the map's view pools.
#include "engine/object.h"

class IPrefabHolder : public eng::Component {};
