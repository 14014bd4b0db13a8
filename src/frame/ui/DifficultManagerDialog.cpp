// The difficulty manager's dialog, made from its template under the HUD's place for it and
// closed with the HUD shown again: the screen half of the manager, kept with the screens.
#include "frame/services/DifficultManager.h"

#include "engine/object.h"
#include "frame/base/PrefabLoader.h"
#include "frame/ui/DifficultyLevelDialog.h"
#include "frame/ui/Interface.h"
#include "frame/ui/ScreenManager.h"

DifficultyLevelDialog* DifficultManager::GetDialog(eng::GameObject* parent) {
    if (dialog) return dialog.get();
    eng::GameObject* o = PrefabLoader::GetPrefab(dialogPath);
    if (!o) return nullptr;
    auto* d = o->GetComponent<DifficultyLevelDialog>();
    if (!d) {
        eng::Destroy(o);
        return nullptr;
    }
    d->Initialize();
    if (parent) o->SetParent(parent, false);
    o->SetLocalPosition({0, 0, 0});
    o->SetLocalScale({1, 1, 1});
    dialog = d;
    return d;
}

void DifficultManager::CloseDialog() {
    if (dialog) eng::Destroy(dialog->gameObject());
    dialog.reset();
    PrefabLoader::ClearMemory();
    if (auto* sm = ScreenManager::Instance; sm && sm->interfaceBlock) sm->interfaceBlock->UpdateVisibility();
}
