#pragma once
// A sector's link to the sector quest.
class Sector;

class SectorQuest {
public:
    Sector* sector = nullptr;

    // The sector has a quest surface and the quest on that very surface has not ended.
    bool IsQuestSector() const;
};
