// Russian texts of the world: actions, enemies, dens, map events and buildings. Pieces joined with a
// unit's name keep the spaces they need.
#include "localisation/LangRus.h"

void LangRus::InitActions() {
    using enum LocalStrings;
    Add(ACTIONS_Attack_h, "Атака");
    Add(ACTIONS_Fish_h, "Ловить рыбу");
    Add(ACTIONS_Go_h, "Идти");
    Add(ACTIONS_Hack_h, "Рубить дрова");
    Add(ACTIONS_Hand_h, "Ручной сбор");
    Add(ACTIONS_Mine_h, "Копать киркой");
    Add(ACTIONS_Research_h, "Исследовать");
    Add(ACTIONS_BlindResearch_h, "Идти вслепую");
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
    // Perks that have nothing to explain.
    Add(ACTIONS_Exchange_d, "");
    Add(ACTIONS_HeavyArmor_d, "");
    Add(ACTIONS_PrincessArmor_d, "");
    Add(ACTIONS_SquashyArmor_d, "");
    Add(ACTIONS_None_d, "");
    Add(ACTIONS_ResearchQuest_d, "");
    Add(ACTIONS_ScoutActions_d, "");
}

void LangRus::InitEnemies() {
    using enum LocalStrings;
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
    Add(DEN_Ant_h, "Хмыревейник");
    Add(DEN_Bee_h, "Улей");
    Add(DEN_Scorpion_h, "Ядовитые копи");
    Add(DEN_Spider_h, "Пещера");
    Add(DEN_SnowSpider_h, "Пещера");
    Add(DEN_Slug_h, "Груда мусора");
    Add(DEN_SnowSpiderLittle_h, "Ледяная пещера");
    Add(DEN_Stump_h, "Трухлявый пень");
}

void LangRus::InitMapEvents() {
    using enum LocalStrings;
    // The description key of the events whose text is composed around the unit's name.
    Add(empty, "");
    Add(MAPEVENTS_Hurricane_d1, "Смерч уносит ");
    Add(MAPEVENTS_Hurricane_d2, " в неведомые земли.");
    Add(MAPEVENTS_Treasure_d1, "Блуждая по округе, ");
    Add(MAPEVENTS_Treasure_d2, " находит сокровище: ");
    Add(MAPEVENTS_ScorpionsAmbush_d1, "Блуждая по округе, ");
    Add(MAPEVENTS_ScorpionsAmbush_d2, " натыкается на скорпиона.");
    Add(MAPEVENTS_HealthBerry_d, "Вкусная ягода восстановила здоровье ");
    Add(MAPEVENTS_BeeAmbush_d, " попадает в пчелиную западню.");
    Add(MAPEVENTS_FrostyPaw_d, " отмораживает лапу на холодном снегу.");
}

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
}
