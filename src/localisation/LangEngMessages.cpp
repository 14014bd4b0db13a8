// English level task texts and message-box texts. Pieces that callers join keep the spaces and
// signs at their ends.
#include "localisation/LangEng.h"

void LangEng::InitLevelTargets() {
    using enum LocalStrings;
    // The text-quest level: its book opens in place of the task message.
    Add(LEVELTARGET_18, "");
}

void LangEng::InitMessages() {
    using enum LocalStrings;
    Add(MESSAGE_Task, "Task");
    Add(MESSAGE_AttentionHeader, "Attention!");
    Add(MESSAGE_Autors_n, "Authors");
    Add(MESSAGE_NoInstrument_d, "We need a tool: ");
    Add(MESSAGE_LowExp_d, "A vorlin doesn’t have enough skill for this action: '");
    Add(MESSAGE_ActionNotAllowed_d1, "Action '");
    Add(MESSAGE_ActionNotAllowed_d2, "' is not available for ");
    Add(MESSAGE_AttackVillageBuildingCrushed, "Monsters destroyed a building: ");
    Add(MESSAGE_UnknownFind_h, "Unknown");
    Add(MESSAGE_UnknownFind_d1, "For creating this thing the level ");
    Add(MESSAGE_UnknownFind_d2, " workshop is needed.");
    Add(MESSAGE_FindDescr_Attack, "Attack +");
    Add(MESSAGE_FindDescr_Defence, "Protection +");
    Add(MESSAGE_FindDescr_Health, "Health +");
    Add(MESSAGE_FindDescr_Instrument, "Allows you to gather: ");
    Add(MESSAGE_WeatherCounter_hGOOD, "Clear Sky");
    Add(MESSAGE_WeatherCounter_hNORM, "Light clouds");
    Add(MESSAGE_WeatherCounter_hBAD, "Storm");
    Add(MESSAGE_WeatherCounter_d1BAD, "Rozeze will improve the weather if he receives his gift: ");
    Add(MESSAGE_WeatherCounter_d2, ". Left: ");
    Add(MESSAGE_WeatherCounter_d3, " day(s)");
    Add(MESSAGE_TorchInstalledBookInfo, "Installed: ");
    Add(MESSAGE_FirstPoisoned_h, "Poisoning");
    Add(MESSAGE_PressFindLearnDilog_d1, "To gather it you’ll have to go to that sector.");
    Add(MESSAGE_PressFindLearnDilog_d2, " Also you need an instrument in the skilled paws of Squashy: '");
    // Only this table has the third piece; nothing shows it.
    Add(MESSAGE_PressFindLearnDilog_d3, "");
    // In English all three levels of the Tree name the same gift.
    Add(MESSAGE_TreeUpgrade1Level_h, "Tree Wisdom");
    Add(MESSAGE_TreeUpgrade1Level_d, "Ancient magic has increased the lives of vorlins.");
    Add(MESSAGE_TreeUpgrade2Level_h, "Tree Wisdom");
    Add(MESSAGE_TreeUpgrade2Level_d, "Ancient magic has increased the lives of vorlins.");
    Add(MESSAGE_TreeUpgrade3Level_h, "Tree Wisdom");
    Add(MESSAGE_TreeUpgrade3Level_d, "Ancient magic has increased the lives of vorlins.");
    // The main menu's warning and credits.
    Add(MESSAGE_NewGameAttention, "A game is in progress. If you start a new one, the current game will be lost. Start anew?");
    Add(MESSAGE_Autors_d1, "Story, design and code: the Vorlins team");
    Add(MESSAGE_Autors_d2, "Pictures, music and sounds were made for this game");
    Add(MESSAGE_Autors_d3, "Thank you for playing and for caring for the little folk!");
}
