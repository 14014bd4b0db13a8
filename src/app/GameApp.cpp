/*
 * Fills the engine's template registry with the frame, item, quest page, enemy and map templates,
 * then builds the preload scene last, so the templates are already registered when the first scene
 * is made.
 */
#include "app/GameApp.h"

#include "enemies/screens/EnemyTemplates.h"
#include "frame/ui/FrameTemplates.h"
#include "frame/flow/GameScene.h"
#include "items/screens/ItemTemplates.h"
#include "map/screens/MapTemplates.h"
#include "textquest/screens/TQSceneBuild.h"

namespace vorlins {

void BuildGame(eng::Engine& engine) {
    RegisterFrameTemplates(engine.templates());
    RegisterItemTemplates(engine.templates());
    engine.templates().Register(kTQPageTemplate, &MakeQuestPageTemplate);
    RegisterEnemyTemplates(engine.templates());
    RegisterMapTemplates(engine.templates());
    BuildPreLoadScene(engine.scene());
}

}  // namespace vorlins
