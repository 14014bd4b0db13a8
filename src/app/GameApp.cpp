#include "app/GameApp.h"

#include "frame/FrameTemplates.h"
#include "frame/GameScene.h"

namespace vorlins {

void BuildGame(eng::Engine& engine) {
    RegisterFrameTemplates(engine.templates());
    BuildPreLoadScene(engine.scene());
}

}  // namespace vorlins
