/*
 * Passes a tap on with the Finder, or does nothing while no Finder exists.
 */
#include "units/actions/ActionTest.h"

#include "units/TrollKinds.h"
#include "units/TrollsManager.h"
#include "units/actions/ActionWorld.h"

void ActionTest::OnTap() {
    if (TrollsManager::Instance && TrollsManager::Instance->finder)
        ActionWorld::ShowActionsIfSelected(*TrollsManager::Instance->finder);
}
