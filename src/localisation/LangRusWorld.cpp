// Russian texts of the world: actions, enemies, dens, map events and buildings. Pieces joined with a
// unit's name keep the spaces they need.
#include "localisation/LangRus.h"

// Captions go under the _h keys and explanations under the _d keys, with the whole block of
// captions first, so a new action needs a line in both halves.
void LangRus::InitActions() {
    using enum LocalStrings;
    Add(ACTIONS_Attack_h, "Атака");
    Add(ACTIONS_Fish_h, "Ловить рыбу");
    Add(ACTIONS_Go_h, "Идти");
    Add(ACTIONS_Hack_h, "Рубить дрова");
    Add(ACTIONS_Hand_h, "Ручной сбор");
    Add(ACTIONS_Mine_h, "Копать киркой");
    Add(ACTIONS_Research_h, "Исследовать");
    // This caption is typed again for ACTIONS_GoToFog_h, and the two descriptions match as well,
    // so a rewording of one has to be repeated for the other.
    Add(ACTIONS_BlindResearch_h, "Идти вслепую");
    // The text is the verb for healing, and ACTIONS_Hill_d speaks of the healing stone, so
    // translate from the text and not from the key.
    Add(ACTIONS_Hill_h, "Лечить");
    Add(ACTIONS_RemWeb_h, "Убрать паутину");
    Add(ACTIONS_Tame_h, "Приручить врага");
    Add(ACTIONS_Bow_h, "Стрелять");
    Add(ACTIONS_GoToFog_h, "Идти вслепую");
    Add(ACTIONS_Torch_h, "Факел");
    Add(ACTIONS_Bomb_h, "Бросить бомбу");
    Add(ACTIONS_Exchange_h, "Обмен");
    Add(ACTIONS_HeavyArmor_h, "Тяжёлая броня");
    Add(ACTIONS_PrincessArmor_h, "Балахон");
    Add(ACTIONS_SquashyArmor_h, "Жилет");
    Add(ACTIONS_None_h, "Здесь могла быть ваша реклама");
    Add(ACTIONS_Fireball_h, "Удар мага");
    Add(ACTIONS_Terramorph_h, "Терраморфинг");
    Add(ACTIONS_Trap_h, "Ловушка");
    Add(ACTIONS_ResearchQuest_h, "Исследовать");
    Add(ACTIONS_ScoutActions_h, "Действия скаута");
    Add(ACTIONS_Hand_d, "Ручной сбор");
    Add(ACTIONS_Attack_d, "Ударить врага на соседнем секторе. Нужно оружие.");
    // Where a description asks for a tool, the tool's word is typed out here and not taken from
    // the FIND_ texts, so renaming a tool there leaves this sentence unchanged.
    Add(ACTIONS_Fish_d, "Поймать рыбу в реке. Нужна удочка.");
    Add(ACTIONS_Go_d, "Перейти на соседний сектор.");
    Add(ACTIONS_Hack_d, "Нарубить в лесу брёвен и корней. Нужен каменный топор.");
    Add(ACTIONS_Mine_d, "Добыть руду, самоцветы, кварц и лёд. Нужна кирка.");
    Add(ACTIONS_Research_d, "Заглянуть в туман на соседнем секторе, не заходя туда.");
    Add(ACTIONS_BlindResearch_d, "Шагнуть в туман, не зная, что там ждёт.");
    Add(ACTIONS_Hill_d, "Залечить раны камнем исцеления.");
    // One key covers two jobs, tearing off web and cleaning poison from a neighbouring sector. The
    // caption speaks only of the web, so this is where the player learns of the second.
    Add(ACTIONS_RemWeb_d, "Сорвать паутину или очистить от яда соседний сектор и освободить попавшего туда друга.");
    Add(ACTIONS_Tame_d, "Накормить дикого врага рыбой, и он станет питомцем, который сражается на вашей стороне.");
    Add(ACTIONS_Bow_d, "Выстрелить во врага издалека. Нужна праща, лук или арбалет.");
    Add(ACTIONS_Torch_d, "Поставить на сектор факел, чтобы туман не возвращался.");
    Add(ACTIONS_Bomb_d, "Бросить во врага кварцевую бомбу. Бабах!");
    // The second half tells two wands apart: by this text, striking a hurricane takes the one with
    // the sun stone.
    Add(ACTIONS_Fireball_d, "Ударить магией волшебной палочки по врагу, а палочкой с солнечным камнем - и по урагану.");
    Add(ACTIONS_Terramorph_d, "Вернуть мёрзлый сектор к жизни заклинанием свитка.");
    Add(ACTIONS_Trap_d, "Поставить ловушку, которая остановит первого наступившего в неё врага.");
    // Walking into the fog is explained the same way whichever button leads there.
    Add(ACTIONS_GoToFog_d, "Шагнуть в туман, не зная, что там ждёт.");
    // Perks that have nothing to explain.
    Add(ACTIONS_Exchange_d, "");
    Add(ACTIONS_HeavyArmor_d, "");
    Add(ACTIONS_PrincessArmor_d, "");
    Add(ACTIONS_SquashyArmor_d, "");
    Add(ACTIONS_None_d, "");
    Add(ACTIONS_ResearchQuest_d, "");
    Add(ACTIONS_ScoutActions_d, "");
}

