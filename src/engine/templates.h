#pragma once
// Object templates: a registry from a resource path ("Effects/Boom") to the code that builds
// that object tree.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

class GameObject;
class Scene;

class Templates {
public:
    // The builder makes the tree under `parent` (the scene root when none is given) and returns it.
    using Builder = std::function<GameObject*(Scene& scene, GameObject* parent)>;

    void Register(std::string path, Builder builder);
    bool Has(std::string_view path) const;
    // Builds a new object from the template; an unknown path gives nullptr and a log line.
    GameObject* Make(Scene& scene, std::string_view path, GameObject* parent = nullptr) const;
    std::vector<std::string> Paths() const;

private:
    std::unordered_map<std::string, Builder> builders_;
};

}  // namespace eng
