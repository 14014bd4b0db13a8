// Which keys have a text in which table, and the texts that are fixed word for word.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "localisation/LangEng.h"
#include "localisation/LangRus.h"

namespace {

using enum LocalStrings;

// The group a game key belongs to, by its name; `empty` stands among the map events.
std::string GroupOf(LocalStrings key) {
    // A key's group is whatever stands before the first underscore of its name:
    // VORLIN_FINDER_NAME_D gives VORLIN, and MESSAGE_FindDescr_Attack gives MESSAGE.
    std::string_view name = KeyName(key);
    // This has to come before the underscore search. The name `empty` has no underscore, so it
    // would otherwise land in the unnamed group, which would then count 8 entries instead of 7 and
    // leave MAPEVENTS with 57 instead of 58.
    if (name == "empty") return "MAPEVENTS";
    size_t cut = name.find('_');
    // A name without an underscore, such as TQattack, goes to the unnamed group "". Without the
    // npos case, substr would return the whole name and every such key would become a group of its
    // own. The result is copied into a string, so it does not depend on the view.
    return cut == std::string_view::npos ? "" : std::string(name.substr(0, cut));
}

// Keys that neither table has a text for, outside the scene dialogs.
const std::set<LocalStrings> kNoText = {BUTTON_PRINCESS, LABEL_PrincessName, LABEL_PrincessWishes,
                                        TROLL_Finder_Name, TROLL_Scout_Name, TROLL_Warrior_Name,
                                        FIND_None_n, FIND_None_d, FIND_None_s, LEVELTARGET_34, LEVELTARGET_35,
                                        MESSAGE_SpiderTamed_h, MESSAGE_SpiderTamed_d};

// Counts the stored entries of one group by trying every key value against the table. An entry
// whose text is empty, such as LEVELTARGET_18, counts like any other; only a key with no entry is
// left out.
int CountIn(const ILangDoc& table, const std::string& group) {
    int n = 0;
    // The walk covers the values from 0 up to kLocalStringsCount - 1, so it relies on the keys
    // being numbered without gaps and on the count following the last of them.
    for (int v = 0; v < kLocalStringsCount; ++v) {
        auto key = static_cast<LocalStrings>(v);
        // The group is compared as a whole word, not as a prefix, so counting FIND does not pick
        // up the FINDKIND keys.
        if (GroupOf(key) == group && table.Dictionary().Contains(key)) ++n;
    }
    return n;
}

}  // namespace

// Guards against a text being dropped or added unnoticed. DIALOG has no row here, because its
// lines are counted by the test of the totals. A new key with a text needs its group's number
// raised here and the totals raised there.
TEST(LangPresence, EachGroupHoldsItsListedNumberOfEntries) {
    struct Row { const char* group; int english, russian; };
    // The languages differ in one row only: MESSAGE has 109 entries in English and 108 in Russian,
    // because MESSAGE_PressFindLearnDilog_d3 is missing from the Russian table. TROLL is listed
    // with 0 so that a text given to one of its keys is noticed. The last row, with an empty name,
    // is for keys without an underscore.
    const Row rows[] = {{"VORLIN", 22, 22},   {"BUTTON", 13, 13}, {"FIND", 231, 231},    {"FINDKIND", 9, 9},
                        {"LABEL", 62, 62},    {"LEVELTARGET", 33, 33}, {"MESSAGE", 109, 108}, {"TROLL", 0, 0},
                        {"ACTIONS", 50, 50},  {"ENEMY", 28, 28},  {"DEN", 16, 16},       {"MAPEVENTS", 58, 58},
                        {"BUILDING", 18, 18}, {"", 7, 7}};
    // The tables are built directly, with no manager and no chosen language, so the counts show
    // what each table stores and not what a lookup falls back to.
    LangEng eng;
    LangRus rus;
    // The expectations do not stop the loop, so one run reports every group whose count is off,
    // each with its language.
    for (const Row& r : rows) {
        EXPECT_EQ(CountIn(eng, r.group), r.english) << r.group << " in English";
        EXPECT_EQ(CountIn(rus, r.group), r.russian) << r.group << " in Russian";
    }
}

