#include "frame/ui/PreLoadScreen.h"

#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/pictures.h"
#include "engine/log.h"
#include "frame/base/GraphicsQuality.h"
#include "frame/flow/GameScene.h"

void PreLoadScreen::SetupGrLevel(int level) {
    qualityLevel = level;
    eng::Log::Debug("graphics quality " + std::to_string(level));
}

void PreLoadScreen::Start(int quality) {
    if (started_) return;  // a second tap while loading changes nothing
    started_ = true;
    SetupGrLevel(quality);
    // The costly part of the choice takes effect at once, before anything of the game is drawn.
    eng::Engine::Current().graphics().pictures().SetSharpness(GraphicsQualityOf(quality).pictureSharpness);
    StartRoutine("Load", Load());
}

eng::Routine PreLoadScreen::LoadLevel() {
    // The game scene is built a frame later, hidden, as a scene load in the background would be.
    co_await eng::NextFrame();
    BuildGameScene(eng::Engine::Current().scene());
    levelLoaded = true;
}

eng::Routine PreLoadScreen::Load() {
    StartRoutine("LoadLevel", LoadLevel());
    while (!levelLoaded) co_await eng::Wait(0.1);
    // Activate the game scene; the first scene goes.
    ShowGameScene(eng::Engine::Current().scene());
    eng::Destroy(gameObject());
}
