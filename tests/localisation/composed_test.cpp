// Texts that callers join from pieces, names and numbers, read end to end in each language.
#include <gtest/gtest.h>

#include <string>

#include "localisation/LSM.h"
#include "localisation/TextCase.h"
#include "localisation/lang_world.h"

namespace {
using enum LocalStrings;
std::string S(LocalStrings key) { return LSM::S(key); }
}  // namespace

TEST(LangComposed, JoinedTextsReadAsOneSentence) {
    LangWorld world("en");
    LangManager& m = world.Started();
    struct Row { Locals local; std::string (*compose)(); const char* expected; };
    const Row rows[] = {
        // A dead unit's page in its house, on the hard preset and on the others.
        {Locals::Rus, [] { return S(LABEL_VorlinIsDeadHard1) + S(VORLIN_FINDER_NAME_A) + S(LABEL_VorlinIsDeadHard2); },
         "Вы можете призвать Мякиша прямо сейчас, понизив уровень здания."},
        {Locals::Rus, [] { return S(LABEL_VorlinIsDead1) + S(VORLIN_SCOUT_NAME_A) + S(LABEL_VorlinIsDead2); },
         "Сила древа возродит Крадича в начале недели."},
        {Locals::Eng, [] { return S(LABEL_VorlinIsDead1) + S(VORLIN_PRINCESS_NAME_A) + S(LABEL_VorlinIsDead2); },
         "The Tree’s power will revive Gordy at the beginning of the week."},
        // The weather at a storm, with the wished find and a two-digit count of days.
        {Locals::Rus,
         [] { return S(MESSAGE_WeatherCounter_d1BAD) + S(FIND_Sapphire_n) + S(MESSAGE_WeatherCounter_d2) + "12" +
                     S(MESSAGE_WeatherCounter_d3); },
         "Гадич улучшит погоду, если получит подарок: Сапфир (осталось 12 дн.)"},
        {Locals::Eng,
         [] { return S(MESSAGE_WeatherCounter_d1BAD) + S(FIND_Sapphire_n) + S(MESSAGE_WeatherCounter_d2) + "12" +
                     S(MESSAGE_WeatherCounter_d3); },
         "Rozeze will improve the weather if he receives his gift: Sapphire. Left: 12 day(s)"},
        // The hurricane carries the Finder off.
        {Locals::Rus, [] { return S(MAPEVENTS_Hurricane_d1) + S(VORLIN_FINDER_NAME_A) + S(MAPEVENTS_Hurricane_d2); },
         "Смерч уносит Мякиша в неведомые земли."},
        {Locals::Eng, [] { return S(MAPEVENTS_Hurricane_d1) + S(VORLIN_FINDER_NAME_A) + S(MAPEVENTS_Hurricane_d2); },
         "The blizzard carries Squashy away to Neverland."},
        // The treasure stands on a line of its own, closed by a full stop.
        {Locals::Eng,
         [] { return S(MAPEVENTS_Treasure_d1) + S(VORLIN_SCOUT_NAME) + S(MAPEVENTS_Treasure_d2) + "\n" + S(FIND_Boots_n) + "."; },
         "Wandering around, Rusty has found a treasure: \nSwift boots."},
        {Locals::Rus,
         [] { return S(MAPEVENTS_Treasure_d1) + S(VORLIN_PRINCESS_NAME) + S(MAPEVENTS_Treasure_d2) + "\n" + S(FIND_Boots_n) + "."; },
         "Блуждая по округе, Горди находит сокровище: \nСапоги-скороходы."},
        // A find that needs a tool names the tool in lower case.
        {Locals::Eng,
         [] { return S(MESSAGE_PressFindLearnDilog_d1) + S(MESSAGE_PressFindLearnDilog_d2) + LowerCase(S(FIND_StoneAxe_n)) + "'"; },
         "To gather it you’ll have to go to that sector. Also you need an instrument in the skilled paws of Squashy: 'stone axe'"},
        {Locals::Rus,
         [] { return S(MESSAGE_PressFindLearnDilog_d1) + S(MESSAGE_PressFindLearnDilog_d2) + LowerCase(S(FIND_Pickax_n)) + "'"; },
         "Для сбора нужно прийти на сектор. Также понадобится инструмент в умелых лапах Мякиша: 'кирка'"},
        // A tool its carrier may not use, and the name of a unit after the pieces.
        {Locals::Rus,
         [] { return S(MESSAGE_ActionNotAllowed_d1) + S(ACTIONS_Mine_h) + S(MESSAGE_ActionNotAllowed_d2) + S(VORLIN_PRINCESS_NAME_G); },
         "Действие 'Копать киркой' недоступно для Горди"},
        {Locals::Eng, [] { return S(MESSAGE_LowExp_d) + S(ACTIONS_Bow_h) + "'"; },
         "A vorlin doesn’t have enough skill for this action: 'Distance attack'"},
        {Locals::Rus, [] { return S(MAPEVENTS_HealthBerry_d) + S(VORLIN_SCOUT_NAME_G); }, "Вкусная ягода восстановила здоровье Крадича"},
        {Locals::Eng, [] { return S(VORLIN_PRINCESS_NAME) + S(MAPEVENTS_FrostyPaw_d); }, "Gordy’s paw was frostbitten by snow."},
        {Locals::Rus, [] { return S(VORLIN_PRINCESS_NAME) + S(MAPEVENTS_BeeAmbush_d); }, "Горди попадает в пчелиную западню."},
        {Locals::Rus,
         [] { return S(MAPEVENTS_ScorpionsAmbush_d1) + S(VORLIN_WARRIOR_NAME) + S(MAPEVENTS_ScorpionsAmbush_d2); },
         "Блуждая по округе, Крокси натыкается на скорпиона."},
        // The recipe book's page of a find the workshop cannot make yet, and a torch's count.
        {Locals::Rus, [] { return S(MESSAGE_UnknownFind_d1) + "3" + S(MESSAGE_UnknownFind_d2); },
         "Для создания этого предмета необходима мастерская 3 уровня"},
        {Locals::Eng, [] { return S(MESSAGE_UnknownFind_d1) + "3" + S(MESSAGE_UnknownFind_d2); },
         "For creating this thing the level 3 workshop is needed."},
        {Locals::Eng, [] { return S(MESSAGE_TorchInstalledBookInfo) + "7/" + "15"; }, "Installed: 7/15"},
        {Locals::Rus, [] { return S(MESSAGE_AttackVillageBuildingCrushed) + S(BUILDING_Market_n); },
         "Кровожадные монстры разрушили здание: Рынок"},
    };
    for (const Row& r : rows) {
        m.ChoseLocal(r.local);
        EXPECT_EQ(r.compose(), r.expected) << LocalsName(r.local);
    }
}

TEST(LangComposed, LowerCaseKnowsLatinAndCyrillicAndKeepsTheRest) {
    struct Row { const char* in; const char* out; };
    const Row rows[] = {
        {"Stone Axe", "stone axe"},          {"Кирка", "кирка"},
        {"Сапоги-скороходы", "сапоги-скороходы"}, {"ЁЛКА Ѓ", "ёлка ѓ"},
        {"ÀÉÎ ×", "àéî ×"},                  {"Inks of Eternity ’", "inks of eternity ’"},
        {"", ""},                            {"\xC0\x80Z\xFF", "\xC0\x80z\xFF"},
    };
    for (const Row& r : rows) EXPECT_EQ(LowerCase(r.in), r.out) << r.in;
}
