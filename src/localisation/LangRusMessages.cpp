// Russian level task texts and message-box texts. Pieces that callers join keep the spaces and
// signs at their ends.
#include "localisation/LangRus.h"

void LangRus::InitLevelTargets() {
    using enum LocalStrings;
    // The text-quest level: its book opens in place of the task message.
    Add(LEVELTARGET_18, "");
}

void LangRus::InitMessages() {
    using enum LocalStrings;
    Add(MESSAGE_Task, "Задача");
    Add(MESSAGE_AttentionHeader, "Внимание!");
    Add(MESSAGE_Autors_n, "Авторы");
    Add(MESSAGE_NoInstrument_d, "Для этого мне нужен инструмент: ");
    Add(MESSAGE_LowExp_d, "У ворлина слишком мало опыта для действия '");
    Add(MESSAGE_ActionNotAllowed_d1, "Действие '");
    Add(MESSAGE_ActionNotAllowed_d2, "' недоступно для ");
    Add(MESSAGE_PressFindLearnDilog_d1, "Для сбора нужно прийти на сектор.");
    Add(MESSAGE_PressFindLearnDilog_d2, " Также понадобится инструмент в умелых лапах Мякиша: '");
    Add(MESSAGE_AttackVillageBuildingCrushed, "Кровожадные монстры разрушили здание: ");
    Add(MESSAGE_UnknownFind_h, "Неизвестно");
    Add(MESSAGE_UnknownFind_d1, "Для создания этого предмета необходима мастерская ");
    Add(MESSAGE_UnknownFind_d2, " уровня");
    Add(MESSAGE_FindDescr_Attack, "Атака +");
    Add(MESSAGE_FindDescr_Defence, "Защита +");
    Add(MESSAGE_FindDescr_Health, "Здоровье +");
    Add(MESSAGE_FindDescr_Instrument, "Позволяет добывать: ");
    Add(MESSAGE_WeatherCounter_hGOOD, "Ясно");
    Add(MESSAGE_WeatherCounter_hNORM, "Лёгкие облака");
    Add(MESSAGE_WeatherCounter_hBAD, "Ураган");
    Add(MESSAGE_WeatherCounter_d1BAD, "Гадич улучшит погоду, если получит подарок: ");
    Add(MESSAGE_WeatherCounter_d2, " (осталось ");
    Add(MESSAGE_WeatherCounter_d3, " дн.)");
    Add(MESSAGE_TorchInstalledBookInfo, "Установлено: ");
    Add(MESSAGE_FirstPoisoned_h, "Отравление");
    Add(MESSAGE_TreeUpgrade1Level_h, "Мудрость древа");
    Add(MESSAGE_TreeUpgrade1Level_d, "Древняя магия увеличила жизни ворлинов.");
    Add(MESSAGE_TreeUpgrade2Level_h, "Мудрость древа");
    Add(MESSAGE_TreeUpgrade2Level_d, "Древняя магия увеличила защиту ворлинов.");
    Add(MESSAGE_TreeUpgrade3Level_h, "Мудрость древа");
    Add(MESSAGE_TreeUpgrade3Level_d, "Древняя магия увеличила атаку ворлинов.");
    // The main menu's warning and credits.
    Add(MESSAGE_NewGameAttention, "Игра уже идёт. Если начать новую, текущая будет потеряна. Начать заново?");
    Add(MESSAGE_Autors_d1, "История, задумка и программа: команда «Ворлинов»");
    Add(MESSAGE_Autors_d2, "Рисунки, музыка и звуки созданы для этой игры");
    Add(MESSAGE_Autors_d3, "Спасибо, что играете и бережёте маленький народ!");
}
