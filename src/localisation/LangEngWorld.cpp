// English texts of the world: actions, enemies, dens, map events and buildings. Pieces joined with a
// unit's name keep the spaces they need.
#include "localisation/LangEng.h"

// An action has two keys: _h for its short title and _d for its explanation. The titles come first
// and the explanations follow in a different order, so a new action needs an entry in both groups,
// matched by key and not by position.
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
    // Shares its text "Go" with ACTIONS_Go_h, while the blind step into fog has the title "Go to
    // fog" under ACTIONS_BlindResearch_h. These are separate keys, so rewording one leaves the
    // others as they are.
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
    // The required tool is written into the explanation, here a weapon, and below a rod, an axe, a
    // pickaxe or a shooting weapon. Nothing in this function links the words to the rules of the
    // game, so a changed requirement has to be changed in the text too.
    Add(ACTIONS_Attack_d, "Strike an enemy on a neighbouring sector. You need a weapon.");
    Add(ACTIONS_Fish_d, "Catch fish in the river. You need a fishing rod.");
    Add(ACTIONS_Go_d, "Walk to a neighbouring sector.");
    Add(ACTIONS_Hack_d, "Chop wood and roots in the forest. You need a stone axe.");
    Add(ACTIONS_Mine_d, "Dig ore, gems, quartz and ice. You need a pickaxe.");
    // Read this together with the next entry: here the hero looks into the fog from where he
    // stands, there he walks in without knowing what waits. The two texts must keep that
    // difference clear, because it is the player's basis for choosing.
    Add(ACTIONS_Research_d, "Look into a fogged neighbouring sector without walking there.");
    Add(ACTIONS_BlindResearch_d, "Step into the fog without knowing what waits there.");
    Add(ACTIONS_Hill_d, "Heal wounds with the stone of healing.");
    // The title speaks of web alone, but the explanation covers two jobs: removing a web, which
    // also frees a friend caught in it, and cleaning poison such as a slug leaves behind.
    Add(ACTIONS_RemWeb_d, "Tear a web away or clean the poison off a neighbouring sector, freeing a friend caught there.");
    Add(ACTIONS_Tame_d, "Feed a fish to a wild enemy, and it becomes a pet that fights on your side.");
    Add(ACTIONS_Bow_d, "Shoot an enemy from a distance. You need a sling, a bow or a crossbow.");
    Add(ACTIONS_Torch_d, "Set a torch on the sector to keep the fog away.");
    Add(ACTIONS_Bomb_d, "Throw a quartz bomb at an enemy. Boom!");
    Add(ACTIONS_Fireball_d, "Strike an enemy with the magic of a wand; a wand with a sun stone strikes storms too.");
    Add(ACTIONS_Terramorph_d, "Bring a frozen sector back to life with the scroll’s spell.");
    Add(ACTIONS_Trap_d, "Set a trap that stops the first enemy to step into it.");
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

// Registers names and descriptions of the creatures, then of the dens they come from. The word in
// a key is often not the name on the screen: Ant is "Gloom", Bee is "Dron", Scorpion is "Sting",
// Spider is "Weaver" and Stump is "Manti". To change what the player reads, find the key first and
// then its text.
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
    Add(ENEMY_Ant_d, "A grumpy little forest creature from the Gloomhill. Weak on its own, but it never comes alone.");
    Add(ENEMY_Bee_d, "A buzzing guard of the Beehive. It stings painfully and loves ambushes.");
    // The fish is the same food that the taming action names, so both texts have to change
    // together. The word "scorpion" explains the name "Sting" to a player who has not met one.
    Add(ENEMY_Scorpion_d, "A desert scorpion with a poisonous tail. A fish can tame it into a loyal pet.");
    Add(ENEMY_Spider_d, "A cave spider that wraps the woods in sticky webs. Whoever gets caught cannot move.");
    Add(ENEMY_SnowSpider_d, "A big frost spider, quick as a snowstorm. Its bite freezes to the bone.");
    Add(ENEMY_SnowSpiderLittle_d, "A tiny frost spider. Alone it is harmless, but Little Moonies hunt in swarms.");
    Add(ENEMY_Trader_d, "A sly travelling trader with a big bag. A terrible coward, but he always knows where the best goods are.");
    Add(ENEMY_Slug_d, "A slimy slug that poisons the ground it crawls over. Don’t step in its trail!");
    // Says that ordinary weapons fail against her. The answer is in the map event that finds the
    // quartz axe, "the one blade that can hurt Winterella", so the two texts work as question and
    // clue.
    Add(ENEMY_Winterella_d, "The ice witch who froze the Hardwood. Ordinary weapons cannot hurt her.");
    Add(ENEMY_PeasantMale_d, "A vorlin from a far village, taken captive by the witch. Lead him home, and he is saved.");
    Add(ENEMY_PeasantFemale_d, "A vorlin from a far village, taken captive by the witch. Lead her home, and she is saved.");
    Add(ENEMY_Stump_d, "An angry creature of rotten wood that hides in old stumps. It strikes from under the roots.");
    Add(ENEMY_EvilWizard_d, "An evil wizard who rules the weather. Bring him his gifts, or the sky turns stormy.");
    Add(ENEMY_ScorpionKing_d, "The huge king of the scorpions, guardian of the tomb. His claws crack stones like nuts.");
    Add(DEN_Ant_h, "Gloomhill");
    Add(DEN_Bee_h, "Beehive");
    Add(DEN_Scorpion_h, "Poisoned Mines");
    Add(DEN_Spider_h, "Cave");
    // Shows the same name as the spiders' den above. The player tells the two caves apart by their
    // descriptions, one covered in webs and one deep in the snow.
    Add(DEN_SnowSpider_h, "Cave");
    Add(DEN_Slug_h, "Pile of Waste");
    Add(DEN_SnowSpiderLittle_h, "Frost cave");
    Add(DEN_Stump_h, "A Rotten Stump");
    // Dens mention their inhabitants by shown name, in the plural and sometimes without a capital:
    // glooms, Drons, Stings, Weavers, Moonies. Renaming a creature above means correcting these
    // forms by hand as well.
    Add(DEN_Ant_d, "A hill where the glooms live. It keeps sending out new ones until it is destroyed.");
    Add(DEN_Bee_d, "A big buzzing hive. As long as it stands, new Drons keep flying out.");
    Add(DEN_Scorpion_d, "Old mines full of poison, where Stings breed.");
    Add(DEN_Spider_d, "A dark cave all covered in webs. Weavers crawl out of it.");
    Add(DEN_SnowSpider_d, "A cold cave deep in the snow, the home of the Moonies.");
    Add(DEN_Slug_d, "A smelly heap of rubbish. Slugs love it and crawl out of it again and again.");
    Add(DEN_SnowSpiderLittle_d, "An icy cave where whole swarms of Little Moonies hatch.");
    Add(DEN_Stump_d, "An old rotten stump. The Manti hide in it, and maybe something else too.");
}

