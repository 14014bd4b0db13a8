#pragma once
// Both text tables are filled by the same sixteen steps, always in this order: the game's groups
// first, then the text quest's. The last step also adds the quest page's own game keys.
template <class Table>
void RunFillSteps(Table& table) {
    table.InitDialogs();
    table.InitVorlins();
    table.InitButtons();
    table.InitFinds();
    table.InitFindKinds();
    table.InitLabels();
    table.InitLevelTargets();
    table.InitMessages();
    table.InitActions();
    table.InitEnemies();
    table.InitMapEvents();
    table.InitBuildings();
    table.InitQuestVorlins();
    table.InitQuestFinds();
    table.InitQuest1();
    table.InitQuestCommonn();
}
