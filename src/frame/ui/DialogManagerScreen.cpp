// The dialog manager's window, made from its template for each showing and destroyed after it
// with the HUD shown again: the screen half of the manager, kept with the screens.
#include "frame/services/DialogManager.h"

#include "campaign/screens/SceneDialogView.h"
#include "engine/log.h"
#include "engine/object.h"
#include "frame/base/PrefabLoader.h"
#include "frame/ui/Interface.h"
#include "frame/ui/ScreenManager.h"

SceneDialogView* DialogManager::GetDialogScreen(eng::GameObject* parent) {
    eng::GameObject* o = PrefabLoader::GetPrefab(dialogPrefabPath);
    if (!o) return nullptr;
    auto* view = o->GetComponent<SceneDialogView>();
    if (!view) {
        eng::Log::Error("the scene-dialog template has no dialog window");
        eng::Destroy(o);
        return nullptr;
    }
    isActiveDialog = true;
    view->Initialize();
    if (parent) o->SetParent(parent, false);
    o->SetLocalPosition({0, 0, 0});
    o->SetLocalScale({1, 1, 1});
    return view;
}

void DialogManager::DestroyDiaogScreen(eng::GameObject* go) {
    if (go) eng::Destroy(go);
    PrefabLoader::ClearMemory();
    isActiveDialog = false;
    if (auto* sm = ScreenManager::Instance; sm && sm->interfaceBlock) sm->interfaceBlock->UpdateVisibility();
}