// Event texts come in three shapes: a piece before the unit's name, a piece after it, or a whole
// sentence without a name. The shape is visible in the spaces at the ends of the literal, and
// trimming them would glue the name to its neighbours.
void LangEng::InitMapEvents() {
    using enum LocalStrings;
    // The description key of the events whose text is composed around the unit's name.
    Add(empty, "");
    // With the piece below and the name Rusty the pair gives "The blizzard carries Rusty away to
    // Neverland." This half ends with a space, and the second half starts with one.
    Add(MAPEVENTS_Hurricane_d1, "The blizzard carries ");
    Add(MAPEVENTS_Hurricane_d2, " away to Neverland.");
    Add(MAPEVENTS_Treasure_d1, "Wandering around, ");
    // Has a space at both ends, because the name comes before it and the treasure after it. For
    // Rusty and a stone it would read "Wandering around, Rusty has found a treasure: stone".
    Add(MAPEVENTS_Treasure_d2, " has found a treasure: ");
    Add(MAPEVENTS_ScorpionsAmbush_d1, "Wandering around, ");
    Add(MAPEVENTS_ScorpionsAmbush_d2, " came across a scorpion.");
    // This piece goes before the name, unlike the two below it, so the trailing space separates
    // them and the name closes the sentence.
    Add(MAPEVENTS_HealthBerry_d, "A delicious berry restored helth of ");
    Add(MAPEVENTS_BeeAmbush_d, " is caught in the bee’s trap!");
    // Starts with an apostrophe and no space, since it makes the name possessive: "Rusty" gives
    // "Rusty’s paw was frostbitten by snow." A space added for the sake of likeness with its
    // neighbours would split the word.
    Add(MAPEVENTS_FrostyPaw_d, "’s paw was frostbitten by snow.");
    // Titles of the event cards.
    Add(MAPEVENTS_BeeAmbush_h, "Bee ambush");
    Add(MAPEVENTS_EnemyTrail_h, "Enemy tracks");
    Add(MAPEVENTS_FogWitch_h, "Fog witch");
    Add(MAPEVENTS_Hurricane_h, "Hurricane");
    Add(MAPEVENTS_Map_h, "Old map");
    Add(MAPEVENTS_Trap_h, "Trap");
    Add(MAPEVENTS_Treasure_h, "Treasure");
    Add(MAPEVENTS_AntsAmbush_h, "Gloom ambush");
    Add(MAPEVENTS_SpidersAmbush_h, "Weaver ambush");
    Add(MAPEVENTS_SnowSpidersAmbush_h, "Little Moonies");
    Add(MAPEVENTS_ScorpionsAmbush_h, "Sting ambush");
    Add(MAPEVENTS_HealthBerry_h, "Health berry");
    Add(MAPEVENTS_StrengthTree_h, "Tree of strength");
    Add(MAPEVENTS_DefenceTree_h, "Tree of protection");
    Add(MAPEVENTS_FrostyPaw_h, "Frosty paw");
    Add(MAPEVENTS_HotPaw_h, "Hot paw");
    Add(MAPEVENTS_RushOfSteps_h, "Rush of steps");
    Add(MAPEVENTS_Pet_h, "A new pet");
    Add(MAPEVENTS_Stump_h, "Manti");
    // Repeats the name given in InitEnemies, as do the Manti and Slug titles beside it. The titles
    // are separate literals, so a renamed creature must be renamed here too.
    Add(MAPEVENTS_SnowSpider_h, "Moony");
    Add(MAPEVENTS_Slug_h, "Slug");
    Add(MAPEVENTS_FindMace_h, "Mace");
    Add(MAPEVENTS_FindScroll_h, "Scroll");
    Add(MAPEVENTS_FindSunStone_h, "Sun stone");
    Add(MAPEVENTS_FindQuartzAxe_h, "Quartz axe");
    Add(MAPEVENTS_FindArmor_h, "Armour");
    Add(MAPEVENTS_FindPearl_h, "Crystal");
    // Pieces that follow the unit's name.
    Add(MAPEVENTS_EnemyTrail_d, " finds fresh enemy tracks and spots the monsters hiding in the fog nearby.");
    Add(MAPEVENTS_FogWitch_d, " meets the fog witch, and thick fog swallows everything around.");
    Add(MAPEVENTS_Map_d, " finds an old map: the sectors all around come out of the fog.");
    Add(MAPEVENTS_Trap_d, " steps into a hunter’s trap. Ouch!");
    Add(MAPEVENTS_AntsAmbush_d, " stumbles into a gloom ambush!");
    Add(MAPEVENTS_SpidersAmbush_d, " walks right into a weaver ambush!");
    // The bonus and its length, +2 for 7 turns, are plain characters in the sentence, and so are
    // those of the protection tree and the +5 steps of the spring. If the game's numbers change,
    // these texts have to be edited by hand.
    Add(MAPEVENTS_StrengthTree_d, " tastes a fruit of the tree of strength: attack +2 for 7 turns.");
    Add(MAPEVENTS_DefenceTree_d, " rests under the tree of protection: defence +2 for 7 turns.");
    Add(MAPEVENTS_HotPaw_d, " burns a paw on the scorching sand. Ouch, hot!");
    Add(MAPEVENTS_RushOfSteps_d, " drinks from a cold spring and feels a rush of strength: +5 steps!");
    Add(MAPEVENTS_Pet_d, " meets a friendly scorpion that wants to come along.");
    // Texts that stand alone.
    Add(MAPEVENTS_SnowSpidersAmbush_d, "A swarm of Little Moonies jumps out of the snow!");
    Add(MAPEVENTS_Stump_d, "A Manti crawls out from under the roots!");
    Add(MAPEVENTS_SnowSpider_d, "A quick Moony rushes out of the dark!");
    Add(MAPEVENTS_Slug_d, "A slimy slug oozes out of the mud.");
    // Croxy is written into the sentence whichever hero makes the find. The hint tells the player
    // whom the mace suits, and it has to follow if the warrior is renamed.
    Add(MAPEVENTS_FindMace_d, "An iron mace lies among the stones. Croxy will love it!");
    Add(MAPEVENTS_FindScroll_d, "A dusty scroll lies hidden under the rubble.");
    Add(MAPEVENTS_FindSunStone_d, "Something warm glows in the dark: a sun stone!");
    Add(MAPEVENTS_FindQuartzAxe_d, "On a stone slab lies the quartz axe, the one blade that can hurt Winterella.");
    Add(MAPEVENTS_FindArmor_d, "Old heavy armour waits in a corner. Still as good as new!");
    Add(MAPEVENTS_FindPearl_d, "A crystal glows deep down in the dark.");
}

