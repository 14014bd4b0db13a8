#pragma once
// The quest marker of a sector's view: shown while the sector is a quest sector whose quest has
// events left, made on first need.
#include "engine/handle.h"
#include "engine/object.h"

class Sector;

// Marks the marker's object; it has no behaviour.
class SectorQuestSelection : public eng::Component {};

class SectorQuestView : public eng::Component {
public:
    static constexpr const char* kSelectionTemplate = "QuestSectors/QuestSelection";

    eng::Handle<Sector> sector;
    eng::Handle<SectorQuestSelection> selection;

    void Initialize(Sector* s) { sector = s; }
    void UpdateView();
    void SwitchOn();
    void SwitchOff() { gameObject()->SetActive(false); }

    static eng::GameObject* MakeSelectionTemplate(eng::Scene& scene, eng::GameObject* parent);
};
