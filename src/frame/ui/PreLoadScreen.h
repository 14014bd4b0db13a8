#pragma once
// The first screen: three picture qualities (see GraphicsQuality.h for what each changes), then
// the game scene is loaded.
#include <string>

#include "engine/routine.h"
#include "engine/object.h"

class PreLoadScreen : public eng::Component {
public:
    void StartHigh() { Start(0); }
    void StartMid() { Start(1); }
    void StartLow() { Start(2); }
    void SetupGrLevel(int level);

    static inline int qualityLevel = 0;
    std::string levelName = "Game";
    // True once the game scene is built and waits to be shown.
    bool levelLoaded = false;

private:
    void Start(int quality);
    eng::Routine Load();
    eng::Routine LoadLevel();
    bool started_ = false;
};
