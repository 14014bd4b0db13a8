// Russian texts of the text quest (its own keys), and the quest page's fixed words among the
// game's keys. Long texts separate paragraphs by an empty line and are shown untrimmed.
#include "localisation/LangRus.h"

void LangRus::InitQuestVorlins() {
    using enum TQLocalStrings;
    Add(Vorlins_Finder_Name, "Мякиш");
    Add(Vorlins_Warrior_Name, "Крокси");
    Add(Vorlins_Scout_Name, "Крадич");
}

void LangRus::InitQuestFinds() {
    using enum TQLocalStrings;
    Add(Finds_Sword, "Меч");
    Add(Finds_HealthPotion, "Зелье здоровья");
    Add(Finds_Stone, "Камень");
    Add(Finds_Key, "Ключ");
    Add(Finds_Acorn, "Жёлудь");
    Add(Finds_Empty, "Пусто");
    Add(Finds_Ink, "Чернила вечности");
}

void LangRus::InitQuest1() {
    using enum TQLocalStrings;
    Add(Q1S0_A1_Run, "Далее");
    // Choosing it moves straight on: no result is shown.
    Add(Q1S0_A1_Run_res, "");
    Add(Q1S3A_TakeAStone, "");
    Add(Q1S3A_TakeAStone_res, "");
    // Variants of one choice carry one text, so the player sees a single button.
    Add(Q1S4A_AttackWithStone, "Напасть");
    Add(Q1S4A_Attack, "Напасть");
    Add(Q1S4A_AttackLowHealth, "Напасть");
    Add(Q1SDeath_title, "Конец");
}

void LangRus::InitQuestCommonn() {
    {
        using enum TQLocalStrings;
        // A chapter title is this text directly followed by a Roman numeral.
        Add(chapter, "Глава ");
        Add(prologue, "Пролог");
        Add(empty, "");
        Add(choseAction, "Что будем делать?");
        Add(health, "Здоровье");
        Add(attack, "Атака");
        Add(bag, "В сумке:");
    }
    using enum LocalStrings;
    Add(prologue, "Пролог");
    Add(TQchoseAction, "Что будем делать?");
    Add(TQhealth, "Здоровье");
    // The page's caption reads "strength", unlike the quest's own word for attack.
    Add(TQattack, "Сила");
    Add(TQbag, "В сумке:");
    Add(TQnext, "Далее");
    Add(TQresult, "Результат");
}
