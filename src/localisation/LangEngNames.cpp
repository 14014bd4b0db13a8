// English names of the speakers and units, button captions and labels. The English name forms
// all equal the plain name.
#include "localisation/LangEng.h"

// Registers the names of speakers and units, the button captions and the window labels, each as a
// key and literal given to Add. The three functions are plain lists with no conditions, and their
// entries do not refer to one another. A name is therefore stored afresh wherever it occurs, and
// renaming a character means editing its name forms, the labels and the sentences that mention it.
// Most labels are used whole, while a few are halves of a sentence that callers close around a
// unit's name.
void LangEng::InitVorlins() {
    using enum LocalStrings;
    Add(VORLIN_FINDER_NAME, "Squashy");
    Add(VORLIN_WARRIOR_NAME, "Croxy");
    Add(VORLIN_SCOUT_NAME, "Rusty");
    Add(VORLIN_WIZARD_NAME, "Sofulus");
    Add(VORLIN_PRINCESS_NAME, "Gordy");
    Add(VORLIN_TRADER_NAME, "Swindly");
    Add(VORLIN_WINTERELLA_NAME, "Winterella");
    Add(VORLIN_PEASANT_MALE_NAME, "Peasant");
    Add(VORLIN_PEASANT_FEMALE_NAME, "Peasant woman");
    // The D, A and G forms exist for four units only: finder, warrior, scout and princess. The
    // wizards, the trader, Winterella and the peasants have just the plain key, so code asking for
    // a form must not expect one for them.
    Add(VORLIN_FINDER_NAME_D, "Squashy");
    Add(VORLIN_WARRIOR_NAME_D, "Croxy");
    Add(VORLIN_PRINCESS_NAME_D, "Gordy");
    Add(VORLIN_SCOUT_NAME_D, "Rusty");
    Add(VORLIN_FINDER_NAME_A, "Squashy");
    Add(VORLIN_WARRIOR_NAME_A, "Croxy");
    Add(VORLIN_SCOUT_NAME_A, "Rusty");
    Add(VORLIN_PRINCESS_NAME_A, "Gordy");
    Add(VORLIN_FINDER_NAME_G, "Squashy");
    Add(VORLIN_WARRIOR_NAME_G, "Croxy");
    Add(VORLIN_SCOUT_NAME_G, "Rusty");
    Add(VORLIN_PRINCESS_NAME_G, "Gordy");
    // A separate character name, not another form of VORLIN_WIZARD_NAME: that key gives Sofulus,
    // this one Rozeze.
    Add(VORLIN_WIZARD_EVIL_NAME, "Rozeze");
}

// Several captions, such as Upgrade, Market and Farm, have a twin with the same wording in
// InitLabels. The keys are independent, so rewording a button leaves the label as it was.
void LangEng::InitButtons() {
    using enum LocalStrings;
    Add(BUTTON_NEW_GAME, "New Game");
    Add(BUTTON_CONTINUE, "Run");
    Add(BUTTON_CRAFT, "Craft");
    Add(BUTTON_RESURRECT, "Resurrect");
    Add(BUTTON_FIND, "Find");
    Add(BUTTON_UPGRADE, "Upgrade");
    Add(BUTTON_WORKSHOP, "Workshop");
    Add(BUTTON_MARKET, "Market");
    Add(BUTTON_HOUSE, "House");
    Add(BUTTON_CREATE, "Create");
    Add(BUTTON_SELL, "Sell");
    Add(BUTTON_FARM, "Farm");
    Add(BUTTON_START_GAME, "Start Game!");
}

