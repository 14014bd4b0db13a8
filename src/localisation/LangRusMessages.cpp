// Russian level task texts and message-box texts. Pieces that callers join keep the spaces and
// signs at their ends.
#include "localisation/LangRus.h"

// Adds one text for each number from 1 to 33, without a gap. Russian is the last table a lookup
// tries, so a key left out here shows as "N_T" unless the chosen language has its own text. Names,
// recipes and counts are typed into the sentences, not filled in, so a change to a level's rules
// has to be repeated here by hand.
void LangRus::InitLevelTargets() {
    using enum LocalStrings;
    Add(LEVELTARGET_1, "Отправьте Крадича в туман: пусть ходит и исследует, пока у него не кончатся шаги.");
    Add(LEVELTARGET_2, "Добудьте первую находку: придите на сектор, где она лежит, и подберите её.");
    Add(LEVELTARGET_3, "Постройте в деревне мастерскую. Брёвна и доски для неё можно выменять на рынке.");
    Add(LEVELTARGET_4, "Нарубите первых дров: сделайте каменный топор (камень и дубина из одного бревна) и добудьте им бревно на карте.");
    // The brackets give the whole recipe, down to the cudgel coming from a single log. The
    // sentence has to follow if the recipe of the axe or the cudgel changes.
    Add(LEVELTARGET_5, "На древнюю Родину пришли чудища! Разрушьте Хмыревейник, логово хмырей.");
    Add(LEVELTARGET_6, "По лесу бродит дикое жало. Победите его или приручите, накормив рыбой.");
    Add(LEVELTARGET_7, "Постройте дом воина, дом собирателя, дом следопыта и изгородь.");
    Add(LEVELTARGET_8, "Разрушьте Улей и поднимите все три дома до второго уровня.");
    Add(LEVELTARGET_9, "Постройте ферму. Берегитесь паутины!");
    Add(LEVELTARGET_10, "Найдите охраняемый кристалл и поместите его в Древо Мудрости.");
    Add(LEVELTARGET_11, "Переведите дух: завершите ход.");
    Add(LEVELTARGET_12, "Сделайте для Крадича сапфировый лук.");
    Add(LEVELTARGET_13, "Хладики нападают на деревню! Победите их всех до одного.");
    // States the same condition as MESSAGE_TraderFear_d, where the stranger stays silent while
    // monsters are about. Change the two together, or the task and the message will disagree.
    Add(LEVELTARGET_14, "Очистите лес от чудищ: пока они рядом, незнакомец не станет говорить.");
    Add(LEVELTARGET_15, "Догоните Прохвоста и поговорите с ним.");
    Add(LEVELTARGET_16, "Подберите Книгу, которую обронил Прохвост.");
    Add(LEVELTARGET_17, "Положите Книгу и Чернила вечности в сумку Крадича.");
    // The text-quest level: its book opens in place of the task message.
    Add(LEVELTARGET_18, "");
    Add(LEVELTARGET_19, "Узнайте, что случилось с землёй: исследуйте заснеженный сектор.");
    Add(LEVELTARGET_20, "Очистите карту от созданий ведьмы: разрушьте все логова и победите всех чудищ.");
    // The 3 is part of the text. It does not follow the number the level really asks for, so both
    // have to be edited together; the same goes for the 6 in the next task.
    Add(LEVELTARGET_21, "Освободите пленных крестьян и приведите в деревню хотя бы 3 из них.");
    Add(LEVELTARGET_22, "Спасите хотя бы 6 крестьян и очистите карту от чудищ.");
    // Names the bombs because they are the means on this level. LEVELTARGET_30 names a quartz axe,
    // and MESSAGE_WinterellaAttackFail_d speaks of quartz in general with the bomb as its example.
    Add(LEVELTARGET_23, "Прогоните Змерзлину и очистите карту от её созданий. Ранить её могут только кварцевые бомбы!");
    Add(LEVELTARGET_24, "Переживите прощальный мороз ведьмы: завершите ход.");
    Add(LEVELTARGET_25, "Пусть Горди поставит ловушку.");
    Add(LEVELTARGET_26, "Найдите Гадича и поговорите с ним.");
    Add(LEVELTARGET_27, "Гадич хочет подарок. Принесите ему находку, о которой он мечтает.");
    Add(LEVELTARGET_28, "Верните к жизни мёрзлый сектор свитком из академии.");
    Add(LEVELTARGET_29, "Обыщите трухлявые пни и возьмите семя древа.");
    Add(LEVELTARGET_30, "Добудьте в гробнице кварцевый топор и победите им Змерзлину.");
    Add(LEVELTARGET_31, "Уничтожьте один из ураганов, из которых восстаёт Змерзлина.");
    Add(LEVELTARGET_32, "Последняя битва! Победите Змерзлину и всех чудищ, разрушьте все логова и развейте все ураганы.");
    Add(LEVELTARGET_33, "Живите счастливо на древней Родине!");
}

