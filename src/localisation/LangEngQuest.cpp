// English texts of the text quest (its own keys), and the quest page's fixed words among the
// game's keys. Long texts separate paragraphs by an empty line, open each with two spaces and end
// with the change to the hero between asterisks; they are shown untrimmed.
#include "localisation/LangEng.h"

// Registers the quest's own copies of the hero names, keyed by TQLocalStrings. The story texts in
// InitQuest1 are not built from these keys: they spell out "Rusty" inside their literals. Renaming
// a hero therefore means changing the name here and in those texts as well.
void LangEng::InitQuestVorlins() {
    using enum TQLocalStrings;
    Add(Vorlins_Finder_Name, "Squashy");
    Add(Vorlins_Warrior_Name, "Croxy");
    Add(Vorlins_Scout_Name, "Rusty");
}

// Names of the things a hero can find in the quest. The results in InitQuest1 mention the same
// things in words, as in "The acorn has been added to the bag", so a thing renamed here needs the
// same new word there, or the player reads two names for one item.
void LangEng::InitQuestFinds() {
    using enum TQLocalStrings;
    Add(Finds_Sword, "Sword");
    Add(Finds_HealthPotion, "Health potion");
    Add(Finds_Stone, "Stone");
    Add(Finds_Key, "Key");
    Add(Finds_Acorn, "Acorn");
    Add(Finds_Empty, "Empty");
    Add(Finds_Ink, "Inks of Eternity");
}