void LangEng::InitLabels() {
    using enum LocalStrings;
    Add(LABEL_Hand_pick, "Hand");
    // Pieces joined around a unit's name: their own spaces are the only ones around it.
    Add(LABEL_VorlinIsDead1, "The Tree’s power will revive ");
    Add(LABEL_VorlinIsDead2, " at the beginning of the week.");
    // Built like the pair above. With Croxy the result is: You can call Croxy right now by
    // lowering the level of his building.
    Add(LABEL_VorlinIsDeadHard1, "You can call ");
    Add(LABEL_VorlinIsDeadHard2, " right now by lowering the level of his building.");
    // The house labels hold just the resident's name, without the word "house".
    Add(LABEL_WarriorHouse, "Croxy");
    Add(LABEL_FinderHouse, "Squashy");
    // The question is stored whole for each unit instead of being joined around a name, because
    // the pronoun changes: "him" for Squashy, Croxy and Rusty, "her" for Gordy.
    Add(LABEL_FinderIsOut, "Squashy is out. Find him?");
    Add(LABEL_ScoutHouse, "Rusty");
    Add(LABEL_PrincessHouse, "Gordy");
    Add(LABEL_Vorlins, "Vorlins");
    Add(LABEL_Wall, "Fence");
    Add(LABEL_MagicShop_Title, "Magic shop");
    Add(LABEL_MagicShop_NoGoods, "Sorry, young vorlin, I don't have any goods...");
    Add(LABEL_MagicShop_Receive, "Get");
    Add(LABEL_DifChose_Casual, "Casual");
    Add(LABEL_DifChose_Normal, "Normal");
    Add(LABEL_DifChose_Hard, "Hard");
    // Headings of the windows and their tabs.
    Add(LABEL_AllRecipes, "All recipes");
    Add(LABEL_Instrument, "Tool");
    Add(LABEL_ForRecipes, "Used in");
    Add(LABEL_Recipe, "Recipe");
    Add(LABEL_Perks, "Perks");
    Add(LABEL_MaxLevel, "Top level");
    Add(LABEL_Upgrade, "Upgrade");
    // These four are role words. The personal names for the same roles are in the VORLIN_ entries,
    // for example Warrior here and Croxy there.
    Add(LABEL_Warrior, "Warrior");
    Add(LABEL_Finder, "Finder");
    Add(LABEL_Scout, "Scout");
    Add(LABEL_Princess, "Princess");
    Add(LABEL_WarriorIsOut, "Croxy is out. Find him?");
    Add(LABEL_ScoutIsOut, "Rusty is out. Find him?");
    Add(LABEL_PrincessIsOut, "Gordy is out. Find her?");
    Add(LABEL_Market, "Market");
    Add(LABEL_Goods, "Goods");
    Add(LABEL_Trading, "Trading");
    Add(LABEL_Farm, "Farm");
    Add(LABEL_FarmBeds, "Beds");
    Add(LABEL_Workshop, "Workshop");
    Add(LABEL_Storage, "Storage");
    Add(LABEL_Craft, "Craft");
    Add(LABEL_Wall_IsForDefend, "The fence keeps monsters out of the village. The higher it is, the more blows it holds.");
    // Shown for every building at its top level, not only the fence.
    Add(LABEL_Wall_IsMaxLevel, "This building cannot grow any more: it is at its top level.");
    Add(LABEL_Tree, "Tree of wisdom");
    Add(LABEL_Tree_Memory, "Memory");
    Add(LABEL_Tree_Revival, "Revival");
    Add(LABEL_Tree_Description,
        "Every crystal placed in the Tree wakes a bit of its ancient magic, and all the vorlins grow stronger.");
    Add(LABEL_ExchangeFind, "Pass a find");
    // The end titles pair h1 to h3 with d1 to d3, while h4 is a closing line without a body. The
    // remaining pieces are registered at the end of this function.
    Add(LABEL_Titles_h1, "They lived long and...");
    Add(LABEL_Titles_h4, "See you soon!");
    // The difficulty dialog.
    Add(LABEL_DifChose_Title, "Difficulty");
    Add(LABEL_DifChose_Description, "Choose how hard the woods will be");
    Add(LABEL_DifChose_DelevelOnDeath, "A fallen vorlin returns only by losing a level");
    Add(LABEL_DifChose_CheckVorlinsTurn, "Ask before ending a turn while vorlins still have steps");
    Add(LABEL_DifChose_VorlinsPerks, "Vorlins’ perks");
    // The descriptions use Easy, Norm and Hard in their keys, while the matching titles use
    // Casual, Normal and Hard. Each text is split across literals that the compiler joins, so the
    // space before a closing quote must stay.
    Add(LABEL_DifChose_Easy_Descr,
        "Fewer monsters, and weaker ones. The weather stays kind for long, and the Tree revives fallen vorlins every "
        "week. For a calm walk through the story.");
    Add(LABEL_DifChose_Norm_Descr,
        "Monsters come as often as the woods allow; webs and frost are a real danger. The game as it was meant to be "
        "played.");
    // "Twice as often" and the lost house level are promises about the rules, and have to follow
    // the hard settings if those change.
    Add(LABEL_DifChose_Hard_Descr,
        "Monsters come twice as often and hit harder. Bad weather comes early, and a fallen vorlin returns only when "
        "its house loses a level. For seasoned heroes.");
    // The end titles.
    Add(LABEL_Titles_d1,
        "The witch’s winter has melted away, and the woods are green again.\n\nThe vorlins rebuilt their village, the "
        "Tree grew tall, and every evening the whole folk gathered by the fire to tell the story of the four brave "
        "friends.");
    Add(LABEL_Titles_h2, "Made by");
    Add(LABEL_Titles_d2, "The \"Vorlins\" team: story, pictures, music and code");
    Add(LABEL_Titles_h3, "Thanks");
    Add(LABEL_Titles_d3, "To everyone who played, and to all the little folk of the woods");
}
