#pragma once
// The base of a building's rooms. A building lets each of its rooms react to every level change
// and to a reset; a room with news for the player (a ripe harvest) raises the building's badge.
class Building;

class IBuildingRoom {
public:
    virtual ~IBuildingRoom() = default;

    virtual void Initialize(Building* owner) { building = owner; }
    virtual void ProcessLevelChange() {}
    virtual void Reset() { isNews = false; }
    bool IsNews() const { return isNews; }

    bool isNews = false;

protected:
    Building* building = nullptr;
};
