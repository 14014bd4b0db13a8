/*
 * Makes objects from templates, checks that a picture exists and frees unused ones, all through
 * the current engine, which must therefore be running.
 */
#include "frame/base/PrefabLoader.h"

#include <filesystem>

#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/log.h"

eng::GameObject* PrefabLoader::GetPrefab(std::string_view path) {
    eng::Engine& engine = eng::Engine::Current();
    // The registry logs an unknown path itself.
    return engine.templates().Make(engine.scene(), path);
}

std::optional<std::string> PrefabLoader::GetSprite(std::string_view path) {
    std::filesystem::path base = eng::Engine::Current().graphics().assetsRoot() / std::string(path);
    // The .svg file is looked for first, but the result is the same either way: the path as given,
    // without an extension.
    for (const char* ext : {".svg", ".png"}) {
        std::filesystem::path file = base;
        // Appends rather than replaces, so a name with a dot keeps it: "a.b" becomes "a.b.svg".
        file += ext;
        // With an error code the check does not throw; a file that cannot be queried counts as
        // missing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return std::string(path);
    }
    eng::Log::Warning("no picture '" + std::string(path) + "'");
    return std::nullopt;
}

void PrefabLoader::ClearMemory() {
    eng::Engine& engine = eng::Engine::Current();
    size_t released = engine.graphics().ReleaseUnused(engine.scene());
    if (released > 0) eng::Log::Debug("released " + std::to_string(released) + " unused pictures");
    // Released memory is freed at once; there is no collector to run after it.
}