// Enemies come first, then dens, each as a block of names followed by a block of descriptions.
// There are fourteen enemies but eight dens: six enemies, such as the trader and the peasants,
// have no den text.
void LangRus::InitEnemies() {
    using enum LocalStrings;
    // The names down to the trader are typed in capitals, those from the slug on in ordinary case.
    // Inside sentences the creatures are written small and inflected, as in хмыри or ткачи, so a
    // new name means editing those sentences too.
    Add(ENEMY_Ant_h, "ХМЫРЬ");
    Add(ENEMY_Bee_h, "ЖУЖА");
    Add(ENEMY_Scorpion_h, "ЖАЛО");
    Add(ENEMY_Spider_h, "ТКАЧ");
    Add(ENEMY_SnowSpider_h, "ХЛАД");
    Add(ENEMY_SnowSpiderLittle_h, "ХЛАДИК");
    Add(ENEMY_Trader_h, "ПРОХВОСТ");
    Add(ENEMY_Slug_h, "Слизень");
    Add(ENEMY_Winterella_h, "Змерзлина");
    Add(ENEMY_PeasantMale_h, "Крестьянин");
    Add(ENEMY_PeasantFemale_h, "Крестьянка");
    Add(ENEMY_Stump_h, "Кротопень");
    Add(ENEMY_EvilWizard_h, "Гадич");
    Add(ENEMY_ScorpionKing_h, "Царь Скорпи");
    Add(ENEMY_Ant_d, "Ворчливое лесное существо из Хмыревейника. Поодиночке слабак, но поодиночке и не ходит.");
    Add(ENEMY_Bee_d, "Жужжащая стражница Улья. Больно жалит и обожает засады.");
    // Agrees with ACTIONS_Tame_d, which also names fish as the means of taming; a change of bait
    // touches both texts.
    Add(ENEMY_Scorpion_d, "Пустынный скорпион с ядовитым хвостом. Рыбой его можно приручить, и он станет верным питомцем.");
    Add(ENEMY_Spider_d, "Пещерный паук, опутывающий лес липкой паутиной. Кто попался - тот ни с места.");
    Add(ENEMY_SnowSpider_d, "Большой морозный паук, быстрый, как метель. Его укус пробирает до костей.");
    Add(ENEMY_SnowSpiderLittle_d, "Крошечный морозный паучок. Один он не страшен, но такие паучки охотятся стаями.");
    Add(ENEMY_Trader_d, "Хитрый бродячий торговец с большим мешком. Ужасный трус, зато всегда знает, где лучший товар.");
    Add(ENEMY_Slug_d, "Склизкий слизень, отравляющий землю, по которой ползёт. Не наступайте в его след!");
    // Says that ordinary weapons fail, and MAPEVENTS_FindQuartzAxe_d gives the answer, calling the
    // quartz axe the one blade that wounds her. Keep the two hints in agreement.
    Add(ENEMY_Winterella_d, "Ледяная ведьма, заморозившая древнюю Родину. Обычное оружие её не берёт.");
    // The male and female peasants need separate texts because the Russian endings differ: его and
    // спасён here, её and спасена in the next one.
    Add(ENEMY_PeasantMale_d, "Ворлин из дальней деревни, попавший в плен к ведьме. Отведите его в деревню - и он спасён.");
    Add(ENEMY_PeasantFemale_d, "Жительница дальней деревни, попавшая в плен к ведьме. Отведите её в деревню - и она спасена.");
    Add(ENEMY_Stump_d, "Сердитое существо из трухлявого дерева, что прячется в старых пнях. Нападает из-под корней.");
    Add(ENEMY_EvilWizard_d, "Злой волшебник, повелевающий погодой. Не принесёте ему подарок - небо затянет ураганом.");
    Add(ENEMY_ScorpionKing_d, "Огромный царь скорпионов, страж гробницы. Его клешни колют камни, как орехи.");
    Add(DEN_Ant_h, "Хмыревейник");
    Add(DEN_Bee_h, "Улей");
    Add(DEN_Scorpion_h, "Ядовитые копи");
    Add(DEN_Spider_h, "Пещера");
    // Shares the name Пещера with DEN_Spider_h; the descriptions tell the two caves apart, one
    // full of web, the other deep in the snow.
    Add(DEN_SnowSpider_h, "Пещера");
    Add(DEN_Slug_h, "Груда мусора");
    Add(DEN_SnowSpiderLittle_h, "Ледяная пещера");
    Add(DEN_Stump_h, "Трухлявый пень");
    Add(DEN_Ant_d, "Холм, где живут хмыри. Из него лезут всё новые, пока его не разрушат.");
    Add(DEN_Bee_d, "Большой гудящий улей. Пока он цел, из него вылетают всё новые стражницы.");
    Add(DEN_Scorpion_d, "Старые копи, полные яда. Здесь плодятся скорпионы.");
    Add(DEN_Spider_d, "Тёмная пещера, вся в паутине. Из неё выползают ткачи.");
    Add(DEN_SnowSpider_d, "Холодная пещера глубоко в снегах, где живут морозные пауки.");
    Add(DEN_Slug_d, "Вонючая куча мусора. Слизни её обожают и лезут оттуда снова и снова.");
    Add(DEN_SnowSpiderLittle_d, "Ледяная пещера, где вылупляются целые стаи паучков.");
    Add(DEN_Stump_d, "Старый трухлявый пень. В нём прячутся кротопни, а может, и кое-что ещё.");
}

