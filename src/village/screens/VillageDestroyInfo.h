#pragma once
// The card that can show an assault's result: the lowered building's name, the report line and
// the building's picture at its new level. No step of an assault opens it: the message box
// alone reports one.
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "enemies/Enemy.h"  // the record holds a handle to the attacker
#include "units/AttackResult.h"

class Building;

class VillageDestroyInfo : public eng::Component {
public:
    void Initialize() {}
    void Setup(const AttackResult& result);
    void Open() { gameObject()->SetActive(true); }
    void Close() { gameObject()->SetActive(false); }

    AttackResult attackResult;
    // The first lowered building; none when nothing was.
    Building* building = nullptr;
    // Set on the scene; any may be absent.
    eng::Handle<eng::Label> buildingName;
    eng::Handle<eng::Label> description;
    eng::Handle<eng::Image> buildingImage;
};