// Outside the dialogs every key has a text in both tables, but for the listed gaps and the one
// key only the English table has.
TEST(LangPresence, EveryKeyOutsideTheDialogsHasATextExactlyWhereListed) {
    LangEng eng;
    LangRus rus;
    for (int v = 0; v < kLocalStringsCount; ++v) {
        auto key = static_cast<LocalStrings>(v);
        // The dialogs have gaps of their own, which
        // LangTables.KeysWithoutATextHaveNoEntryInEitherTable lists key by key, so they are passed
        // over here.
        if (GroupOf(key) == "DIALOG") continue;
        // The check works both ways: a listed key that gains a text fails just as an unlisted key
        // without one does. Whoever writes a text for a key in kNoText must also take it off that
        // list.
        bool expected = !kNoText.contains(key);
        EXPECT_EQ(eng.Dictionary().Contains(key), expected) << KeyName(key) << " in English";
        // For MESSAGE_PressFindLearnDilog_d3 the expectation turns to false in Russian while it
        // stays true in English. For every other key both tables must agree.
        EXPECT_EQ(rus.Dictionary().Contains(key), expected && key != MESSAGE_PressFindLearnDilog_d3)
            << KeyName(key) << " in Russian";
    }
}

// The totals hold once the scene dialogs' lines are written (404 a language); until then this
// says so rather than failing on texts that are not this table's to write yet.
TEST(LangPresence, TheTablesHoldTheirTotalsOfGameEntries) {
    LangEng eng;
    LangRus rus;
    // One language being short is enough to skip, and the skip leaves the test at once, so the
    // totals below are not compared. A count above 404 does not skip; the extra entries then show
    // up as a wrong total.
    if (CountIn(eng, "DIALOG") < 404 || CountIn(rus, "DIALOG") < 404)
        GTEST_SKIP() << "the scene dialogs hold " << CountIn(eng, "DIALOG") << " and " << CountIn(rus, "DIALOG")
                     << " of their 404 lines";
    // The totals are the sums of the group rows plus the dialogs: 656 + 404 = 1060 in English and
    // 655 + 404 = 1059 in Russian. A change to any row of the group test therefore has to be
    // carried over to these numbers.
    EXPECT_EQ(eng.Dictionary().size(), 1060);
    EXPECT_EQ(rus.Dictionary().size(), 1059);
}

