// English texts of the text quest (its own keys), and the quest page's fixed words among the
// game's keys. Long texts separate paragraphs by an empty line and are shown untrimmed.
#include "localisation/LangEng.h"

void LangEng::InitQuestVorlins() {
    using enum TQLocalStrings;
    Add(Vorlins_Finder_Name, "Squashy");
    Add(Vorlins_Warrior_Name, "Croxy");
    Add(Vorlins_Scout_Name, "Rusty");
}

void LangEng::InitQuestFinds() {
    using enum TQLocalStrings;
    Add(Finds_Sword, "Sword");
    Add(Finds_HealthPotion, "Health potion");
    Add(Finds_Stone, "Stone");
    Add(Finds_Key, "Key");
    Add(Finds_Acorn, "Acorn");
    Add(Finds_Empty, "Empty");
    Add(Finds_Ink, "Inks of Eternity");
}

void LangEng::InitQuest1() {
    using enum TQLocalStrings;
    Add(Q1S0_A1_Run, "Next");
    // Choosing it moves straight on: no result is shown.
    Add(Q1S0_A1_Run_res, "");
    Add(Q1S1A1_LookAround, "Look around");
    Add(Q1S1A6_DrinkPotion, "Drink the potion");
    Add(Q1S2A_DrinkPotion, "Drink the potion");
    Add(Q1S3A_LookAround, "Look around");
    Add(Q1S3A_TakeAStone, "");
    Add(Q1S3A_TakeAStone_res, "");
    // Variants of one choice carry one text, so the player sees a single button.
    Add(Q1S4A_AttackWithStone, "Attack");
    Add(Q1S4A_Attack, "Attack");
    Add(Q1S4A_AttackLowHealth, "Attack");
    Add(Q1S5A_LookAround, "Look around");
    Add(Q1S6A_LookAround, "Look around");
    Add(Q1S7A_DrinkPotion, "Drink the potion");
    Add(Q1S8A_TakeCrystal, "Get the crystal and the fur coat");
    Add(Q1SDeath_title, "The end");
    Add(Q1SDeathA_Skip, "Skip the quest (return without the coat)");
}

void LangEng::InitQuestCommonn() {
    {
        using enum TQLocalStrings;
        // A chapter title is this text directly followed by a Roman numeral.
        Add(chapter, "Chapter ");
        Add(prologue, "Prologue");
        Add(empty, "");
        Add(choseAction, "What to do?");
        Add(health, "Health");
        Add(attack, "Attack");
        Add(bag, "Bag:");
    }
    using enum LocalStrings;
    Add(prologue, "Prologue");
    Add(TQchoseAction, "What to do?");
    Add(TQhealth, "Health");
    Add(TQattack, "Attack");
    Add(TQbag, "Bag:");
    Add(TQnext, "Next");
    Add(TQresult, "Result");
}
