// Russian names of the speakers and units with the units' case forms (_D dative, _A accusative,
// _G genitive), button captions and labels.
#include "localisation/LangRus.h"

// Four units, the finder, warrior, scout and princess, have dative, accusative and genitive forms;
// the other speakers have the base form only. A sentence that needs another case can therefore be
// built around those four alone.
void LangRus::InitVorlins() {
    using enum LocalStrings;
    Add(VORLIN_FINDER_NAME, "Мякиш");
    Add(VORLIN_WARRIOR_NAME, "Крокси");
    Add(VORLIN_SCOUT_NAME, "Крадич");
    Add(VORLIN_WIZARD_NAME, "Мудрич");
    Add(VORLIN_PRINCESS_NAME, "Горди");
    Add(VORLIN_TRADER_NAME, "Прохвост");
    Add(VORLIN_WINTERELLA_NAME, "Змерзлина");
    Add(VORLIN_PEASANT_MALE_NAME, "Крестьянин");
    Add(VORLIN_PEASANT_FEMALE_NAME, "Крестьянка");
    Add(VORLIN_FINDER_NAME_D, "Мякишу");
    // "Крокси" and "Горди" do not decline, so their forms repeat the base name. They are still
    // added under each case key, which lets a caller pick a key by case without treating these two
    // as exceptions.
    Add(VORLIN_WARRIOR_NAME_D, "Крокси");
    Add(VORLIN_PRINCESS_NAME_D, "Горди");
    Add(VORLIN_SCOUT_NAME_D, "Крадичу");
    Add(VORLIN_FINDER_NAME_A, "Мякиша");
    Add(VORLIN_WARRIOR_NAME_A, "Крокси");
    Add(VORLIN_SCOUT_NAME_A, "Крадича");
    Add(VORLIN_PRINCESS_NAME_A, "Горди");
    // For "Мякиш" and "Крадич" the genitive matches the accusative, as is usual for masculine
    // names of living beings in Russian. The keys stay separate because the sentence around them
    // decides which is meant.
    Add(VORLIN_FINDER_NAME_G, "Мякиша");
    Add(VORLIN_WARRIOR_NAME_G, "Крокси");
    Add(VORLIN_SCOUT_NAME_G, "Крадича");
    Add(VORLIN_PRINCESS_NAME_G, "Горди");
    // A second name beside VORLIN_WIZARD_NAME, "Мудрич". The task and weather texts have "Гадич"
    // typed in, so changing this entry alone does not rename him there.
    Add(VORLIN_WIZARD_EVIL_NAME, "Гадич");
}

void LangRus::InitButtons() {
    using enum LocalStrings;
    Add(BUTTON_NEW_GAME, "Новая игра");
    Add(BUTTON_CONTINUE, "Далее");
    Add(BUTTON_CRAFT, "Крафт");
    Add(BUTTON_RESURRECT, "Призвать");
    Add(BUTTON_FIND, "Найти");
    Add(BUTTON_UPGRADE, "Улучшить");
    // Same caption as BUTTON_CRAFT under another key, so either button can be reworded alone.
    Add(BUTTON_WORKSHOP, "Крафт");
    Add(BUTTON_MARKET, "Рынок");
    Add(BUTTON_HOUSE, "В дом");
    Add(BUTTON_CREATE, "Создать");
    Add(BUTTON_SELL, "Сделка");
    Add(BUTTON_FARM, "Ферма");
    Add(BUTTON_START_GAME, "Начать игру!");
}

