// English level task texts and message-box texts. Pieces that callers join keep the spaces and
// signs at their ends.
#include "localisation/LangEng.h"

// Fills the English table with level tasks and message-box texts by handing pairs of an identifier
// and a literal to Add. Both functions run straight through without a condition, and no entry
// reads another, so the order within them serves only to group related texts. Choosing an entry
// and joining split sentences is left to the callers, which makes a leading or trailing space,
// quote or full stop part of the data. Limits, recipes and names are typed into the sentences, so
// a change to one of those rules has to be repeated here by hand.
void LangEng::InitLevelTargets() {
    using enum LocalStrings;
    Add(LEVELTARGET_1, "Send Rusty into the fog: walk and explore until he has no steps left this turn.");
    Add(LEVELTARGET_2, "Gather your first find: walk onto a sector that holds one and pick it up.");
    Add(LEVELTARGET_3, "Build the workshop in the village. The market sells wood and boards for it.");
    // The recipe is spelled out in words: one stone plus a cudgel, which itself takes one log. If
    // either recipe changes, this sentence has to change with it.
    Add(LEVELTARGET_4, "Chop your first wood: make a stone axe (a stone and a cudgel of one log) and take a log off the map with it.");
    Add(LEVELTARGET_5, "Monsters have come to the Hardwood! Destroy the Gloomhill, the den of the glooms.");
    Add(LEVELTARGET_6, "A wild Sting is roaming the woods. Defeat it, or feed it a fish to tame it.");
    // The curly apostrophe lies outside ASCII and takes three bytes in UTF-8. Saving or compiling
    // the file in another encoding would garble it, and the font needs a glyph for it.
    Add(LEVELTARGET_7, "Build the Warrior’s, the Finder’s and the Scout’s houses and the fence.");
    // "All three houses" leans on the task before, which lists them as the Warrior's, the Finder's
    // and the Scout's. Reordering the tasks would leave the phrase without its explanation.
    Add(LEVELTARGET_8, "Destroy the Beehive and raise all three houses to level 2.");
    Add(LEVELTARGET_9, "Build the farm. Watch out for webs!");
    Add(LEVELTARGET_10, "Find the guarded crystal and place it in the Tree of wisdom.");
    Add(LEVELTARGET_11, "Take a breath: end the turn.");
    Add(LEVELTARGET_12, "Make a sapphire bow for Rusty.");
    Add(LEVELTARGET_13, "Little Moonies are raiding the village! Defeat every one of them.");
    Add(LEVELTARGET_14, "Clear the woods of monsters: the stranger will not talk while they are around.");
    Add(LEVELTARGET_15, "Catch up with Swindly and talk to him.");
    Add(LEVELTARGET_16, "Pick up the Book that Swindly dropped.");
    // Both finds must end up in the same bag, Rusty's, so the task is not described as done when
    // two vorlins carry one each.
    Add(LEVELTARGET_17, "Put the Book and the Inks of Eternity into Rusty’s bag.");
    // The text-quest level: its book opens in place of the task message.
    Add(LEVELTARGET_18, "");
    Add(LEVELTARGET_19, "Find out what happened to the land: explore a snowy sector.");
    Add(LEVELTARGET_20, "Clear the map of the witch’s creatures: destroy every den and every monster.");
    // The quota of 3 is plain text, not a placeholder, and the next task has its own figure, 6.
    // Nothing here links these figures to the counts the game checks.
    Add(LEVELTARGET_21, "Free the captive peasants and bring at least 3 of them home to the village.");
    Add(LEVELTARGET_22, "Save at least 6 peasants and clear the map of monsters.");
    Add(LEVELTARGET_23, "Drive Winterella away and clear the map of her creatures. Only quartz bombs can hurt her!");
    Add(LEVELTARGET_24, "Survive the witch’s farewell freeze: end the turn.");
    Add(LEVELTARGET_25, "Let Gordy set a trap.");
    Add(LEVELTARGET_26, "Find Rozeze and talk to him.");
    Add(LEVELTARGET_27, "Rozeze wants a gift. Bring him the find he wishes for.");
    Add(LEVELTARGET_28, "Bring a frozen sector back to life with the scroll from the academy.");
    Add(LEVELTARGET_29, "Search the rotten stumps and take the Tree seed.");
    Add(LEVELTARGET_30, "Get the quartz axe from the tomb and defeat Winterella with it.");
    Add(LEVELTARGET_31, "Destroy one of the storms Winterella rises from.");
    Add(LEVELTARGET_32, "The last battle! Defeat Winterella and every monster, destroy every den and blow away every storm.");
    Add(LEVELTARGET_33, "Live happily in the Hardwood!");
}

