// English texts of the world: actions, enemies, dens, map events and buildings. Pieces joined with a
// unit's name keep the spaces they need.
#include "localisation/LangEng.h"

void LangEng::InitActions() {
    using enum LocalStrings;
    Add(ACTIONS_Attack_h, "Attack");
    Add(ACTIONS_Fish_h, "Fishing");
    Add(ACTIONS_Go_h, "Go");
    Add(ACTIONS_Hack_h, "Chopping wood");
    Add(ACTIONS_Hand_h, "Hand");
    Add(ACTIONS_Mine_h, "Mining valuables");
    Add(ACTIONS_Research_h, "Exploring");
    Add(ACTIONS_BlindResearch_h, "Go to fog");
    Add(ACTIONS_Hill_h, "Healing");
    Add(ACTIONS_RemWeb_h, "Getting rid of web");
    Add(ACTIONS_Tame_h, "Tame the enemy");
    Add(ACTIONS_Bow_h, "Distance attack");
    Add(ACTIONS_GoToFog_h, "Go");
    Add(ACTIONS_Torch_h, "Torch");
    Add(ACTIONS_Bomb_h, "Throw a Bomb");
    Add(ACTIONS_Exchange_h, "Exchange");
    Add(ACTIONS_HeavyArmor_h, "Heavy armor");
    Add(ACTIONS_PrincessArmor_h, "Robe");
    Add(ACTIONS_SquashyArmor_h, "Jacket");
    Add(ACTIONS_None_h, "Your adverts");
    Add(ACTIONS_Fireball_h, "The strike of a mage");
    Add(ACTIONS_Terramorph_h, "Terramorphing");
    Add(ACTIONS_Trap_h, "Trap");
    Add(ACTIONS_ResearchQuest_h, "Research");
    Add(ACTIONS_ScoutActions_h, "Scout actions");
    Add(ACTIONS_Hand_d, "Hand");
    Add(ACTIONS_GoToFog_d, "");
    // Perks that have nothing to explain.
    Add(ACTIONS_Exchange_d, "");
    Add(ACTIONS_HeavyArmor_d, "");
    Add(ACTIONS_PrincessArmor_d, "");
    Add(ACTIONS_SquashyArmor_d, "");
    Add(ACTIONS_None_d, "");
    Add(ACTIONS_ResearchQuest_d, "");
    Add(ACTIONS_ScoutActions_d, "");
}

void LangEng::InitEnemies() {
    using enum LocalStrings;
    Add(ENEMY_Ant_h, "Gloom");
    Add(ENEMY_Bee_h, "Dron");
    Add(ENEMY_Scorpion_h, "Sting");
    Add(ENEMY_Spider_h, "Weaver");
    Add(ENEMY_SnowSpider_h, "Moony");
    Add(ENEMY_SnowSpiderLittle_h, "Little Moony");
    Add(ENEMY_Trader_h, "Swindly");
    Add(ENEMY_Slug_h, "Slug");
    Add(ENEMY_Winterella_h, "Winterella");
    Add(ENEMY_PeasantMale_h, "Peasant");
    Add(ENEMY_PeasantFemale_h, "Peasant woman");
    Add(ENEMY_Stump_h, "Manti");
    Add(ENEMY_EvilWizard_h, "Rozeze");
    Add(ENEMY_ScorpionKing_h, "Scorpy King");
    Add(DEN_Ant_h, "Gloomhill");
    Add(DEN_Bee_h, "Beehive");
    Add(DEN_Scorpion_h, "Poisoned Mines");
    Add(DEN_Spider_h, "Cave");
    Add(DEN_SnowSpider_h, "Cave");
    Add(DEN_Slug_h, "Pile of Waste");
    Add(DEN_SnowSpiderLittle_h, "Frost cave");
    Add(DEN_Stump_h, "A Rotten Stump");
}

void LangEng::InitMapEvents() {
    using enum LocalStrings;
    // The description key of the events whose text is composed around the unit's name.
    Add(empty, "");
    Add(MAPEVENTS_Hurricane_d1, "The blizzard carries ");
    Add(MAPEVENTS_Hurricane_d2, " away to Neverland.");
    Add(MAPEVENTS_Treasure_d1, "Wandering around, ");
    Add(MAPEVENTS_Treasure_d2, " has found a treasure: ");
    Add(MAPEVENTS_ScorpionsAmbush_d1, "Wandering around, ");
    Add(MAPEVENTS_ScorpionsAmbush_d2, " came across a scorpion.");
    Add(MAPEVENTS_HealthBerry_d, "A delicious berry restored helth of ");
    Add(MAPEVENTS_BeeAmbush_d, " is caught in the bee’s trap!");
    Add(MAPEVENTS_FrostyPaw_d, "’s paw was frostbitten by snow.");
}

void LangEng::InitBuildings() {
    using enum LocalStrings;
    Add(BUILDING_Warrior_n, "Warrior’s House");
    Add(BUILDING_Scout_n, "Scout’s House.");
    Add(BUILDING_Finder_n, "Finder’s House");
    Add(BUILDING_Workshop_n, "Workshop");
    Add(BUILDING_Farm_n, "Farm");
    Add(BUILDING_Tree_n, "Tree of wisdom");
    Add(BUILDING_Wall_n, "Wall");
    Add(BUILDING_Market_n, "Market");
    Add(BUILDING_Princess_n, "Princess House");
}
