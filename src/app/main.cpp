// vorlins: the game in a window.
#include <cstdio>
#include <cstdlib>
#include <random>

#include "app/GameApp.h"
#include "engine/engine.h"

int main() {
    try {
        eng::EngineOptions options;
        options.backend = eng::Backend::Desktop;
        // Every run plays a new map unless a seed is asked for (to replay a bug).
        const char* seed = std::getenv("VORLINS_SEED");
        options.seed = seed ? std::strtoull(seed, nullptr, 10) : (static_cast<uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}();
        eng::Engine engine(options);
        vorlins::BuildGame(engine);
        return engine.RunDesktop();
    } catch (const eng::StartupError& e) {
        std::fprintf(stderr, "vorlins: %s\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vorlins: %s\n", e.what());
        return 1;
    }
}