// The edges of a description show how it is used: a leading space means something is put before
// it, a trailing space that something follows, and neither that it is a whole sentence. Trimming
// these strings would run words together.
void LangRus::InitMapEvents() {
    using enum LocalStrings;
    // The description key of the events whose text is composed around the unit's name.
    Add(empty, "");
    // The name lands between the two pieces as the object of the verb, so it has to be in the
    // accusative: "Смерч уносит Мякиша в неведомые земли."
    Add(MAPEVENTS_Hurricane_d1, "Смерч уносит ");
    Add(MAPEVENTS_Hurricane_d2, " в неведомые земли.");
    // Here the name is the subject and stays in the nominative. The second piece ends with a colon
    // and a space, ready for what was found to be appended.
    Add(MAPEVENTS_Treasure_d1, "Блуждая по округе, ");
    Add(MAPEVENTS_Treasure_d2, " находит сокровище: ");
    Add(MAPEVENTS_ScorpionsAmbush_d1, "Блуждая по округе, ");
    Add(MAPEVENTS_ScorpionsAmbush_d2, " натыкается на скорпиона.");
    // The trailing space leaves room for the unit at the end, as the one whose health is restored,
    // so a name in the nominative would not fit.
    Add(MAPEVENTS_HealthBerry_d, "Вкусная ягода восстановила здоровье ");
    Add(MAPEVENTS_BeeAmbush_d, " попадает в пчелиную западню.");
    Add(MAPEVENTS_FrostyPaw_d, " отмораживает лапу на холодном снегу.");
    // Titles of the event cards.
    Add(MAPEVENTS_BeeAmbush_h, "Пчелиная засада");
    Add(MAPEVENTS_EnemyTrail_h, "Следы врагов");
    Add(MAPEVENTS_FogWitch_h, "Туманная ведьма");
    Add(MAPEVENTS_Hurricane_h, "Смерч");
    Add(MAPEVENTS_Map_h, "Старая карта");
    Add(MAPEVENTS_Trap_h, "Капкан");
    Add(MAPEVENTS_Treasure_h, "Сокровище");
    Add(MAPEVENTS_AntsAmbush_h, "Засада хмырей");
    Add(MAPEVENTS_SpidersAmbush_h, "Засада ткачей");
    // Typed in capitals like the enemy names, as is MAPEVENTS_SnowSpider_h, while the stump and
    // slug titles keep the ordinary case of theirs.
    Add(MAPEVENTS_SnowSpidersAmbush_h, "ХЛАДИКИ");
    Add(MAPEVENTS_ScorpionsAmbush_h, "Скорпион!");
    Add(MAPEVENTS_HealthBerry_h, "Целебная ягода");
    Add(MAPEVENTS_StrengthTree_h, "Древо силы");
    Add(MAPEVENTS_DefenceTree_h, "Древо защиты");
    Add(MAPEVENTS_FrostyPaw_h, "Мёрзлая лапа");
    Add(MAPEVENTS_HotPaw_h, "Горячая лапа");
    Add(MAPEVENTS_RushOfSteps_h, "Прилив сил");
    Add(MAPEVENTS_Pet_h, "Новый питомец");
    Add(MAPEVENTS_Stump_h, "Кротопень");
    Add(MAPEVENTS_SnowSpider_h, "ХЛАД");
    Add(MAPEVENTS_Slug_h, "Слизень");
    Add(MAPEVENTS_FindMace_h, "Булава");
    Add(MAPEVENTS_FindScroll_h, "Свиток");
    Add(MAPEVENTS_FindSunStone_h, "Солнечный камень");
    Add(MAPEVENTS_FindQuartzAxe_h, "Кварцевый топор");
    Add(MAPEVENTS_FindArmor_h, "Латы");
    // The text says crystal although the key says pearl. MAPEVENTS_FindPearl_d and BUILDING_Tree_d
    // use the same word, so change them together.
    Add(MAPEVENTS_FindPearl_h, "Кристалл");
    // Pieces that follow the unit's name: present tense, so they fit every Vorlin.
    Add(MAPEVENTS_EnemyTrail_d, " находит свежие следы врагов и замечает чудищ, что прячутся в тумане неподалёку.");
    Add(MAPEVENTS_FogWitch_d, " встречает туманную ведьму, и всё вокруг тонет в густом тумане.");
    Add(MAPEVENTS_Map_d, " находит старую карту: все соседние секторы выходят из тумана.");
    Add(MAPEVENTS_Trap_d, " наступает в охотничий капкан. Ой-ой!");
    Add(MAPEVENTS_AntsAmbush_d, " натыкается на засаду хмырей!");
    Add(MAPEVENTS_SpidersAmbush_d, " попадает прямо в засаду ткачей!");
    // The bonus of 2 and the 7 turns are typed into the sentence, as they are for the defence
    // tree, and so are the 5 steps of MAPEVENTS_RushOfSteps_d. They are not computed from the
    // effects, so a change of those numbers must be repeated in the texts.
    Add(MAPEVENTS_StrengthTree_d, " пробует плод древа силы: атака +2 на 7 ходов.");
    Add(MAPEVENTS_DefenceTree_d, " отдыхает под древом защиты: защита +2 на 7 ходов.");
    Add(MAPEVENTS_HotPaw_d, " обжигает лапу о раскалённый песок. Ай, горячо!");
    Add(MAPEVENTS_RushOfSteps_d, " пьёт из холодного родника и чувствует прилив сил: +5 шагов!");
    Add(MAPEVENTS_Pet_d, " встречает дружелюбного скорпиона, который хочет пойти следом.");
    // Texts that stand alone.
    Add(MAPEVENTS_SnowSpidersAmbush_d, "Из снега выскакивает целая стая паучков!");
    Add(MAPEVENTS_Stump_d, "Из-под корней выползает кротопень!");
    Add(MAPEVENTS_SnowSpider_d, "Из темноты выбегает быстрый хлад!");
    Add(MAPEVENTS_Slug_d, "Из грязи выползает склизкий слизень.");
    // Names Крокси whichever unit finds the mace, because this sentence is not joined with the
    // finder's name.
    Add(MAPEVENTS_FindMace_d, "Среди камней лежит железная булава. Крокси будет в восторге!");
    Add(MAPEVENTS_FindScroll_d, "Под обломками спрятан пыльный свиток.");
    Add(MAPEVENTS_FindSunStone_d, "В темноте светится что-то тёплое: солнечный камень!");
    Add(MAPEVENTS_FindQuartzAxe_d, "На каменной плите лежит кварцевый топор - единственный клинок, что ранит Змерзлину.");
    Add(MAPEVENTS_FindArmor_d, "В углу ждут старые тяжёлые латы. Как новенькие!");
    Add(MAPEVENTS_FindPearl_d, "Глубоко в темноте сияет кристалл.");
}

