#include "app/GameApp.h"

#include "frame/FrameTemplates.h"
#include "frame/GameScene.h"
#include "items/ItemTemplates.h"

namespace vorlins {

void BuildGame(eng::Engine& engine) {
    RegisterFrameTemplates(engine.templates());
    RegisterItemTemplates(engine.templates());
    BuildPreLoadScene(engine.scene());
}

}  // namespace vorlins
