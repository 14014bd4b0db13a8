#pragma once
// The finds' manager: the item table, the find factory and the crafting recipes.
#include "frame/IManager.h"

class FindsManager : public ManagerInstance<FindsManager> {
public:
    void Initialize() override {
        BecomeInstance();
        isloaded = true;
    }
};
