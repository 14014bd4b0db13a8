#pragma once
// An engine on a device that speaks a given language, with a language manager on it (not yet
// initialised, so a test can wire views first).
#include <string>

#include "engine/engine.h"
#include "localisation/LangManager.h"

struct LangWorld {
    static eng::EngineOptions Options(const std::string& language, eng::Backend backend, const std::string& dataDir) {
        eng::EngineOptions o;
        o.backend = backend;
        o.platform.language = language;
        o.platform.dataDir = dataDir;
        o.platform.deviceId = "lang-test-device-000000";
        return o;
    }

    explicit LangWorld(const std::string& language, eng::Backend backend = eng::Backend::Headless,
                       const std::string& dataDir = "")
        : engine(Options(language, backend, dataDir)) {
        managerObject = engine.scene().CreateObject("LangManager");
        manager = managerObject->AddComponent<LangManager>();
    }

    LangManager& Started() {
        manager->Initialize();
        return *manager;
    }

    eng::Engine engine;
    eng::GameObject* managerObject = nullptr;
    LangManager* manager = nullptr;
};
