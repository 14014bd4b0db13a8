#include <cstdio>

#include "engine/engine.h"

int main() {
    try {
        eng::EngineOptions o;
        o.backend = eng::Backend::Desktop;
        eng::Engine engine(o);
        return engine.RunDesktop();
    } catch (const eng::StartupError& e) {
        std::fprintf(stderr, "vorlins: %s\n", e.what());
        return 1;
    }
}
