#pragma once
// The thirteen cell backgrounds and the rule that picks one for a cell's type and state.
#include <string>

#include "engine/object.h"
#include "items/kinds/CellStates.h"
#include "items/kinds/CellTypes.h"

class CellsAssets : public eng::Component {
public:
    // The background of a cell; empty for a portrait cell that shows none in that state.
    std::string GetSprite(CellTypes type, CellStates state) const;
    // The cells manager's set, or the default set when there is no manager (tests of one cell).
    static const CellsAssets& Current();

    std::string cellActive = "UI/Cells/CellActive";
    std::string cellEmpty = "UI/Cells/CellEmpty";
    std::string cellAvailable = "UI/Cells/CellAvailable";
    std::string cellBlocked = "UI/Cells/CellBlocked";
    std::string marketBlocked = "UI/Cells/MarketBlocked";
    std::string upgradeBlocked = "UI/Cells/UpgradeBlocked";
    std::string trollCanEat = "UI/Cells/TrollCanEat";
    std::string farmBlocked = "UI/Cells/FarmBlocked";
    std::string treeFree = "UI/Cells/TreeFree";
    std::string treeBlocked = "UI/Cells/TreeBlocked";
    std::string treeAv = "UI/Cells/TreeAv";
    std::string cellNotWork = "UI/Cells/CellNotWork";
    std::string cellMenuOpened = "UI/Cells/CellMenuOpened";
};