// Where a value goes inside a sentence, the text is cut around it into numbered pieces (_d1, _d2),
// so one piece can't be edited without reading its partner. The spaces, the quotes and the
// grammatical case of the inserted word all depend on where the cut is.
void LangRus::InitMessages() {
    using enum LocalStrings;
    Add(MESSAGE_Task, "Задача");
    Add(MESSAGE_AttentionHeader, "Внимание!");
    Add(MESSAGE_Autors_n, "Авторы");
    // The main menu's warning and credits.
    Add(MESSAGE_NewGameAttention, "Игра уже идёт. Если начать новую, текущая будет потеряна. Начать заново?");
    // The inner quotes are escaped and appear on screen. LABEL_Titles_d2 names the same team in
    // the end titles, so the two change together.
    Add(MESSAGE_Autors_d1, "История, задумка и программа: команда \"Ворлинов\"");
    Add(MESSAGE_Autors_d2, "Рисунки, музыка и звуки созданы для этой игры");
    Add(MESSAGE_Autors_d3, "Спасибо, что играете и бережёте маленький народ!");
    Add(MESSAGE_TurnConfirm_h, "Завершить ход?");
    Add(MESSAGE_TurnConfirm_d, "У некоторых ворлинов ещё остались шаги. Всё равно завершить ход?");
    Add(MESSAGE_PeasantCounterOnClick_h, "Спасённые крестьяне");
    Add(MESSAGE_PeasantCounterOnClick_d, "Сколько крестьян уже добралось до деревни и сколько нужно спасти.");
    Add(MESSAGE_MagicShopNoFreePlace_h, "Нет места");
    Add(MESSAGE_MagicShopNoFreePlace_d, "Все ячейки для находок заняты. Освободите одну и заберите подарок.");

    // Finds, bags and the recipe book.
    Add(MESSAGE_RemoveFind_h, "Выбросить?");
    Add(MESSAGE_RemoveFind_d, "Находка пропадёт навсегда. Выбросить её?");
    // Ends on an opening quote, so the action's name and the closing quote both have to come from
    // whatever is joined after it.
    Add(MESSAGE_LowExp_d, "У ворлина слишком мало опыта для действия '");
    // The action's name goes between the two pieces and the unit's name after the second. "для"
    // takes the genitive, so the _G names fit: with "Крафт" and VORLIN_FINDER_NAME_G the result
    // reads "Действие 'Крафт' недоступно для Мякиша". The nominative "Мякиш" would be wrong here.
    Add(MESSAGE_ActionNotAllowed_d1, "Действие '");
    Add(MESSAGE_ActionNotAllowed_d2, "' недоступно для ");
    Add(MESSAGE_UnknownFind_h, "Неизвестно");
    // The workshop level goes between the pieces: with 2 it reads "мастерская 2 уровня". The
    // spaces on both sides of the number belong to the pieces.
    Add(MESSAGE_UnknownFind_d1, "Для создания этого предмета необходима мастерская ");
    Add(MESSAGE_UnknownFind_d2, " уровня");
    // No space after the plus, so the value sits right against it: 5 gives "Атака +5". The defence
    // and health texts are built the same way.
    Add(MESSAGE_FindDescr_Attack, "Атака +");
    Add(MESSAGE_FindDescr_Defence, "Защита +");
    Add(MESSAGE_FindDescr_Health, "Здоровье +");
    // Ends in a colon and a space, so names can follow in their dictionary form without any case
    // ending.
    Add(MESSAGE_FindDescr_Instrument, "Позволяет добывать: ");
    Add(MESSAGE_FindDescr_Seed, "Можно посадить на ферме.");
    Add(MESSAGE_TorchInstalledBookInfo, "Установлено: ");
    Add(MESSAGE_BookUnavailable_h, "Книга закрыта");
    Add(MESSAGE_BookUnavailable_d, "Книга рецептов пока вам недоступна. Её страницы откроются позже.");

    // The world map.
    Add(MESSAGE_PressFindLearnDilog_d1, "Для сбора нужно прийти на сектор.");
    // The first piece is a complete sentence and can stand alone. This one opens with the space
    // that parts it from the first and ends on an opening quote, which leaves the tool's name and
    // the closing quote to be added.
    Add(MESSAGE_PressFindLearnDilog_d2, " Также понадобится инструмент в умелых лапах Мякиша: '");
    Add(MESSAGE_MapEventOnSector_h, "Там что-то есть...");
    Add(MESSAGE_MapEventOnSector_d, "Здесь в тумане что-то ждёт. Отправьте на этот сектор ворлина, чтобы узнать, что именно.");
    Add(MESSAGE_Storm_h, "Ураган");
    Add(MESSAGE_Storm_d, "Здесь бушует ураган, и из него может восстать Змерзлина. Развеять его можно только палочкой с солнечным камнем!");
    Add(MESSAGE_TerramorphPrincessOnClick_h, "Скоро весна");
    Add(MESSAGE_TerramorphPrincessOnClick_d, "Магия свитка работает: скоро этот сектор снова оживёт.");
    // The weather: an opening, the wished find's name, then the days left in parentheses.
    Add(MESSAGE_WeatherCounter_hGOOD, "Ясно");
    Add(MESSAGE_WeatherCounter_hNORM, "Лёгкие облака");
    // Same word as MESSAGE_Storm_h but a separate key: this one is a state of the weather, the
    // other a storm on a map sector. Rewording one leaves the other as it is.
    Add(MESSAGE_WeatherCounter_hBAD, "Ураган");
    Add(MESSAGE_WeatherCounter_d1GOOD, "Пока ясно, но Гадич уже ждёт новый подарок: ");
    Add(MESSAGE_WeatherCounter_d1NORM, "Собираются тучи. Гадич разгонит их, если получит подарок: ");
    Add(MESSAGE_WeatherCounter_d1BAD, "Гадич улучшит погоду, если получит подарок: ");
    // With "Рыба" and 3 days, the end of the line reads "подарок: Рыба (осталось 3 дн.)". The
    // abbreviation "дн." suits any number, whereas the full word would have to change: 1 день, 3
    // дня, 5 дней.
    Add(MESSAGE_WeatherCounter_d2, " (осталось ");
    Add(MESSAGE_WeatherCounter_d3, " дн.)");

    // The Vorlins and their actions.
    Add(MESSAGE_Tired_h, "Нет сил");
    Add(MESSAGE_Tired_d, "Для этого не хватает шагов. Отдохните до следующего хода: нажмите на часы, чтобы завершить этот.");
    Add(MESSAGE_NoInstrument_h, "Нет инструмента");
    // The tool's name comes last, after the colon and space, so it needs no case form. The
    // sentence is in the first person, as if the Vorlin were speaking.
    Add(MESSAGE_NoInstrument_d, "Для этого мне нужен инструмент: ");
    Add(MESSAGE_FullBag_h, "Сумка полна");
    Add(MESSAGE_FullBag_d, "В этой сумке больше нет места. Отнесите находки домой или передайте часть другу.");
    Add(MESSAGE_NoSpaceInBag_h, "Некуда положить!");
    Add(MESSAGE_NoSpaceInBag_d, "Сумка полна, больше ничего не влезет. Выбросьте что-нибудь или сначала отнесите находки домой.");
    Add(MESSAGE_PetRan_h, "Старый питомец ушёл");
    Add(MESSAGE_PetRan_d, "За ворлинами может ходить только один ручной питомец. Старый не вынес соседства с новичком и пропал навсегда.");
    Add(MESSAGE_TooMuchTraps_h, "Слишком много ловушек");
    // The limit of 6 is written into the text; it has to be changed by hand whenever the number of
    // traps allowed changes.
    Add(MESSAGE_TooMuchTraps_d, "Одновременно можно поставить не больше 6 ловушек. Подождите, пока одна из них поймает врага.");
    Add(MESSAGE_TooMuchTorches_h, "Факелов хватит");
    // Holds two separate limits, 15 ordinary torches and 4 crystal ones. Both are plain text and
    // have to match the limits the game applies.
    Add(MESSAGE_TooMuchTorches_d, "Факелов горит уже достаточно: на карте помещается не больше 15 факелов и 4 кристальных факелов.");
    Add(MESSAGE_TerramorphPrincessLimit_h, "Свиток устал");
    Add(MESSAGE_TerramorphPrincessLimit_d, "На этом уровне свиток больше не может оживлять секторы.");
    // Same heading as MESSAGE_FullBag_h under its own key, because the body differs: here there is
    // something to find, and the bag must be emptied first.
    Add(MESSAGE_QuestFullBag_h, "Сумка полна");
    Add(MESSAGE_QuestFullBag_d, "Здесь есть что найти, но в сумке нет места. Сначала освободите её.");
    Add(MESSAGE_FindExchanged_h, "Передано");
    Add(MESSAGE_FindExchanged_d, "Находка теперь в сумке у друга.");
    Add(MESSAGE_WizardWishNoFind_h, "Без подарка?");
    Add(MESSAGE_WizardWishNoFind_d, "Гадич хмурится: без подарка он и разговаривать не станет. Принесите то, о чём он мечтает.");
    Add(MESSAGE_WizardWishTakeFind_h, "Подарок принят");
    Add(MESSAGE_WizardWishTakeFind_d, "Гадич хватает подарок, и небо ненадолго проясняется.");
    Add(MESSAGE_WinterellaAttackFail_h, "Ни царапины!");
    Add(MESSAGE_WinterellaAttackFail_d, "Змерзлина только смеётся: удары отскакивают от её льда. Ранить её может только кварц - например, кварцевая бомба!");

    // Enemies.
    Add(MESSAGE_EnemyFrozen_h, "Заморожен!");
    Add(MESSAGE_EnemyFrozen_d, "Этот враг промёрз насквозь и какое-то время не сможет двигаться.");
    Add(MESSAGE_FreePeasant_h, "Отпустить?");
    Add(MESSAGE_FreePeasant_d, "Спутник перестанет идти за ворлином и останется здесь. Отпустить?");

    // The village and its buildings.
    Add(MESSAGE_AttackOnVillage_h, "На деревню напали!");
    // The building's name follows the colon in its dictionary form, so no accusative of each
    // building is needed. MESSAGE_AttackVillageNoBuildingForCrush is a whole sentence, since it
    // has no name to add.
    Add(MESSAGE_AttackVillageBuildingCrushed, "Кровожадные монстры разрушили здание: ");
    Add(MESSAGE_AttackVillageNoBuildingForCrush, "Чудища ворвались в деревню, но ничего не смогли сломать.");
    Add(MESSAGE_MarketNeedWeek_d, "Всё распродано! Новые товары привезут в начале следующей недели.");
    Add(MESSAGE_MarketNeedUpgrade_d, "Эта ячейка откроется, когда рынок будет улучшен.");
    Add(MESSAGE_NextBuildingLevelBlocked_h, "Пока рано");
    Add(MESSAGE_NextBuildingLevelBlocked_d, "Следующий уровень этого здания откроется позже.");
    Add(MESSAGE_AskAcceptOnDelevel_h, "Призвать сейчас?");
    // The two literals are joined into one string at compile time; the space closing the first
    // keeps "начале" and "недели" apart. The choice offered is the one LABEL_VorlinIsDead1 and
    // LABEL_VorlinIsDeadHard1 describe: wait for the week to start, or lose a house level now.
    Add(MESSAGE_AskAcceptOnDelevel_d,
        "Ворлин может вернуться прямо сейчас, но его дом потеряет уровень. Или подождите: древо возродит его в начале "
        "недели.");
    // In Russian each level of the Tree names its own gift.
    Add(MESSAGE_TreeUpgrade1Level_h, "Мудрость древа");
    // The gifts go in order: health at level 1, defence at level 2, attack at level 3. If the
    // Tree's gifts are reordered, these bodies have to move with them; the three headings are
    // identical and can stay.
    Add(MESSAGE_TreeUpgrade1Level_d, "Древняя магия увеличила жизни ворлинов.");
    Add(MESSAGE_TreeUpgrade2Level_h, "Мудрость древа");
    Add(MESSAGE_TreeUpgrade2Level_d, "Древняя магия увеличила защиту ворлинов.");
    Add(MESSAGE_TreeUpgrade3Level_h, "Мудрость древа");
    Add(MESSAGE_TreeUpgrade3Level_d, "Древняя магия увеличила атаку ворлинов.");

    // The story's own messages.
    Add(MESSAGE_FirstFight_h, "Первый бой!");
    Add(MESSAGE_FirstFight_d, "Чудища нападают! Нажмите кнопку атаки на секторе врага, чтобы дать сдачи. Лучше всех дерётся Крокси.");
    Add(MESSAGE_CaughtInWeb_h, "Попался в паутину!");
    // Gives no exact number of turns, so the web's duration can be tuned without touching the
    // text. The help of a friend on a neighbouring sector is stated as a rule and has to stay
    // true.
    Add(MESSAGE_CaughtInWeb_d, "Ворлин застрял в липкой паутине и не может идти. Друг на соседнем секторе может её сорвать, иначе она сама спадёт через несколько ходов.");
    Add(MESSAGE_OnGetCrystal_h, "Кристалл!");
    // Calls the tree by the same name as LABEL_Tree and LEVELTARGET_10; a new name has to be put
    // into each of them.
    Add(MESSAGE_OnGetCrystal_d, "Ворлины нашли кристалл! Отнесите его домой и поместите в Древо Мудрости.");
    Add(MESSAGE_TraderFear_h, "Слишком напуган");
    Add(MESSAGE_TraderFear_d, "Незнакомец весь дрожит и не скажет ни слова, пока вокруг бродят чудища. Сначала победите их!");
    Add(MESSAGE_FirstPoisoned_h, "Отравление");
    // Offers two cures, cleaning the sector or drinking a health potion. Both are promises to the
    // player, so the text changes if either stops working.
    Add(MESSAGE_FirstPoisoned_d, "Слизень отравил землю, и ворлин теряет здоровье. Очистите сектор или выпейте зелье здоровья.");
    Add(MESSAGE_PeasantFirstTalk_h, "Ура!");
    Add(MESSAGE_PeasantFirstTalk_d, "Крестьяне идут за ворлином, который с ними заговорил. Доведите их до деревни - и они спасены!");
    Add(MESSAGE_WinterellaReborn_h, "Чёрная магия");
    Add(MESSAGE_WinterellaReborn_d, "Ведьма переселилась в тело одного из своих созданий. Найдите её и добейте!");

    // Kept in the table, though nothing shows them.
    Add(MESSAGE_CrystallSaveFromDeath_h, "Кристалл спас!");
    Add(MESSAGE_CrystallSaveFromDeath_d, "Магия кристалла спасла ворлина от гибели.");
    Add(MESSAGE_ReviewAsk_h, "Нравится игра?");
    Add(MESSAGE_ReviewAsk_d, "Если ворлины вас порадовали, расскажите о них друзьям!");
}
