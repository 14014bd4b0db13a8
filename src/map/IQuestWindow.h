#pragma once
// What the sector quests ask of the quest window.
class Sector;

class IQuestWindow {
public:
    virtual ~IQuestWindow() = default;
    // One face-down card per event left in the active quest.
    virtual void Initialize(Sector& sector) = 0;
    virtual void Show() = 0;
};
