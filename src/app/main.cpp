// vorlins: the game in a window.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

#include "app/DemoScene.h"
#include "app/GameApp.h"
#include "engine/engine.h"
#include "engine/log.h"

int main(int argc, char** argv) {
    bool demo = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--demo") == 0) {
            demo = true;
        } else if (std::strcmp(argv[i], "--help") == 0) {
            // Help returns before the engine is built, so no window opens. Arguments are read left
            // to right, so an unknown option ahead of --help ends the run with 2.
            std::puts("usage: vorlins [--demo]\n  --demo  a small scene that shows the engine at work");
            return 0;
        } else {
            std::fprintf(stderr, "vorlins: unknown option %s (see --help)\n", argv[i]);
            return 2;
        }
    }
    // Players see warnings and errors; VORLINS_DEBUG=1 adds the debug lines.
    const char* debug = std::getenv("VORLINS_DEBUG");
    // Unset, empty and exactly "0" keep the debug lines off; other text, such as "00" or "no",
    // turns them on.
    bool wantDebug = debug && *debug && std::strcmp(debug, "0") != 0;
    eng::Log::SetPrintLevel(wantDebug ? eng::LogLevel::Debug : eng::LogLevel::Warning);
    try {
        eng::EngineOptions options;
        options.backend = eng::Backend::Desktop;
        // Every run plays a new map unless a seed is asked for (to replay a bug).
        const char* seed = std::getenv("VORLINS_SEED");
        // Two 32-bit draws make one 64-bit seed: the first is widened before the shift and fills
        // the upper half, the second the lower. Text with no leading number reads as seed 0.
        options.seed = seed ? std::strtoull(seed, nullptr, 10)
                            : (static_cast<uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}();
        // Built inside the try, so a failed start ends with a message on stderr and exit code 1.
        eng::Engine engine(options);
        if (demo)
            vorlins::BuildDemoScene(engine);
        else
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
