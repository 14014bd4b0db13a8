/*
 * Keeps a sector's quest marker in step with its quest: UpdateView asks the quest and switches
 * this view's object on or off. The marker's picture is a child loaded at the first switch-on, so
 * later calls just toggle the parent.
 */
#include "map/screens/SectorQuestView.h"

#include "engine/sprite.h"
#include "frame/base/PrefabLoader.h"
#include "map/Sector.h"

void SectorQuestView::UpdateView() {
    Sector* s = sector.get();
    if (s && s->quest.IsQuestSector())
        SwitchOn();
    else
        SwitchOff();
}

void SectorQuestView::SwitchOn() {
    // When the loader gives nothing, `selection` stays empty and the next SwitchOn tries again.
    if (!selection) {
        if (eng::GameObject* o = PrefabLoader::GetPrefab(kSelectionTemplate)) {
            o->SetParent(gameObject(), false);
            o->SetLocalPosition({0, 0, -0.1f});
            o->SetLocalScale({1, 1, 1});
            selection = o->GetOrAddComponent<SectorQuestSelection>();
        }
    }
    gameObject()->SetActive(true);
}

eng::GameObject* SectorQuestView::MakeSelectionTemplate(eng::Scene& scene, eng::GameObject* parent) {
    eng::GameObject* o = scene.CreateObject("QuestSelection", parent);
    o->AddComponent<SectorQuestSelection>();
    o->AddComponent<eng::SpriteRenderer>("QuestSectors/QuestSelection", eng::Vec2{1.73f, 2.0f});
    return o;
}