// Entries with _h are short headings and those with _d are bodies. A body cut into pieces numbers
// them d1, d2, d3 in reading order, with the variable words going between them. Some bodies, such
// as MESSAGE_LowExp_d, get no heading of their own in this function.
void LangEng::InitMessages() {
    using enum LocalStrings;
    Add(MESSAGE_Task, "Task");
    Add(MESSAGE_AttentionHeader, "Attention!");
    Add(MESSAGE_Autors_n, "Authors");
    // The main menu's warning and credits.
    Add(MESSAGE_NewGameAttention, "A game is in progress. If you start a new one, the current game will be lost. Start anew?");
    Add(MESSAGE_Autors_d1, "Story, design and code: the team behind \"Vorlins\"");
    Add(MESSAGE_Autors_d2, "Pictures, music and sounds were made for this game");
    Add(MESSAGE_Autors_d3, "Thank you for playing and for caring for the little folk!");
    Add(MESSAGE_TurnConfirm_h, "End the turn?");
    Add(MESSAGE_TurnConfirm_d, "Some vorlins still have steps left. End the turn anyway?");
    Add(MESSAGE_PeasantCounterOnClick_h, "Rescued peasants");
    // Explains the two figures of the counter without quoting them, so the text holds for a quota
    // of 3 as well as for one of 6.
    Add(MESSAGE_PeasantCounterOnClick_d, "How many peasants have reached the village, and how many must be saved.");
    Add(MESSAGE_MagicShopNoFreePlace_h, "No free cell");
    Add(MESSAGE_MagicShopNoFreePlace_d, "Every cell for your finds is taken. Free one, then take the gift.");

    // Finds, bags and the recipe book.
    Add(MESSAGE_RemoveFind_h, "Drop");
    Add(MESSAGE_RemoveFind_d, "Are you sure you want to throw away this item?");
    // Ends inside an open quotation. The action's name and the closing quote have to be added
    // after it, since no second piece for this message is registered here.
    Add(MESSAGE_LowExp_d, "A vorlin doesn’t have enough skill for this action: '");
    // The two pieces enclose the action's name in quotes, and the unit's name comes last. With
    // "Chop" and "Croxy" they give: Action 'Chop' is not available for Croxy. The final full stop
    // is not in either piece.
    Add(MESSAGE_ActionNotAllowed_d1, "Action '");
    Add(MESSAGE_ActionNotAllowed_d2, "' is not available for ");
    Add(MESSAGE_UnknownFind_h, "Unknown");
    // A level number goes between the pieces, and each brings the space on its own side. Level 2
    // gives: For creating this thing the level 2 workshop is needed.
    Add(MESSAGE_UnknownFind_d1, "For creating this thing the level ");
    Add(MESSAGE_UnknownFind_d2, " workshop is needed.");
    // The bonus follows the plus sign directly, so 3 reads "Attack +3". The sign is fixed text: a
    // negative value would come out as "+-3" in these three entries.
    Add(MESSAGE_FindDescr_Attack, "Attack +");
    Add(MESSAGE_FindDescr_Defence, "Protection +");
    Add(MESSAGE_FindDescr_Health, "Health +");
    Add(MESSAGE_FindDescr_Instrument, "Allows you to gather: ");
    // Unlike the four entries above it, this one is a finished sentence and needs nothing
    // appended.
    Add(MESSAGE_FindDescr_Seed, "Can be planted on the farm.");
    Add(MESSAGE_TorchInstalledBookInfo, "Installed: ");
    Add(MESSAGE_BookUnavailable_h, "The book is closed");
    Add(MESSAGE_BookUnavailable_d, "The recipe book is not open to you yet. Its pages will open later in the story.");

    // The world map.
    Add(MESSAGE_PressFindLearnDilog_d1, "To gather it you’ll have to go to that sector.");
    // Starts with a space because d1 ends right after its full stop; joined, they have exactly one
    // space between the sentences. This lets d1 also stand alone when no instrument is needed. The
    // tool's name follows the open quote. Squashy is typed in here, so changing VORLIN_FINDER_NAME
    // does not rename him in this sentence.
    Add(MESSAGE_PressFindLearnDilog_d2, " Also you need an instrument in the skilled paws of Squashy: '");
    // Only this table has the third piece; nothing shows it.
    Add(MESSAGE_PressFindLearnDilog_d3, "");
    Add(MESSAGE_MapEventOnSector_h, "Something’s there...");
    Add(MESSAGE_MapEventOnSector_d, "Something is waiting in the fog here. Send a vorlin to this sector to find out what.");
    Add(MESSAGE_Storm_h, "Storm");
    Add(MESSAGE_Storm_d, "A storm is raging here, and Winterella may rise from it. Only a wand with a sun stone can blow it away!");
    Add(MESSAGE_TerramorphPrincessOnClick_h, "Spring is coming");
    Add(MESSAGE_TerramorphPrincessOnClick_d, "The scroll’s magic is at work: soon this sector will be living land again.");
    // The weather: an opening, the wished find's name, then the days left.
    Add(MESSAGE_WeatherCounter_hGOOD, "Clear Sky");
    Add(MESSAGE_WeatherCounter_hNORM, "Light clouds");
    Add(MESSAGE_WeatherCounter_hBAD, "Storm");
    Add(MESSAGE_WeatherCounter_d1GOOD, "The sky is clear, but Rozeze already wants a new gift: ");
    Add(MESSAGE_WeatherCounter_d1NORM, "Clouds are gathering. Rozeze will chase them away if he receives his gift: ");
    Add(MESSAGE_WeatherCounter_d1BAD, "Rozeze will improve the weather if he receives his gift: ");
    // Its first character closes the sentence that the find's name ends, so the name must come
    // without a full stop. In bad weather, a find called "Mace" and 3 days give: Rozeze will
    // improve the weather if he receives his gift: Mace. Left: 3 day(s)
    Add(MESSAGE_WeatherCounter_d2, ". Left: ");
    // The "(s)" serves 1 and 5 alike, which spares the caller a choice between singular and
    // plural.
    Add(MESSAGE_WeatherCounter_d3, " day(s)");

    // The Vorlins and their actions.
    Add(MESSAGE_Tired_h, "Too tired");
    Add(MESSAGE_Tired_d, "Not enough steps left for this. Rest until the next turn: tap the clock to end this one.");
    Add(MESSAGE_NoInstrument_h, "No tool");
    Add(MESSAGE_NoInstrument_d, "We need a tool: ");
    // Three messages speak of a full bag under separate keys, and their advice differs: this one
    // suggests going home or passing finds on, NoSpaceInBag suggests throwing something away, and
    // QuestFullBag says that a find is waiting. Equal headings do not make them interchangeable.
    Add(MESSAGE_FullBag_h, "The bag is full");
    Add(MESSAGE_FullBag_d, "There is no room left in this bag. Carry the finds home, or pass some to a friend.");
    Add(MESSAGE_NoSpaceInBag_h, "No room!");
    Add(MESSAGE_NoSpaceInBag_d, "The bag is full, and nothing more fits in. Throw something away or take the finds home first.");
    Add(MESSAGE_PetRan_h, "The old pet is gone");
    Add(MESSAGE_PetRan_d, "Only one tamed pet can follow the vorlins. The old one could not stand the newcomer and is gone for good.");
    Add(MESSAGE_TooMuchTraps_h, "Too many traps");
    // The limit of 6 is part of the sentence and must be kept equal to the limit the game applies.
    Add(MESSAGE_TooMuchTraps_d, "No more than 6 traps can stand at a time. Wait until one of them catches an enemy.");
    Add(MESSAGE_TooMuchTorches_h, "No more torches");
    // Two separate limits are quoted, 15 for ordinary torches and 4 for crystal ones. Changing
    // either in the game means editing this text too.
    Add(MESSAGE_TooMuchTorches_d, "Enough torches are burning already: the map holds at most 15 torches and 4 crystal torches.");
    Add(MESSAGE_TerramorphPrincessLimit_h, "The scroll is tired");
    // Gives no figure, unlike the trap and torch messages, so it stays true if the number of uses
    // differs between levels.
    Add(MESSAGE_TerramorphPrincessLimit_d, "The scroll cannot bring any more sectors back to life on this level.");
    Add(MESSAGE_QuestFullBag_h, "The bag is full");
    Add(MESSAGE_QuestFullBag_d, "There is something to find here, but the bag has no room for it. Make room first.");
    Add(MESSAGE_FindExchanged_h, "Passed on");
    Add(MESSAGE_FindExchanged_d, "The find is in the friend’s bag now.");
    Add(MESSAGE_WizardWishNoFind_h, "No gift?");
    Add(MESSAGE_WizardWishNoFind_d, "Rozeze frowns: without his gift he won’t even talk. Bring him what he wishes for.");
    Add(MESSAGE_WizardWishTakeFind_h, "The gift is accepted");
    Add(MESSAGE_WizardWishTakeFind_d, "Rozeze snatches the gift, and the sky clears up for a while.");
    Add(MESSAGE_WinterellaAttackFail_h, "No harm done!");
    // Speaks of quartz in general and gives the bomb only as an example. That keeps it true both
    // for task 23, which calls for bombs, and for task 30, which is won with the quartz axe.
    Add(MESSAGE_WinterellaAttackFail_d, "Winterella only laughs: blows just bounce off her ice. Only quartz can hurt her – a quartz bomb, for one!");

    // Enemies.
    Add(MESSAGE_EnemyFrozen_h, "Frozen!");
    Add(MESSAGE_EnemyFrozen_d, "This enemy is frozen solid and cannot move for a while.");
    Add(MESSAGE_FreePeasant_h, "Let go?");
    // Repeats the heading's question at its end, so the body still asks for an answer when read by
    // itself.
    Add(MESSAGE_FreePeasant_d, "The peasant will stop following the vorlin and stay right here. Let go?");

    // The village and its buildings.
    Add(MESSAGE_AttackOnVillage_h, "The village is under attack!");
    // The destroyed building's name is appended here, while the next entry covers a raid that
    // broke nothing and is already complete.
    Add(MESSAGE_AttackVillageBuildingCrushed, "Monsters destroyed a building: ");
    Add(MESSAGE_AttackVillageNoBuildingForCrush, "Monsters stormed the village, but found nothing to break.");
    Add(MESSAGE_MarketNeedWeek_d, "Sold out! New goods arrive at the beginning of the next week.");
    Add(MESSAGE_MarketNeedUpgrade_d, "This cell opens when the market is upgraded.");
    Add(MESSAGE_NextBuildingLevelBlocked_h, "Not yet");
    Add(MESSAGE_NextBuildingLevelBlocked_d, "The next level of this building opens later in the story.");
    Add(MESSAGE_AskAcceptOnDelevel_h, "Call back now?");
    // The compiler glues the two literals together, so the space after the last "the" on the first
    // one is needed; without it the text would read "thebeginning". The choice offered, losing a
    // house level or waiting for the week to start, is also worded in the LABEL_VorlinIsDead
    // entries, and the two should agree.
    Add(MESSAGE_AskAcceptOnDelevel_d,
        "The vorlin can come back right now, but its house will lose a level. Or wait: the Tree revives it at the "
        "beginning of the week.");
    // In English all three levels of the Tree name the same gift.
    Add(MESSAGE_TreeUpgrade1Level_h, "Tree Wisdom");
    // Each Tree level is looked up by its own key, so all three pairs must stay filled even while
    // their wording is equal.
    Add(MESSAGE_TreeUpgrade1Level_d, "Ancient magic has increased the lives of vorlins.");
    Add(MESSAGE_TreeUpgrade2Level_h, "Tree Wisdom");
    Add(MESSAGE_TreeUpgrade2Level_d, "Ancient magic has increased the lives of vorlins.");
    Add(MESSAGE_TreeUpgrade3Level_h, "Tree Wisdom");
    Add(MESSAGE_TreeUpgrade3Level_d, "Ancient magic has increased the lives of vorlins.");

    // The story's own messages.
    Add(MESSAGE_FirstFight_h, "The first fight!");
    Add(MESSAGE_FirstFight_d, "Monsters attack! Tap the attack button on an enemy’s sector to strike back. Croxy fights best of all.");
    Add(MESSAGE_CaughtInWeb_h, "Caught in a web!");
    Add(MESSAGE_CaughtInWeb_d, "The vorlin is stuck in a sticky web and cannot walk. A friend next to it can tear the web away, or it wears off in a few turns.");
    Add(MESSAGE_OnGetCrystal_h, "A crystal!");
    Add(MESSAGE_OnGetCrystal_d, "The vorlins have found a crystal! Bring it home and place it in the Tree of wisdom.");
    Add(MESSAGE_TraderFear_h, "Too scared to talk");
    // Calls him "the stranger", as task 14 does; among the tasks, the name Swindly first appears
    // in task 15.
    Add(MESSAGE_TraderFear_d, "The stranger is shaking all over and won’t say a word while monsters roam around. Defeat them first!");
    Add(MESSAGE_FirstPoisoned_h, "Poisoning");
    Add(MESSAGE_FirstPoisoned_d, "A slug has poisoned the ground, and the vorlin is losing health. Clean the sector, or drink a health potion.");
    Add(MESSAGE_PeasantFirstTalk_h, "Hooray!");
    Add(MESSAGE_PeasantFirstTalk_d, "Peasants follow the vorlin who talks to them. Lead them home to the village, and they are saved!");
    Add(MESSAGE_WinterellaReborn_h, "Black Magic");
    Add(MESSAGE_WinterellaReborn_d, "The witch has moved into the body of one of her creatures. Find her and finish her off!");

    // Kept in the table, though nothing shows them.
    Add(MESSAGE_CrystallSaveFromDeath_h, "Saved by the crystal!");
    Add(MESSAGE_CrystallSaveFromDeath_d, "The crystal’s magic has saved the vorlin from death.");
    Add(MESSAGE_ReviewAsk_h, "Enjoying the game?");
    Add(MESSAGE_ReviewAsk_d, "If the vorlins made you smile, tell your friends about them!");
}