// Nine buildings, with names under _n and then descriptions under _d in the same order.
void LangRus::InitBuildings() {
    using enum LocalStrings;
    Add(BUILDING_Warrior_n, "Дом воина");
    Add(BUILDING_Scout_n, "Дом следопыта");
    Add(BUILDING_Finder_n, "Дом собирателя");
    Add(BUILDING_Workshop_n, "Мастерская");
    Add(BUILDING_Farm_n, "Ферма");
    Add(BUILDING_Tree_n, "Древо Мудрости");
    Add(BUILDING_Wall_n, "Стена");
    Add(BUILDING_Market_n, "Рынок");
    Add(BUILDING_Princess_n, "Дом принцессы");
    // The four house descriptions spell out their residents, Крокси, Крадич, Мякиш and Горди, so
    // renaming a hero means editing these sentences too.
    Add(BUILDING_Warrior_d, "Здесь живёт Крокси. Чем выше уровень дома, тем опытнее воин.");
    Add(BUILDING_Scout_d, "Здесь живёт Крадич. Чем выше уровень дома, тем опытнее следопыт.");
    Add(BUILDING_Finder_d, "Здесь живёт Мякиш. Чем выше уровень дома, тем опытнее собиратель.");
    Add(BUILDING_Workshop_d, "Здесь ворлины мастерят из находок инструменты, оружие и зелья. Улучшайте её, чтобы узнать новые рецепты.");
    Add(BUILDING_Farm_d, "Посадите на грядки ягоды, жёлуди, цветы и корни - и они принесут урожай.");
    Add(BUILDING_Tree_d, "Древнее Древо Мудрости - сердце древней Родины. Кристаллы пробуждают его магию.");
    Add(BUILDING_Wall_d, "Изгородь вокруг деревни. Не даёт чудищам ломать здания.");
    // The weekly renewal is stated in words, so another period for the goods means editing this
    // sentence.
    Add(BUILDING_Market_d, "Здесь можно поторговать находками с бродячими торговцами. Новые товары привозят каждую неделю.");
    Add(BUILDING_Princess_d, "Здесь живёт Горди. Чем выше уровень дома, тем сильнее магия принцессы.");
}