// Registers the story scene by scene. A scene has a name, one or more descriptions, and choices,
// where a choice is a pair: the label under its own key and the outcome under the same key with
// _res. When the outcome depends on the hero's state, several pairs repeat one label and differ in
// the result. These calls store words alone: the line between asterisks tells the player about a
// change, and editing it moves no health and no item.
void LangEng::InitQuest1() {
    using enum TQLocalStrings;
    // Prologue.
    Add(Q1S0_Name, "Into the Book");
    // Neighbouring literals are joined by the compiler with nothing between them, so a piece that
    // breaks in mid-sentence must end with its own space: "...page of the Book. " followed by "The
    // line wriggled". Without that space the two words would run together on the screen. The long
    // texts below depend on the same rule.
    Add(Q1S0_Descr,
        "  Rusty dipped a feather into the Inks of Eternity and drew one careful line on the first page of the Book. "
        "The line wriggled, the letters began to hum, and the page pulled him in, nose first, like a river pulls a "
        "leaf.\n\n"
        "  There was a smell of old paper, then a smell of something much worse: wet, mouldy and slimy.\n\n"
        "  \"Oh no,\" said Rusty, opening one eye. \"Slugs.\"");
    Add(Q1S0_A1_Run, "Next");
    // Choosing it moves straight on: no result is shown.
    Add(Q1S0_A1_Run_res, "");

    // Chapter II: the slugs' den.
    Add(Q1S1_Name, "The slugs’ den");
    // The den has two descriptions because its cast changes. This one has the two questioners
    // present; once they have crawled away, as in the result of keeping silent, the scene reads
    // from the NoSlugs text below.
    Add(Q1S1_Descr_Slugs,
        "  Rusty sits tied to a mushroom stalk in a low, dripping cave. Two fat slugs crawl round and round him, "
        "leaving shiny trails.\n\n"
        "  \"Where is your village, furry one?\" gurgles the first. \"How many of you are there?\" bubbles the second.\n\n"
        "  The ropes are loose, the slugs are slow, and the cave is full of dark cracks.");
    // This text brings in the old slug and the sword across his knees. The choices to ask him the
    // way and to give him the potion make sense to the player after this description, since the
    // other one does not mention him.
    Add(Q1S1_Descr_NoSlugs,
        "The slugs have crawled away, grumbling. Only the slime trails remain, and they all lead to one low door.\n\n"
        "  In the corner an old slug with a bandaged horn sighs and coughs. A rusty sword lies across his knees, and he "
        "looks far too ill to use it.");
    // Silence costs nothing and changes the scene: its result sends both slugs away, so it carries
    // no line between asterisks, unlike the cry for help.
    Add(Q1S1A0_Wait, "Keep silent");
    Add(Q1S1A0_Wait_res,
        "  Rusty looks at the ceiling and whistles through his teeth. The slugs ask again, then again, then once more "
        "with feeling.\n\n"
        "  At last they get bored. \"Tomorrow we will ask with the big spoon,\" promises the first, and both crawl "
        "away.");
    // The result puts the potion into the bag. Later choices spend that one bottle: it can be
    // given to the old slug or drunk here, at the guard's door or beside the bookworm. Its red
    // leaf and cork are echoed when Rusty uncorks it for the old slug.
    Add(Q1S1A1_LookAround, "Look around");
    Add(Q1S1A1_LookAround_res,
        "  While the slugs argue which of them is scarier, Rusty wriggles one paw free and feels along the crack "
        "behind the stalk.\n\n"
        "  His fingers close on a cool little bottle with a red leaf on the cork.\n\n"
        "* Health potion is added to the bag *");
    // The same label stands under two keys, so the player cannot tell beforehand which outcome is
    // coming. In this one Rusty survives, loses health and his things, and lands in the prison of
    // the next chapter.
    Add(Q1S1A2_Cry, "Call for help");
    Add(Q1S1A2_Cry_res,
        "  \"HELP! Vorlins! Anybody!\" shouts Rusty at the top of his voice.\n\n"
        "  The slugs do not like shouting. They give him a good slimy thump, turn out his bag to the last crumb and "
        "drag him by the tail to the prison.\n\n"
        "* Health has declined, slugs have taken everything from the bag *");
    // The deadly twin of the cry above. Its wording prepares the end, with a thin voice and
    // shaking knees, and its last line says that he dies instead of naming the loss of the bag.
    // Keep both labels identical when rewording one.
    Add(Q1S1A2_Cry_NoHealth, "Call for help");
    Add(Q1S1A2_Cry_NoHealth_res,
        "  \"HELP!\" Rusty shouts, but his voice is thin and his knees are shaking.\n\n"
        "  The slugs give him one slimy thump. It is one thump too many.\n\n"
        "* Health has declined, Rusty dies *");
    Add(Q1S1A3_Ask, "Ask the old slug the way");
    Add(Q1S1A3_Ask_res,
        "  \"Which way is out, grandpa?\" asks Rusty.\n\n"
        "  The old slug waves his horn at the door. \"Out? Past the guard, sonny. Everybody goes past the guard. Nobody "
        "comes back.\"");
    // A trade with lasting effect: the bottle leaves the bag and the sword enters it, raising
    // attack. The sword later frightens the guard in chapter III and cuts the web in chapter VI,
    // so a potion drunk for health here is a sword not received.
    Add(Q1S1A4_GivePotion, "Give the potion to the old slug");
    Add(Q1S1A4_GivePotion_res,
        "  Rusty uncorks the bottle and holds it out. The old slug drinks, sneezes three times and sits up straight.\n\n"
        "  \"Kind paws! Haven’t seen kind paws for a hundred years.\" He pushes the rusty sword into Rusty’s hands. "
        "\"Take it. I am too old to wave it at anybody.\"\n\n"
        "* Rusty has used the potion, the sword has been added to the bag (attack has increased) *");
    // A bridge to the next scene: the very big sleeper behind the door is the guard described in
    // chapter III. If the guard's description changes, this snoring should still fit it.
    Add(Q1S1A5_FollowSlugs, "Follow the slime trail");
    Add(Q1S1A5_FollowSlugs_res,
        "  Rusty tiptoes along the shiny trail, holding his nose. It turns left, then right, then slides under a door, "
        "and behind the door somebody very big is snoring.");
    Add(Q1S1A6_DrinkPotion, "Drink the potion");
    Add(Q1S1A6_DrinkPotion_res,
        "  Rusty drinks the potion in one gulp. It tastes of raspberries and thunder, and the bruises stop aching at "
        "once.\n\n"
        "* Health has increased, the health potion has been removed from the bag *");

    // Chapter III: the guard.
    Add(Q1S2_Name, "The guard");
    // The description plants what the choices use: the sleeping guard and his ring of keys for the
    // theft, the daylight behind the door as the way to the yard, and the corridor as the way to
    // the prison when an attempt goes wrong.
    Add(Q1S2_Description,
        "  A slug as big as a barrel dozes by the door, a ring of keys hanging from his belt. Every time he snores, the "
        "keys jingle.\n\n"
        "  Behind the door there is daylight. Behind the guard there is a corridor to the prison, where somebody is "
        "crying quietly.");
    // The label repeats the one from the slugs' den, but the key is separate because the result
    // belongs to this place, with its barrel to hide behind. The bookworm's scene has a third pair
    // for the same reason.
    Add(Q1S2A_DrinkPotion, "Drink the potion");
    Add(Q1S2A_DrinkPotion_res,
        "  Rusty hides behind a barrel and empties the little bottle. Warmth runs from his ears to the tip of his "
        "tail.\n\n"
        "* Health has increased, the health potion has been removed from the bag *");
    // A polite question is a losing move here: Rusty reaches the prison with an empty bag, though
    // without a loss of health. Compare the bare-pawed attack below, which costs him both.
    Add(Q1S2A_AskGuard, "Ask the guard to let you go");
    Add(Q1S2A_AskGuard_res,
        "  \"Excuse me, sir, could you let me out? I am expected for dinner.\"\n\n"
        "  The guard opens one eye, laughs till his belly wobbles, takes everything Rusty has \"for safe keeping\" and "
        "tosses him into the prison.\n\n"
        "* The slugs have taken all the things from the bag *");
    // The quiet way out gives the same gain as the attack with the sword: the biggest key, and
    // Rusty outside. That key is the one that turns in the prison door in chapter V.
    Add(Q1S2A_StealKey, "Steal the key");
    Add(Q1S2A_StealKey_res,
        "  Step. Snore. Step. Snore. Rusty lifts the ring with two fingers, slips off the biggest key and is out of the "
        "door before the next snore.\n\n"
        "* The key has been added to the bag *");
    // The three attacks are one choice for the player: one text, different outcomes.
    Add(Q1S2A_AttackSword, "Attack the guard");
    Add(Q1S2A_AttackSword_res,
        "  Rusty swings the rusty sword with a war cry. The guard wakes, sees a blade, squeals like a kettle and flees, "
        "dropping his keys.\n\n"
        "  Rusty picks up the biggest one and runs outside.\n\n"
        "* The key has been added to the bag *");
    // Without a blade the same label leads to a loss of health and of the bag, and to the prison.
    // The text says so indirectly, "lighter by a bag and several hairs", and the line between
    // asterisks then states it plainly.
    Add(Q1S2A_AttackNoSword, "Attack the guard");
    Add(Q1S2A_AttackNoSword_res,
        "  Rusty punches the guard on the nose. The nose is soft, the guard is not. A moment later Rusty is flying down "
        "the corridor, lighter by a bag and several hairs.\n\n"
        "* Health has been reduced, slugs have cleaned out the bag *");
    Add(Q1S2A_AttackNoSwordNoHealth, "Attack the guard");
    Add(Q1S2A_AttackNoSwordNoHealth_res,
        "  Rusty charges with bare paws. The guard does not even wake up; he just rolls over in his sleep, right onto "
        "Rusty.\n\n"
        "* Health has been reduced *");

    // Chapter III: inside the prison.
    Add(Q1S3_Name, "The prison");
    // The ways into this cell that the results describe, shouting in the den, asking the guard,
    // punching him, or losing the fight in the yard, also empty the bag. A prisoner thus starts
    // with nothing, which is why the stone found under the straw matters.
    Add(Q1S3_DescriptionNotFirstAction,
        "  A damp cell with straw on the floor. In the corners huddle vorlins, thin and grey with dust, captured one by "
        "one on the roads of the Hardwood.\n\n"
        "  The door is oak with iron bands. A drop falls from the ceiling every few seconds, right on Rusty’s nose.");
    Add(Q1S3A_Knoking, "Knock on the door");
    Add(Q1S3A_Knoking_res,
        "  Knock-knock! The hatch opens, a slimy fist comes through it and knocks back. Much harder.\n\n"
        "* Health has been reduced *");
    Add(Q1S3A_AskAboutPlace, "Ask where you are");
    Add(Q1S3A_AskAboutPlace_res,
        "  \"Under the roots of the Old Oak,\" whispers a little vorlin. \"The slugs catch us for their queen. She likes "
        "company. And soup.\"");
    // The answers in the cell form a trail: the question about the way out names a leader, and the
    // next choice asks to be taken to him. Removing the mention of the leader would leave that
    // choice without a reason.
    Add(Q1S3A_AskAboutEscape, "Ask about a way out");
    Add(Q1S3A_AskAboutEscape_res,
        "  The prisoners look at each other. \"There is a way,\" says one at last. \"A tunnel behind the gate. But only "
        "our leader decides who goes and when.\"");
    Add(Q1S3A_AskGoToTheLeader, "Ask to see the leader");
    Add(Q1S3A_AskGoToTheLeader_res,
        "  They lead Rusty past sleeping heaps of straw to the far corner, where a large grey shape sits with its back "
        "to the wall.");
    // The stone is the weapon of the prison chapters. It raises attack, and it turns the attack at
    // the gate in chapter IV from a painful failure into a riot.
    Add(Q1S3A_LookAround, "Look around");
    Add(Q1S3A_LookAround_res,
        "  Under the straw Rusty finds a round, heavy stone that fits his paw as if it were made for it. Not a sword, "
        "but better than nothing.\n\n"
        "* The stone has been added to the bag (attack has been increased) *");
    Add(Q1S3A_TakeAStone, "");
    Add(Q1S3A_TakeAStone_res, "");

    // Chapter IV: the prisoners' leader.
    Add(Q1S4_Name, "The leader");
    Add(Q1S4_Description,
        "  An old vorlin with whiskers like a broom sits on a sack. One ear is torn, both eyes are sharp.\n\n"
        "  \"Another hero,\" he grumbles. \"Every week somebody comes to save us, and every week the slugs make soup.\"");
    // Burdock's answer is a hint to the player: his folk follow if somebody "strikes first" and
    // strikes hard. The attack with the stone is the outcome that keeps this promise; in the other
    // two the gate stays shut and nobody follows.
    Add(Q1S4A_AskWhoAreYou, "Ask who he is");
    Add(Q1S4A_AskWhoAreYou_res,
        "  \"They call me Burdock. I was a scout, like you, before you were born.\"\n\n"
        "  He leans closer. \"My folk will break the gate if somebody strikes first. Strike hard, little scout, and we "
        "follow.\"");
    // The three attacks are one choice for the player: one text, different outcomes.
    Add(Q1S4A_AttackWithStone, "Attack");
    // Rusty picks the stone up again after the throw, so there is no line about the bag. That
    // differs from chapter VI, where the stone thrown into the web is gone. He leaves with the
    // crowd, straight into the tunnel.
    Add(Q1S4A_AttackWithStone_res,
        "  Rusty hurls the stone at the gate’s lock. CLANG! The lock jumps off, the gate swings open, and the prisoners "
        "pour out behind him, shouting and waving straw.\n\n"
        "  The guards scatter. Rusty picks up his stone and leads the crowd into the dark tunnel.");
    // The result of this key is not on the next line: it stands below the low-health pair, so
    // match labels and results by key and not by position. With this key Rusty gets through the
    // gap alone and hurt; with the low-health key he is thrown back and stays inside.
    Add(Q1S4A_Attack, "Attack");
    Add(Q1S4A_AttackLowHealth, "Attack");
    Add(Q1S4A_AttackLowHealth_res,
        "  Rusty throws himself at the gate with a roar. The gate does not move. Rusty does, backwards, and lands on "
        "the stone floor.\n\n"
        "* Health has been reduced *");
    Add(Q1S4A_Attack_res,
        "  Rusty throws himself at the gate. It holds, but a plank cracks, and he squeezes through the gap alone, "
        "scraped and dizzy. Nobody follows.\n\n"
        "* Health has been reduced *");
    // A free step back to the cell. Burdock's reply keeps the offer open, so the player
    // understands that he may return to the leader later.
    Add(Q1S4A_GoToCorner, "Go back to your corner");
    Add(Q1S4A_GoToCorner_res, "  \"Think it over,\" Burdock calls after him. \"Slugs do not wait.\"");

    // Chapter V: outside the prison.
    Add(Q1S5_Name, "The slug yard");
    // The quiet yard: the prison is still locked and a hungry prisoner looks out through the bars.
    // Both details lead into the acorn choices below, while the riot text that follows describes
    // the same yard with the prison door broken open.
    Add(Q1S5_Description,
        "  Rusty is out in a yard under huge roots. Behind him stands the prison, and through its bars a thin vorlin "
        "watches him with hungry eyes.\n\n"
        "  A slug guard crawls up and down with a spear. Beyond the yard a black tunnel opens in the earth.");
    Add(Q1S5_DescriptionOnRiot,
        "  The prison door hangs on one hinge. Vorlins run all over the yard, the guards shout and slip in their own "
        "slime, and nobody knows who is chasing whom.\n\n"
        "  Only the guard with the spear still stands between Rusty and the tunnel.");
    // Start of a chain that runs through the next choices. The acorn is found here, the prisoner
    // complains that he is hungry, he eats the acorn and agrees to fight, and the prison is opened
    // with the key from chapter III. The last link makes the attack on the guard succeed.
    Add(Q1S5A_LookAround, "Look around");
    Add(Q1S5A_LookAround_res,
        "  Among the roots lies a fine fat acorn, the slugs’ breakfast, left for later.\n\n"
        "* The acorn has been added to the bag *");
    Add(Q1S5A_TalkWithVorlin, "Talk to the prisoner");
    Add(Q1S5A_TalkWithVorlin_res,
        "  \"Psst! We can get out!\" whispers Rusty.\n\n"
        "  The prisoner only sighs. \"I cannot even think, my tummy growls too loudly. Food first, freedom later.\"");
    // The acorn is spent, and in exchange comes the prisoner's promise to fight. His words also
    // tell the player the next step: "Open this door".
    Add(Q1S5A_GiveAcorn, "Give the acorn to the prisoner");
    Add(Q1S5A_GiveAcorn_res,
        "  The prisoner crunches the acorn in three bites, licks his fingers and grins.\n\n"
        "  \"Now I can think. Open this door and you will see how vorlins fight.\"\n\n"
        "* The acorn has been removed from the bag *");
    // The big key is the biggest one from the guard's ring. No line between asterisks follows, so
    // the player is not told that the key has left the bag.
    Add(Q1S5A_AskForFight, "Open the prison and call them to fight");
    Add(Q1S5A_AskForFight_res,
        "  The big key turns with a screech. \"Vorlins, out!\" shouts Rusty, and the prison empties like a burst sack "
        "of peas.");
    // The two attacks are one choice for the player: one text, different outcomes.
    Add(Q1S5A_AttackGuardPrisonClosed, "Attack the guard");
    Add(Q1S5A_AttackGuardPrisonClosed_res,
        " Rusty runs at the guard alone. The guard sighs, turns the spear round and taps him on the head with the blunt "
        "end. Then he empties Rusty’s bag and carries him back inside, tutting.\n\n"
        "* Health has been reduced, the slugs have cleaned the bag *");
    // The winning twin: the freed vorlins charge together with Rusty, nothing is lost, and the
    // crowd follows him into the tunnel. That company is what the next chapter's WithVorlins texts
    // assume.
    Add(Q1S5A_AttackGuardPrisonOpen, "Attack the guard");
    Add(Q1S5A_AttackGuardPrisonOpen_res,
        "  Rusty charges, and twenty freed vorlins charge with him. The guard takes one look, drops his spear and hides "
        "in a puddle.\n\n"
        "  \"To the tunnel!\" Everybody runs after Rusty.");
    // Going alone avoids the guard but leaves the prisoners behind, so the next chapter opens with
    // the NoVorlins description. In that chapter no result for a lone Rusty lets him live.
    Add(Q1S5A_GoToTonnel, "Go to the tunnel");
    Add(Q1S5A_GoToTonnel_res,
        "  Rusty slips past the guard’s back and dives into the tunnel alone. The prison stays behind, and the "
        "prisoners in it.");

    // Chapter VI: the webbed tunnel.
    Add(Q1S6_Name, "The webbed tunnel");
    // The first paragraph is the same in both descriptions, and the second tells the player
    // whether he has company. Change the shared paragraph in both places, or the tunnel will look
    // different depending on the route taken.
    Add(Q1S6_Description_WithVorlins,
        "  The tunnel ends in a wall of web, thick as felt and sticky as honey. Somewhere above it something big "
        "shifts its legs.\n\n"
        "  The freed vorlins crowd behind Rusty and whisper: \"You go first, hero. We are right behind you. Quite far "
        "behind.\"");
    Add(Q1S6_Description_NoVorlins,
        "  The tunnel ends in a wall of web, thick as felt and sticky as honey. Somewhere above it something big "
        "shifts its legs.\n\n"
        "  Rusty is alone. Only his own heart is loud here.");
    Add(Q1S6A_LookAround, "Look around");
    Add(Q1S6A_LookAround_res,
        "  By the wall lies a stone, round and heavy, polished by many paws before his.\n\n"
        "* The stone has been added to the bag *");
    // The web variants are one choice for the player: one text, different outcomes.
    Add(Q1S6A_GoWebWithVorlins, "Walk through the web");
    Add(Q1S6A_GoWebWithVorlins_res,
        "  Rusty steps into the web and sticks like a fly in jam. The vorlins pull his tail, the web pulls his ears, "
        "and the spider pulls the whole web up.\n\n"
        "* Rusty dies *");
    Add(Q1S6A_GoWebNoVorlins, "Walk through the web");
    Add(Q1S6A_GoWebNoVorlins_res,
        "  Rusty steps into the web and sticks like a fly in jam. Nobody pulls him out, and the spider is already "
        "coming down.\n\n"
        "* Rusty dies *");
    Add(Q1S6A_ThrowStoneToWebWithVorlins, "Throw the stone into the web");
    // The way through the web. The stone draws the spider off, the sword opens the threads and the
    // vorlins pass, so all three conditions are visible in the story. The stone is used up, as the
    // last line says.
    Add(Q1S6A_ThrowStoneToWebWithVorlins_res,
        "  The stone hits the far corner and the whole web trembles. The spider rushes to the noise, and in that moment "
        "Rusty cuts a door in the threads with his sword.\n\n"
        "  The vorlins squeeze through one by one, and the last one even waves goodbye to the spider.\n\n"
        "* The stone has been removed from the bag *");
    Add(Q1S6A_ThrowStoneToWebWithVorlinsWithoutSword, "Throw the stone into the web");
    Add(Q1S6A_ThrowStoneToWebWithVorlinsWithoutSword_res,
        "  The stone hits the far corner, and the spider rushes to the noise. But there is nothing to cut the threads "
        "with, and paws are no blades. The spider comes back sooner than anyone hoped.\n\n"
        "* Rusty dies *");
    // Company matters even with the right tools: alone, Rusty "cannot cut and watch at once". The
    // text gives the player the reason for his failure, a hint for the next reading.
    Add(Q1S6A_ThrowStoneToWebNoVorlins, "Throw the stone into the web");
    Add(Q1S6A_ThrowStoneToWebNoVorlins_res,
        "  The stone hits the web and the spider rushes to the noise. Alone, Rusty cannot cut and watch at once, and "
        "the spider is quicker.\n\n"
        "* Rusty dies *");
    // Owning the sword is not enough without the distraction. The threads warn the spider, which
    // tells the player that something has to lure it away first.
    Add(Q1S6A_CutWebSwordWithVorlins, "Cut the web with the sword");
    Add(Q1S6A_CutWebSwordWithVorlins_res,
        "  Rusty hacks at the web. Every cut tugs at a thread, and every thread rings a bell upstairs. The spider "
        "arrives before the second cut.\n\n"
        "* Rusty dies *");
    Add(Q1S6A_CutWebSwordNoVorlins, "Cut the web with the sword");
    Add(Q1S6A_CutWebSwordNoVorlins_res,
        "  Rusty hacks at the web. The threads ring like harp strings, and the spider comes down to listen to the "
        "music.\n\n"
        "* Rusty dies *");

    // Chapter VII: the bookworm.
    Add(Q1S7_Name, "The bookworm");
    // The four descriptions of this scene follow the talk: the first meeting, the ordinary waiting
    // text, the offer after Rusty asks for the crystal, and the riddle. This one shows the crystal
    // and the white coat, the two prizes named in the offer.
    Add(Q1S7_Descr_IsFirst,
        "  Beyond the web lies a round cave lined with books from floor to ceiling. On a pile of them, in round "
        "spectacles, sits a bookworm as long as a bench.\n\n"
        "  Under his tail glows a crystal, blue as frost, and over his shoulders hangs a coat of white spider fur.\n\n"
        "  \"Visitors,\" he sighs without looking up. \"They never read. They only want things.\"");
    Add(Q1S7_Descr_Usual,
        "  The bookworm turns a page, peers at Rusty over his spectacles and waits. The crystal under his tail glows "
        "softly.\n\n"
        "  \"Well? Ask, or leave. Preferably quietly.\"");
    Add(Q1S7_Descr_Ask,
        "  \"The crystal?\" The bookworm takes off his spectacles and polishes them. \"I might part with it. And with "
        "the coat, it itches anyway. But only to somebody clever.\"\n\n"
        "  \"Solve my riddle, and both are yours. Answer wrongly, and you become a bookmark.\"");
    // The verse uses a single line break between its lines and an empty line before it, so it
    // stays together as one stanza. The two spaces that open each verse line serve as its indent
    // and survive because the text is shown untrimmed.
    Add(Q1S7_Descr_Riddle,
        "The bookworm clears his throat and recites:\n\n"
        "  It is not gold, yet it is handed down;\n"
        "  It is not bread, yet it feeds the young;\n"
        "  The more you give, the more remains.\n"
        "  What is it?");
    Add(Q1S7A_AskForCrystal, "Ask for the crystal");
    Add(Q1S7A_AskForCrystal_res,
        "  \"Good evening! I need that crystal for our Tree. Could you give it to me, please?\"\n\n"
        "  The bookworm raises one eyebrow. Polite visitors are rare down here.");
    Add(Q1S7A_DrinkPotion, "Drink the potion");
    Add(Q1S7A_DrinkPotion_res,
        "  Rusty turns away politely and drinks the potion. One heart of health comes back, and his head clears.");
    Add(Q1S7A_AttackOnAsk, "Attack the bookworm");
    Add(Q1S7A_AttackOnAsk_res,
        "  Rusty leaps at the bookworm. The bookworm snaps a heavy volume shut, with Rusty inside it, between pages "
        "two hundred and two hundred and one.\n\n"
        "* Rusty dies *");
    // The sword that helped before is useless here: threats and attacks both end in death, and the
    // way forward is to ask politely and accept the riddle.
    Add(Q1S7A_TakeHostageWithSword, "Threaten the bookworm with the sword");
    Add(Q1S7A_TakeHostageWithSword_res,
        "  \"Hand over the crystal, or else!\" Rusty waves the sword. The bookworm sighs, opens a book of spells and "
        "reads one short word. Rusty becomes very flat.\n\n"
        "* Rusty dies *");
    Add(Q1S7A_AgreeToRiddles, "Agree to the riddle");
    Add(Q1S7A_AgreeToRiddles_res, "  \"Riddles? I love riddles!\" lies Rusty, and sits down to listen.");
    // The right answer, which fits the three clues: wisdom is handed down, it feeds the young, and
    // giving it away does not lessen it. Label and result must stay under this key, because
    // swapping labels between the answers would reward the wrong one.
    Add(Q1S7A_Answer_WisdomOfAncestors, "The wisdom of the ancestors");
    Add(Q1S7A_Answer_WisdomOfAncestors_res,
        "  The bookworm drops his spectacles. \"Correct! Nobody ever gets it right. They all say porridge.\"\n\n"
        "  He rolls off the crystal, almost kindly.");
    // A wrong answer that fits part of the riddle, since fruit does feed the young. The bookworm's
    // reply names the clue it fails, "not handed down", and the bookmark keeps the threat made in
    // his offer.
    Add(Q1S7A_Answer_Fruits, "Fruit");
    Add(Q1S7A_Answer_Fruits_res,
        "  \"Fruit? Fruit is eaten, not handed down.\" The bookworm presses Rusty neatly between two pages. He makes an "
        "excellent bookmark.\n\n"
        "* Rusty dies *");
    Add(Q1S7A_Answer_Attires, "Clothes");
    Add(Q1S7A_Answer_Attires_res,
        "  \"Clothes? Clothes wear out.\" The bookworm shakes his head, and Rusty finds himself pressed flat between "
        "pages as a bookmark.\n\n"
        "* Rusty dies *");

    // Chapter VIII: the crystal.
    Add(Q1S8_Name, "The crystal");
    // Both prizes are handed over here, as promised in the offer. The coat matters for the ending:
    // it is what separates a solved quest from a skipped one.
    Add(Q1S8_Descrition,
        "  The bookworm pushes the crystal towards Rusty with his tail and throws the white coat over his shoulders. "
        "\"Keep warm, clever one. Winter is coming to your woods.\"\n\n"
        "  The letters on the walls begin to glow, and the pages rustle like leaves in the wind. The Book is letting "
        "him go home.");
    Add(Q1S8A_TakeCrystal, "Get the crystal and the fur coat");
    Add(Q1S8A_TakeCrystal_res,
        "  Rusty hugs the cold crystal, wraps himself in the coat and closes his eyes. When he opens them, he is "
        "sitting in the village with the Book shut on his knees.");

    // The death scene.
    Add(Q1SDeath_name, "The story ends badly");
    Add(Q1SDeath_title, "The end");
    // Two descriptions serve the death scene. This one offers a new start from the first page; the
    // one below adds the way out and says beforehand what it costs, the coat but not the crystal.
    Add(Q1SDeath_Description,
        "  Rusty’s adventure ends here, sadly and rather suddenly.\n\n"
        "  But this is a book, and a book can always be opened again at the first page.");
    Add(Q1SDeath_Description_Skip,
        "  Rusty’s adventure ends here, sadly and rather suddenly. Again.\n\n"
        " If the slugs, the spider and the bookworm are too much for you, you may close the book and go home.\n\n"
        " You will bring back the crystal, but not the fur coat.");
    Add(Q1SDeathA_Next, "Read it again");
    Add(Q1SDeathA_Next_res, "  The pages rustle back to the very beginning, and the smell of slime comes back too.");
    // The label repeats the price of skipping so that the player knows it before choosing. The
    // result agrees: Rusty comes home with the crystal and no coat is mentioned.
    Add(Q1SDeathA_Skip, "Skip the quest (return without the coat)");
    Add(Q1SDeathA_Skip_res,
        "  Rusty shuts the Book with a bang. The cave, the slugs and the spider are gone, and in his paw there is "
        "still a piece of crystal.");
}

// Registers the same fixed words twice, once for each key type. The inner block is needed because
// both enums have an enumerator called prologue: with both using enum declarations in one scope
// the name would clash. The block ends the first set of names before the second begins.
void LangEng::InitQuestCommonn() {
    {
        using enum TQLocalStrings;
        // A chapter title is this text directly followed by a Roman numeral.
        Add(chapter, "Chapter ");
        // A heading that stands alone, without a numeral, where a numbered one reads "Chapter "
        // plus "II", giving "Chapter II".
        Add(prologue, "Prologue");
        Add(empty, "");
        Add(choseAction, "What to do?");
        Add(health, "Health");
        Add(attack, "Attack");
        Add(bag, "Bag:");
    }
    using enum LocalStrings;
    // From here the bare name prologue means the LocalStrings key, although the text equals the
    // one above. Keep the two sets worded alike, or the quest's words and the page's words will
    // drift apart.
    Add(prologue, "Prologue");
    Add(TQchoseAction, "What to do?");
    Add(TQhealth, "Health");
    Add(TQattack, "Attack");
    Add(TQbag, "Bag:");
    Add(TQnext, "Next");
    Add(TQresult, "Result");
}