// A building's name has the suffix _n here, where actions and enemies use _h for the same purpose;
// the description keeps _d. Follow this pattern for a new building.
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
    // The four houses share one pattern: who lives there, then what a higher house brings. The
    // inhabitants, Croxy, Rusty, Squashy and Gordy, are written out, so a renamed hero must be
    // corrected here too.
    Add(BUILDING_Warrior_d, "Croxy lives here. The higher the house, the more experienced its warrior.");
    Add(BUILDING_Scout_d, "Rusty lives here. The higher the house, the more experienced its scout.");
    Add(BUILDING_Finder_d, "Squashy lives here. The higher the house, the more experienced its finder.");
    Add(BUILDING_Workshop_d, "Here the vorlins craft tools, weapons and potions from their finds. Upgrade it to learn new recipes.");
    Add(BUILDING_Farm_d, "Plant berries, acorns, flowers and roots in the beds, and they will bring a harvest.");
    Add(BUILDING_Tree_d, "The ancient Tree of wisdom, the heart of the Hardwood. Crystals wake its magic.");
    Add(BUILDING_Wall_d, "A fence around the village. It keeps monsters from breaking the buildings.");
    Add(BUILDING_Market_d, "Trade your finds with the travelling traders here. New goods arrive every week.");
    Add(BUILDING_Princess_d, "Gordy lives here. The higher the house, the stronger the princess’s magic.");
}
