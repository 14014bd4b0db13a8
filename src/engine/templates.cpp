/*
 * Keeps a table from resource paths to builder callbacks and runs the matching one on request;
 * registering a path again replaces its earlier builder.
 */
#include "engine/templates.h"

#include <algorithm>

#include "engine/guard.h"
#include "engine/log.h"
#include "engine/scene.h"

namespace eng {

void Templates::Register(std::string path, Builder builder) { builders_[std::move(path)] = std::move(builder); }

bool Templates::Has(std::string_view path) const { return builders_.count(std::string(path)) != 0; }

GameObject* Templates::Make(Scene& scene, std::string_view path, GameObject* parent) const {
    auto it = builders_.find(std::string(path));
    if (it == builders_.end()) {
        Log::Warning("no object template at '" + std::string(path) + "'");
        return nullptr;
    }
    // Assigned only after the builder has returned, so one that throws leaves it nullptr.
    GameObject* made = nullptr;
    Guard("object template '" + std::string(path) + "'", [&] { made = it->second(scene, parent); });
    return made;
}

std::vector<std::string> Templates::Paths() const {
    std::vector<std::string> out;
    for (auto& [k, v] : builders_) out.push_back(k);
    // The map is unordered; sorting makes the result independent of hashing.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace eng