TEST(LangPresence, FixedTextsStandWordForWord) {
    // The table's answer is a string object, so the comparison with these literals is by content
    // and not by address.
    struct Row { LocalStrings key; const char* english; const char* russian; };
    // Many rows are pieces to be joined around a name or number, so their outer spaces and signs
    // belong to the text. MESSAGE_ActionNotAllowed_d1 opens a quote that d2 closes, and the
    // Russian MESSAGE_WeatherCounter_d2 opens a bracket that d3 closes; such pairs must change
    // together. A Vorlin's name has several forms because Russian declines it: Мякиш becomes
    // Мякишу under _D and Мякиша under _A and _G, while English repeats one form. Rows with two
    // empty texts pin entries that are meant to show nothing.
    const Row rows[] = {
        {FINDKIND_FOOD, "Food", "Еда"},
        {FINDKIND_RESOURCE, "Resources", "Ресурсы"},
        {FINDKIND_WEAPON, "Weapon", "Оружие"},
        {FINDKIND_MATERIALS, "Materials", "Материалы"},
        {FINDKIND_INSTRUMENT, "Tools", "Инструменты"},
        {FINDKIND_POTION, "Potions", "Напитки"},
        {FINDKIND_ATTIRES, "Rarities", "Редкости"},
        {FINDKIND_PEARL, "Pearl", "Кристаллы"},
        {FINDKIND_NONE, "All", "Все"},
        {VORLIN_FINDER_NAME, "Squashy", "Мякиш"},
        {VORLIN_FINDER_NAME_D, "Squashy", "Мякишу"},
        {VORLIN_FINDER_NAME_A, "Squashy", "Мякиша"},
        {VORLIN_FINDER_NAME_G, "Squashy", "Мякиша"},
        {VORLIN_WARRIOR_NAME, "Croxy", "Крокси"},
        {VORLIN_WARRIOR_NAME_D, "Croxy", "Крокси"},
        {VORLIN_WARRIOR_NAME_A, "Croxy", "Крокси"},
        {VORLIN_WARRIOR_NAME_G, "Croxy", "Крокси"},
        {VORLIN_SCOUT_NAME, "Rusty", "Крадич"},
        {VORLIN_SCOUT_NAME_D, "Rusty", "Крадичу"},
        {VORLIN_SCOUT_NAME_A, "Rusty", "Крадича"},
        {VORLIN_SCOUT_NAME_G, "Rusty", "Крадича"},
        {VORLIN_PRINCESS_NAME, "Gordy", "Горди"},
        {VORLIN_PRINCESS_NAME_D, "Gordy", "Горди"},
        {VORLIN_PRINCESS_NAME_A, "Gordy", "Горди"},
        {VORLIN_PRINCESS_NAME_G, "Gordy", "Горди"},
        {VORLIN_WIZARD_NAME, "Sofulus", "Мудрич"},
        {VORLIN_TRADER_NAME, "Swindly", "Прохвост"},
        {VORLIN_WINTERELLA_NAME, "Winterella", "Змерзлина"},
        {VORLIN_PEASANT_MALE_NAME, "Peasant", "Крестьянин"},
        {VORLIN_PEASANT_FEMALE_NAME, "Peasant woman", "Крестьянка"},
        {VORLIN_WIZARD_EVIL_NAME, "Rozeze", "Гадич"},
        {BUTTON_NEW_GAME, "New Game", "Новая игра"},
        {BUTTON_CONTINUE, "Run", "Далее"},
        {BUTTON_CRAFT, "Craft", "Крафт"},
        {BUTTON_RESURRECT, "Resurrect", "Призвать"},
        {BUTTON_FIND, "Find", "Найти"},
        {BUTTON_UPGRADE, "Upgrade", "Улучшить"},
        {BUTTON_WORKSHOP, "Workshop", "Крафт"},
        {BUTTON_MARKET, "Market", "Рынок"},
        {BUTTON_HOUSE, "House", "В дом"},
        {BUTTON_CREATE, "Create", "Создать"},
        {BUTTON_SELL, "Sell", "Сделка"},
        {BUTTON_FARM, "Farm", "Ферма"},
        {BUTTON_START_GAME, "Start Game!", "Начать игру!"},
        {LABEL_VorlinIsDead1, "The Tree’s power will revive ", "Сила древа возродит "},
        {LABEL_VorlinIsDead2, " at the beginning of the week.", " в начале недели."},
        {LABEL_VorlinIsDeadHard1, "You can call ", "Вы можете призвать "},
        {LABEL_VorlinIsDeadHard2, " right now by lowering the level of his building.", " прямо сейчас, понизив уровень здания."},
        {LABEL_Hand_pick, "Hand", "Ручной сбор"},
        {LABEL_WarriorHouse, "Croxy", "Дом Крокси"},
        {LABEL_FinderHouse, "Squashy", "Дом Мякиша"},
        {LABEL_ScoutHouse, "Rusty", "Дом Крадича"},
        {LABEL_PrincessHouse, "Gordy", "Дом Горди"},
        {LABEL_FinderIsOut, "Squashy is out. Find him?", "Мякиш ушёл добывать еду и ресурсы. Найти его на карте?"},
        {LABEL_Vorlins, "Vorlins", "Ворлины"},
        {LABEL_Wall, "Fence", "Изгородь"},
        {LABEL_MagicShop_Title, "Magic shop", "Чудо-лавка"},
        {LABEL_MagicShop_NoGoods, "Sorry, young vorlin, I don't have any goods...", "К сожалению, мне нечего тебе продать, молодой ворлин..."},
        {LABEL_MagicShop_Receive, "Get", "Получить"},
        {LABEL_DifChose_Casual, "Casual", "Просто"},
        {LABEL_DifChose_Normal, "Normal", "Средне"},
        {LABEL_DifChose_Hard, "Hard", "Сложно"},
        {LABEL_Titles_h1, "They lived long and...", "Жили они долго и..."},
        {LABEL_Titles_h4, "See you soon!", "До новых встреч!"},
        {MESSAGE_Task, "Task", "Задача"},
        {MESSAGE_AttentionHeader, "Attention!", "Внимание!"},
        {MESSAGE_Autors_n, "Authors", "Авторы"},
        {MESSAGE_NoInstrument_d, "We need a tool: ", "Для этого мне нужен инструмент: "},
        {MESSAGE_LowExp_d, "A vorlin doesn’t have enough skill for this action: '", "У ворлина слишком мало опыта для действия '"},
        {MESSAGE_ActionNotAllowed_d1, "Action '", "Действие '"},
        {MESSAGE_ActionNotAllowed_d2, "' is not available for ", "' недоступно для "},
        {MESSAGE_PressFindLearnDilog_d1, "To gather it you’ll have to go to that sector.", "Для сбора нужно прийти на сектор."},
        {MESSAGE_PressFindLearnDilog_d2, " Also you need an instrument in the skilled paws of Squashy: '", " Также понадобится инструмент в умелых лапах Мякиша: '"},
        {MESSAGE_AttackVillageBuildingCrushed, "Monsters destroyed a building: ", "Кровожадные монстры разрушили здание: "},
        {MESSAGE_UnknownFind_h, "Unknown", "Неизвестно"},
        {MESSAGE_UnknownFind_d1, "For creating this thing the level ", "Для создания этого предмета необходима мастерская "},
        {MESSAGE_UnknownFind_d2, " workshop is needed.", " уровня"},
        {MESSAGE_FindDescr_Attack, "Attack +", "Атака +"},
        {MESSAGE_FindDescr_Defence, "Protection +", "Защита +"},
        {MESSAGE_FindDescr_Health, "Health +", "Здоровье +"},
        {MESSAGE_FindDescr_Instrument, "Allows you to gather: ", "Позволяет добывать: "},
        {MESSAGE_WeatherCounter_hGOOD, "Clear Sky", "Ясно"},
        {MESSAGE_WeatherCounter_hNORM, "Light clouds", "Лёгкие облака"},
        {MESSAGE_WeatherCounter_hBAD, "Storm", "Ураган"},
        {MESSAGE_WeatherCounter_d1BAD, "Rozeze will improve the weather if he receives his gift: ", "Гадич улучшит погоду, если получит подарок: "},
        {MESSAGE_WeatherCounter_d2, ". Left: ", " (осталось "},
        {MESSAGE_WeatherCounter_d3, " day(s)", " дн.)"},
        {MESSAGE_TorchInstalledBookInfo, "Installed: ", "Установлено: "},
        {MESSAGE_TreeUpgrade1Level_d, "Ancient magic has increased the lives of vorlins.", "Древняя магия увеличила жизни ворлинов."},
        {MESSAGE_TreeUpgrade2Level_d, "Ancient magic has increased the lives of vorlins.", "Древняя магия увеличила защиту ворлинов."},
        {MESSAGE_TreeUpgrade3Level_d, "Ancient magic has increased the lives of vorlins.", "Древняя магия увеличила атаку ворлинов."},
        {ENEMY_Ant_h, "Gloom", "ХМЫРЬ"},
        {ENEMY_Bee_h, "Dron", "ЖУЖА"},
        {ENEMY_Scorpion_h, "Sting", "ЖАЛО"},
        {ENEMY_Spider_h, "Weaver", "ТКАЧ"},
        {ENEMY_SnowSpider_h, "Moony", "ХЛАД"},
        {ENEMY_SnowSpiderLittle_h, "Little Moony", "ХЛАДИК"},
        {ENEMY_Trader_h, "Swindly", "ПРОХВОСТ"},
        {ENEMY_Slug_h, "Slug", "Слизень"},
        {ENEMY_Winterella_h, "Winterella", "Змерзлина"},
        {ENEMY_PeasantMale_h, "Peasant", "Крестьянин"},
        {ENEMY_PeasantFemale_h, "Peasant woman", "Крестьянка"},
        {ENEMY_Stump_h, "Manti", "Кротопень"},
        {ENEMY_EvilWizard_h, "Rozeze", "Гадич"},
        {ENEMY_ScorpionKing_h, "Scorpy King", "Царь Скорпи"},
        {DEN_Ant_h, "Gloomhill", "Хмыревейник"},
        {DEN_Bee_h, "Beehive", "Улей"},
        {DEN_Scorpion_h, "Poisoned Mines", "Ядовитые копи"},
        {DEN_Spider_h, "Cave", "Пещера"},
        {DEN_SnowSpider_h, "Cave", "Пещера"},
        {DEN_Slug_h, "Pile of Waste", "Груда мусора"},
        {DEN_SnowSpiderLittle_h, "Frost cave", "Ледяная пещера"},
        {DEN_Stump_h, "A Rotten Stump", "Трухлявый пень"},
        {ACTIONS_Attack_h, "Attack", "Атака"},
        {ACTIONS_Fish_h, "Fishing", "Ловить рыбу"},
        {ACTIONS_Go_h, "Go", "Идти"},
        {ACTIONS_Hack_h, "Chopping wood", "Рубить дрова"},
        {ACTIONS_Hand_h, "Hand", "Ручной сбор"},
        {ACTIONS_Mine_h, "Mining valuables", "Копать киркой"},
        {ACTIONS_Research_h, "Exploring", "Исследовать"},
        {ACTIONS_BlindResearch_h, "Go to fog", "Идти вслепую"},
        {ACTIONS_Hill_h, "Healing", "Лечить"},
        {ACTIONS_RemWeb_h, "Getting rid of web", "Убрать паутину"},
        {ACTIONS_Tame_h, "Tame the enemy", "Приручить врага"},
        {ACTIONS_Bow_h, "Distance attack", "Стрелять"},
        {ACTIONS_GoToFog_h, "Go", "Идти вслепую"},
        {ACTIONS_Torch_h, "Torch", "Факел"},
        {ACTIONS_Bomb_h, "Throw a Bomb", "Бросить бомбу"},
        {ACTIONS_Exchange_h, "Exchange", "Обмен"},
        {ACTIONS_HeavyArmor_h, "Heavy armor", "Тяжёлая броня"},
        {ACTIONS_PrincessArmor_h, "Robe", "Балахон"},
        {ACTIONS_SquashyArmor_h, "Jacket", "Жилет"},
        {ACTIONS_None_h, "Your adverts", "Здесь могла быть ваша реклама"},
        {ACTIONS_Fireball_h, "The strike of a mage", "Удар мага"},
        {ACTIONS_Terramorph_h, "Terramorphing", "Терраморфинг"},
        {ACTIONS_Trap_h, "Trap", "Ловушка"},
        {ACTIONS_ResearchQuest_h, "Research", "Исследовать"},
        {ACTIONS_ScoutActions_h, "Scout actions", "Действия скаута"},
        {BUILDING_Warrior_n, "Warrior’s House", "Дом воина"},
        {BUILDING_Scout_n, "Scout’s House.", "Дом следопыта"},
        {BUILDING_Finder_n, "Finder’s House", "Дом собирателя"},
        {BUILDING_Workshop_n, "Workshop", "Мастерская"},
        {BUILDING_Farm_n, "Farm", "Ферма"},
        {BUILDING_Tree_n, "Tree of wisdom", "Древо Мудрости"},
        {BUILDING_Wall_n, "Wall", "Стена"},
        {BUILDING_Market_n, "Market", "Рынок"},
        {BUILDING_Princess_n, "Princess House", "Дом принцессы"},
        {MAPEVENTS_Hurricane_d1, "The blizzard carries ", "Смерч уносит "},
        {MAPEVENTS_Hurricane_d2, " away to Neverland.", " в неведомые земли."},
        {MAPEVENTS_Treasure_d1, "Wandering around, ", "Блуждая по округе, "},
        {MAPEVENTS_Treasure_d2, " has found a treasure: ", " находит сокровище: "},
        {MAPEVENTS_ScorpionsAmbush_d1, "Wandering around, ", "Блуждая по округе, "},
        {MAPEVENTS_ScorpionsAmbush_d2, " came across a scorpion.", " натыкается на скорпиона."},
        {MAPEVENTS_HealthBerry_d, "A delicious berry restored helth of ", "Вкусная ягода восстановила здоровье "},
        {MAPEVENTS_BeeAmbush_d, " is caught in the bee’s trap!", " попадает в пчелиную западню."},
        {MAPEVENTS_FrostyPaw_d, "’s paw was frostbitten by snow.", " отмораживает лапу на холодном снегу."},
        {MESSAGE_FirstPoisoned_h, "Poisoning", "Отравление"},
        {MESSAGE_TreeUpgrade1Level_h, "Tree Wisdom", "Мудрость древа"},
        {MESSAGE_TreeUpgrade2Level_h, "Tree Wisdom", "Мудрость древа"},
        {MESSAGE_TreeUpgrade3Level_h, "Tree Wisdom", "Мудрость древа"},
        {LEVELTARGET_18, "", ""},
        {empty, "", ""},
        {ACTIONS_Exchange_d, "", ""},
        {ACTIONS_HeavyArmor_d, "", ""},
        {ACTIONS_PrincessArmor_d, "", ""},
        {ACTIONS_SquashyArmor_d, "", ""},
        {ACTIONS_None_d, "", ""},
        {ACTIONS_ResearchQuest_d, "", ""},
        {ACTIONS_ScoutActions_d, "", ""},
        {ACTIONS_Hand_d, "Hand", "Ручной сбор"},
    };
    LangEng eng;
    LangRus rus;
    // Each failure carries the key's name, since many rows share a text and the values alone would
    // not tell which row is wrong.
    for (const Row& r : rows) {
        EXPECT_EQ(eng.GetString(r.key), r.english) << KeyName(r.key);
        EXPECT_EQ(rus.GetString(r.key), r.russian) << KeyName(r.key);
    }
    // Walking into the fog has no English description, and the Russian one of walking blind.
    EXPECT_EQ(eng.GetString(ACTIONS_GoToFog_d), "");
    // The two Russian entries are compared with each other and not with a literal, so the wording
    // may change as long as both change together.
    EXPECT_EQ(rus.GetString(ACTIONS_GoToFog_d), rus.GetString(ACTIONS_BlindResearch_d));
    // Without this line the comparison above would also hold if both Russian texts were empty.
    EXPECT_FALSE(rus.GetString(ACTIONS_GoToFog_d).empty());
}

