#pragma once
// The one place that makes objects from template paths and lets go of pictures nothing uses.
#include <optional>
#include <string>
#include <string_view>

namespace eng {
class GameObject;
}

class PrefabLoader {
public:
    PrefabLoader() = delete;

    // A new object made from the template at `path`, under the scene root at the template's own
    // position. An unknown path gives nullptr (and a log line); the caller decides what to do.
    static eng::GameObject* GetPrefab(std::string_view path);

    // The picture name when a picture of that name exists among the assets.
    static std::optional<std::string> GetSprite(std::string_view path);

    // Releases cached pictures that nothing in the scene shows any more.
    static void ClearMemory();
};