void LangRus::InitLabels() {
    using enum LocalStrings;
    Add(LABEL_Hand_pick, "Ручной сбор");
    // Pieces joined around a unit's accusative name: their own spaces are the only ones around it.
    Add(LABEL_VorlinIsDead1, "Сила древа возродит ");
    // With VORLIN_FINDER_NAME_A the pair reads "Сила древа возродит Мякиша в начале недели."
    Add(LABEL_VorlinIsDead2, " в начале недели.");
    Add(LABEL_VorlinIsDeadHard1, "Вы можете призвать ");
    // With VORLIN_SCOUT_NAME_A this pair reads "Вы можете призвать Крадича прямо сейчас, понизив
    // уровень здания."
    Add(LABEL_VorlinIsDeadHard2, " прямо сейчас, понизив уровень здания.");
    Add(LABEL_WarriorHouse, "Дом Крокси");
    Add(LABEL_FinderHouse, "Дом Мякиша");
    Add(LABEL_FinderIsOut, "Мякиш ушёл добывать еду и ресурсы. Найти его на карте?");
    Add(LABEL_ScoutHouse, "Дом Крадича");
    Add(LABEL_PrincessHouse, "Дом Горди");
    Add(LABEL_Vorlins, "Ворлины");
    Add(LABEL_Wall, "Изгородь");
    Add(LABEL_MagicShop_Title, "Чудо-лавка");
    Add(LABEL_MagicShop_NoGoods, "К сожалению, мне нечего тебе продать, молодой ворлин...");
    Add(LABEL_MagicShop_Receive, "Получить");
    // The matching descriptions further down use other key endings: Casual goes with Easy_Descr,
    // Normal with Norm_Descr and Hard with Hard_Descr.
    Add(LABEL_DifChose_Casual, "Просто");
    Add(LABEL_DifChose_Normal, "Средне");
    Add(LABEL_DifChose_Hard, "Сложно");
    // Headings of the windows and their tabs.
    Add(LABEL_AllRecipes, "Все рецепты");
    Add(LABEL_Instrument, "Инструмент");
    Add(LABEL_ForRecipes, "Входит в рецепты");
    Add(LABEL_Recipe, "Рецепт");
    Add(LABEL_Perks, "Умения");
    Add(LABEL_MaxLevel, "Высший уровень");
    Add(LABEL_Upgrade, "Улучшение");
    Add(LABEL_Warrior, "Воин");
    Add(LABEL_Finder, "Собиратель");
    Add(LABEL_Scout, "Следопыт");
    Add(LABEL_Princess, "Принцесса");
    Add(LABEL_WarriorIsOut, "Крокси ушёл сражаться с чудищами. Найти его на карте?");
    Add(LABEL_ScoutIsOut, "Крадич ушёл на разведку. Найти его на карте?");
    // The verb and pronoun are feminine here ("ушла", "её") but masculine for the other three.
    // That is why each house has a full sentence instead of one pattern with the name put in.
    Add(LABEL_PrincessIsOut, "Горди ушла колдовать. Найти её на карте?");
    Add(LABEL_Market, "Рынок");
    Add(LABEL_Goods, "Товары");
    Add(LABEL_Trading, "Торговля");
    Add(LABEL_Farm, "Ферма");
    Add(LABEL_FarmBeds, "Грядки");
    Add(LABEL_Workshop, "Мастерская");
    Add(LABEL_Storage, "Склад");
    Add(LABEL_Craft, "Крафт");
    Add(LABEL_Wall_IsForDefend, "Изгородь не пускает чудищ в деревню. Чем она выше, тем больше ударов выдержит.");
    // Shown for every building at its top level, not only the fence.
    Add(LABEL_Wall_IsMaxLevel, "Выше расти некуда: здание достигло высшего уровня.");
    Add(LABEL_Tree, "Древо Мудрости");
    Add(LABEL_Tree_Memory, "Память");
    Add(LABEL_Tree_Revival, "Возрождение");
    Add(LABEL_Tree_Description,
        "Каждый кристалл, помещённый в древо, пробуждает частицу его древней магии, и все ворлины становятся сильнее.");
    Add(LABEL_ExchangeFind, "Передать находку");
    // Opens the end titles, and h4 closes them; h2, h3 and the three bodies are added at the end
    // of this method.
    Add(LABEL_Titles_h1, "Жили они долго и...");
    Add(LABEL_Titles_h4, "До новых встреч!");
    // The difficulty dialog.
    Add(LABEL_DifChose_Title, "Сложность");
    Add(LABEL_DifChose_Description, "Выберите, насколько суров будет лес");
    // The same rule is told again in the hard description below, so the two have to agree.
    Add(LABEL_DifChose_DelevelOnDeath, "Павший ворлин возвращается, только потеряв уровень");
    Add(LABEL_DifChose_CheckVorlinsTurn, "Спрашивать перед концом хода, если у ворлинов остались шаги");
    Add(LABEL_DifChose_VorlinsPerks, "Умения ворлинов");
    // Promises weekly revival, where the hard text makes a lost house level the only way back.
    Add(LABEL_DifChose_Easy_Descr,
        "Чудищ меньше, и они слабее. Погода долго остаётся доброй, а древо каждую неделю возрождает павших ворлинов. "
        "Для спокойной прогулки по сюжету.");
    Add(LABEL_DifChose_Norm_Descr,
        "Чудища приходят так часто, как велит лес; паутина и мороз по-настоящему опасны. Игра такая, какой она задумана.");
    // "Twice as often" is fixed wording and has to follow the spawn rate if that is retuned.
    Add(LABEL_DifChose_Hard_Descr,
        "Чудища приходят вдвое чаще и бьют сильнее. Непогода наступает рано, а павший ворлин возвращается, только если "
        "его дом потеряет уровень. Для бывалых героев.");
    // The end titles.
    Add(LABEL_Titles_d1,
        "Зима ведьмы растаяла, и лес снова зазеленел.\n\nВорлины отстроили деревню, древо выросло высоким, а по вечерам "
        "весь народ собирался у огня и рассказывал историю о четырёх храбрых друзьях.");
    Add(LABEL_Titles_h2, "Создатели");
    Add(LABEL_Titles_d2, "Команда \"Ворлинов\": история, рисунки, музыка и программа");
    Add(LABEL_Titles_h3, "Благодарности");
    Add(LABEL_Titles_d3, "Всем, кто играл, и всему маленькому лесному народу");
}