// Short descriptions name the one Vorlin who uses the find, or the surface it is gathered on.
TEST(LangPresence, ShortDescriptionsFollowTheirPatterns) {
    // An owner's description is fixed in full: it must equal the text given here, with nothing
    // before or after it.
    struct Owner { const char* english; const char* russian; std::initializer_list<const char*> kinds; };
    // The kinds are the middle parts of key names and must be spelt as the keys are, SwordSaphire
    // and SunMagigWand included. Any other spelling finds no key, and the row fails. A find that
    // moves to another Vorlin moves to that Vorlin's list.
    const Owner owners[] = {
        {"For Squashy", "Для Мякиша", {"Pickax", "FishingRod", "StoneAxe", "QuartzBomb"}},
        {"For Croxy", "Для Крокси",
         {"StoneOfHealth", "Cudgel", "ShieldSapphire", "SwordSaphire", "ShieldSteel", "SwordSteel", "QuartzAxe", "Armor",
          "Mace"}},
        {"For Rusty", "Для Крадича", {"Bow", "BowSaphire", "Sling", "Loupe", "SpyGlass", "Crossbow"}},
        {"For Gordy", "Для Горди", {"MagicWand", "SunMagigWand", "Trap", "ArmorPrincess"}},
        {"For any vorlin", "Для всех", {"ShieldWooden"}},
    };
    // For a surface only the end of the description is fixed; the words before the bracket are
    // free.
    struct Surface { const char* english; const char* russian; std::initializer_list<const char*> kinds; };
    const Surface surfaces[] = {
        {"(forest)", "(лес)", {"Acorn", "Blueberry", "Root", "Wood"}},
        {"(river)", "(река)", {"Water", "Fish"}},
        {"(field)", "(поле)", {"Cowberry", "SeaBuckthorn", "Grass", "Flower"}},
        {"(mountains)", "(горы)", {"GoldenOre", "IronOre", "Sapphire", "Stone"}},
        {"(desert)", "(пустыня)", {"Quartz", "Sand"}},
        {"(snow)", "(снега)", {"Ice", "IceBerry"}},
    };
    LangEng eng;
    LangRus rus;
    // Builds the key's name from the kind, so that "Bow" looks up FIND_Bow_s, and returns the text
    // the given table holds for it.
    auto shortOf = [](const ILangDoc& table, const std::string& kind) {
        auto key = ParseLocalStrings("FIND_" + kind + "_s");
        // An unknown name gives the words "no key", which match none of the owner or surface
        // patterns. A mistyped kind thus fails with a readable message, and an empty result is
        // never dereferenced.
        return key ? table.GetString(*key) : std::string("no key");
    };
    // Collects the kinds from both lists, so that the last loop can tell which finds have already
    // been checked and may name an owner or a surface.
    std::set<std::string> named;
    for (const Owner& o : owners)
        for (const char* kind : o.kinds) {
            EXPECT_EQ(shortOf(eng, kind), o.english) << kind;
            EXPECT_EQ(shortOf(rus, kind), o.russian) << kind;
            named.insert(kind);
        }
    for (const Surface& s : surfaces)
        for (const char* kind : s.kinds) {
            // The space is part of the expected ending, so a bracket stuck to the word before it
            // fails. The actual text is printed too, because a failed ends_with reports only true
            // or false.
            EXPECT_TRUE(shortOf(eng, kind).ends_with(std::string(" ") + s.english)) << kind << ": " << shortOf(eng, kind);
            EXPECT_TRUE(shortOf(rus, kind).ends_with(std::string(" ") + s.russian)) << kind << ": " << shortOf(rus, kind);
            named.insert(kind);
        }
    // No other find claims an owner or a surface.
    for (int v = 0; v < kLocalStringsCount; ++v) {
        std::string name(KeyName(static_cast<LocalStrings>(v)));
        // The underscore in the prefix keeps the FINDKIND keys out, and the suffix leaves out
        // names and long descriptions. FIND_None_s is skipped because neither table has a text for
        // it.
        if (!name.starts_with("FIND_") || !name.ends_with("_s") || name == "FIND_None_s") continue;
        // Cuts off the 5 characters of "FIND_" in front and the 2 of "_s" behind: FIND_Bow_s has
        // 10 characters, so 3 are taken from position 5, which gives Bow.
        std::string kind = name.substr(5, name.size() - 7);
        // A new find that belongs to one Vorlin or one surface must be added to the lists above;
        // otherwise it reaches the checks below and fails them.
        if (named.contains(kind)) continue;
        // The space after the word matters: a description that begins with a longer word, such as
        // "Forest", is not taken for an owner.
        EXPECT_FALSE(shortOf(eng, kind).starts_with("For ")) << kind;
        EXPECT_FALSE(shortOf(rus, kind).starts_with("Для ")) << kind;
        // An opening bracket anywhere in the Russian text counts as naming a surface, not just one
        // at the end.
        EXPECT_EQ(shortOf(rus, kind).find('('), std::string::npos) << kind;
    }
}
