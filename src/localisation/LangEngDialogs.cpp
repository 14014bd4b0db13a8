// English scene-dialog lines, level by level in key order: one spoken line per key, no line
// breaks, stage directions between asterisks, shouting in capitals. A line that shows something
// on the map or in the village speaks of what appears.
#include "localisation/LangEng.h"

// RunFillSteps calls this step first. The using enum lets the keys stand unqualified, and their
// type, LocalStrings, picks the Add overload that fills the game's dictionary instead of the
// quest's. A key that no step adds has no text in this table, so GetString answers NOT_TRANSLATED
// for it. Key names give the level and then the line: DIALOG_L3S10 is the tenth line of level 3.
// Apostrophes and dashes are typographic characters, so the literals hold non-ASCII text.
void LangEng::InitDialogs() {
    using enum LocalStrings;
    // Level 1: home again in the ruins; the three houses wake up and Rusty sets off into the fog.
    Add(DIALOG_L1S1, "At last, we’ve returned to the Hardwood – the ruins of our ancient homeland...");
    // The count of three houses is spelled out by the next three lines, one owner each: a crooked
    // house, the Scout’s House beside the Tree, and the warrior’s. Number and claims have to
    // agree.
    Add(DIALOG_L1S2, "Not much is left of it. Fog all around, and just three old houses.");
    Add(DIALOG_L1S3, "Look, my house is still standing! A bit crooked, but it’s mine.");
    Add(DIALOG_L1S4, "And there’s mine, the Scout’s House! Right next to the Tree.");
    Add(DIALOG_L1S5, "And that one is mine. A warrior needs a sturdy roof over his head.");
    // Add stores a key and a text but no speaker, so names inside the lines are the clue to who
    // talks. The scout speaking here is called Rusty in S10, and the worrier who answers is called
    // Squashy in S8.
    Add(DIALOG_L1S6, "Great! Then I’ll run into the fog and see what’s out there.");
    Add(DIALOG_L1S7, "Into the fog? Alone? What if something is hiding in there?");
    Add(DIALOG_L1S8, "Squashy, stop it! A scout who’s afraid of fog is no scout at all!");
    Add(DIALOG_L1S9, "All right... but come back before dark, will you?");
    Add(DIALOG_L1S10, "Go, Rusty. Walk as far as your paws will carry you, and tell us what you see.");
    Add(DIALOG_L1S11, "I’m off! Keep an eye on the map – I’ll mark everything I find on it.");
    // Level 2: the first acorn, and the clock that ends the day.
    Add(DIALOG_L2S1, "Look, an acorn at the edge of the forest, right next to the village!");
    Add(DIALOG_L2S2, "Our very first find! Go on, Squashy, pick it up!");
    // Brings in steps as the limit on a day’s walking, which S4 ties to the clock and the end of
    // the turn. Later lines lean on the same words: L11S11 ends the day with the clock, and L27S8
    // speaks of fewer steps a day.
    Add(DIALOG_L2S3, "I’ll gather it... though every walk takes steps, and my paws get tired by evening.");
    Add(DIALOG_L2S4, "Then watch the clock. When the day’s steps are spent, end the turn, and tomorrow your paws are fresh.");
    // Level 3: Sofulus arrives, wakes the market and sends the band for stone to build a workshop.
    Add(DIALOG_L3S1, "Look who’s coming up the path! Sofulus, the old wizard!");
    // Gives the market’s use, finds for coins. The warrior’s question about swords in S3 then lets
    // S4 move the talk from trading to making, so these three lines need to stay in this order.
    Add(DIALOG_L3S2, "Greetings, vorlins! See, I’ve woken up the old market for you. Trade your finds for coins here.");
    Add(DIALOG_L3S3, "Trade? A warrior doesn’t haggle, he fights! Where are the swords?");
    Add(DIALOG_L3S4, "Swords are made, Croxy, not found. And things are made in a workshop.");
    Add(DIALOG_L3S5, "A workshop?! I see nothing here but ruins!");
    // Stone from the mountains is the material for the rest of this scene: S7 has seen it on the
    // slopes, S9 fears the height, and S10 points at it. Another material or place would mean
    // changing all of them.
    Add(DIALOG_L3S6, "Then build one. The walls of a good workshop need stone from the mountains.");
    Add(DIALOG_L3S7, "Stone? I saw some on the slopes during my walk!");
    Add(DIALOG_L3S8, "Splendid! Every good thing starts in a workshop, you’ll see.");
    Add(DIALOG_L3S9, "The mountains? They’re so high... and so steep... what if I fall?");
    Add(DIALOG_L3S10, "It’s not far, Squashy – look, there’s stone lying right there on the mountain.");
    // The material is pointed out in S10 and the building site here, the same order as the work:
    // stone first, then the workshop.
    Add(DIALOG_L3S11, "And this is where the workshop will stand. Let’s build it!");
    // Level 4: cold nights, the recipe book, and a stone axe for the first logs.
    Add(DIALOG_L4S1, "Brr... the nights are getting cold, and we don’t have a single log of firewood.");
    Add(DIALOG_L4S2, "Then we’ll chop some. The forest is right next to us.");
    // Names two things needed before any wood can be cut, an axe and its recipe. S5 brings the
    // recipe, S6 reads it out, and S7 sends the axe to the workshop and the band to the forest.
    Add(DIALOG_L4S3, "Chop it with what, your bare paws? You need an axe first – and a recipe for it.");
    Add(DIALOG_L4S4, "A recipe? What if I mix something up and it all goes bang?");
    Add(DIALOG_L4S5, "Look what I found in my house – an old recipe book! It’s all written down in here.");
    // Speaks the recipe aloud, a stick and a stone, so this line has to change whenever the axe’s
    // ingredients do.
    Add(DIALOG_L4S6, "A stone axe! A stick and a stone, it says. Even I can make that!");
    Add(DIALOG_L4S7, "Then make it in the workshop, and off to the forest for logs!");
    // The stirring in the woods is a hint without a name; L5S1 and L5S2 say what it was.
    Add(DIALOG_L4S8, "Only be careful in the woods... I sense something stirring out there.");
    // Level 5: the glooms crawl out, and their Gloomhill must go.
    Add(DIALOG_L5S1, "Help! Something black and hairy crawled out of the ground by the forest!");
    // Glooms are the creatures and the Gloomhill is their den. S5 explains the link, that breaking
    // the hill stops the breeding, and L6S1 and L7S1 count on the player knowing both words.
    Add(DIALOG_L5S2, "Glooms! Nasty creatures. Where there’s one, there’s a whole hill of them.");
    Add(DIALOG_L5S3, "They trampled my cowberries... every single bush...");
    Add(DIALOG_L5S4, "I saw their hill from the path. It’s very close to the village!");
    Add(DIALOG_L5S5, "Ha, a Gloomhill! Good news, in a way: break it, and the glooms will have nowhere to breed.");
    // The cudgel marks the speaker as the warrior, whom S7 calls Croxy. L25S11 mentions a cudgel
    // again, when Gordy says how she cannot fight.
    Add(DIALOG_L5S6, "Enough talk! Give me my cudgel and show me the way!");
    Add(DIALOG_L5S7, "Follow me, Croxy! I know a shortcut.");
    Add(DIALOG_L5S8, "Everyone stay behind me. A warrior goes first.");
    // Level 6: a wild Sting comes for the village.
    Add(DIALOG_L6S1, "Ha! The Gloomhill is gone! Not a single gloom left in the Hardwood!");
    Add(DIALOG_L6S2, "Not so fast, Croxy. I’m afraid the glooms were only the beginning.");
    Add(DIALOG_L6S3, "What do you mean, Sofulus?");
    // Speaks of a Sting already in view and on the move, since S5 goes on to describe its tail.
    // The warning in S9, to be quick before it reaches the village, follows from this line.
    Add(DIALOG_L6S4, "Look over there, past the village. A wild Sting, and it’s heading our way.");
    Add(DIALOG_L6S5, "It has a needle on its tail as long as my paw!");
    Add(DIALOG_L6S6, "A Sting is a Sting. I’ve dealt with worse.");
    // Opens a second way to deal with the Sting, next to the fight that S6 has in mind. S9 says
    // “whatever you choose”, so neither line may sound like the one right answer.
    Add(DIALOG_L6S7, "Or we could tame it. A Sting on our side would come in handy.");
    Add(DIALOG_L6S8, "Tame it? Ha! Let’s see first whether it wants to be friends.");
    Add(DIALOG_L6S9, "Whatever you choose, be quick, before it reaches the village.");
    // Level 7: a new Gloomhill; the houses are rebuilt and a fence goes up.
    Add(DIALOG_L7S1, "Vorlins, bad news. The glooms are back – a new hill has grown beyond the forest.");
    // The old hill is the one broken by L6S1. S1 calls this one new and puts it beyond the forest,
    // while the first stood by the village, so the two are not the same den.
    Add(DIALOG_L7S2, "Again?! We’ve only just got rid of the old one!");
    Add(DIALOG_L7S3, "They’ll come at night and carry everything off... and we don’t even have proper houses!");
    // Keeps to the picture from level 1, where the houses were old and crooked. S5 answers with
    // rebuilding, and L8S1 reports the houses standing.
    Add(DIALOG_L7S4, "Squashy’s right. Our houses are leaky ruins. One gust of wind and they’ll fall down.");
    Add(DIALOG_L7S5, "That’s it! I’m tired of sleeping under a hole in the roof! We’re rebuilding the houses!");
    Add(DIALOG_L7S6, "That’s the spirit! Mine with a porch, please.");
    // Adds a second job to the one announced in S5: the houses are rebuilt and the fence is put up
    // anew. S8 names both, and L8S1 reports both as done.
    Add(DIALOG_L7S7, "And a fence around the village... the old one has all fallen down, look.");
    Add(DIALOG_L7S8, "Hurry. Behind a fence and sturdy walls, no gloom will frighten you.");
    // Level 8: the Drons’ Beehive, sand for glass, and houses built up higher.
    Add(DIALOG_L8S1, "Ha, our houses are standing! And the fence too! Now we’re a real village!");
    Add(DIALOG_L8S2, "But do you hear that? Something is buzzing beyond the forest...");
    // Names the source of the buzzing heard in S2, where it is still a riddle. Drons are the
    // creatures and the Beehive is their den, the same pairing as glooms and Gloomhill.
    Add(DIALOG_L8S3, "Drons. They’ve built a Beehive nearby.");
    Add(DIALOG_L8S4, "One of them stung me on the nose this morning... it’s still swollen.");
    Add(DIALOG_L8S5, "There are so many of them... a whole swarm!");
    // Level 7 rebuilt ruins, while here standing houses are to be made stronger. The wording has
    // to keep the two jobs apart, or the player would seem to be asked for the same work twice.
    Add(DIALOG_L8S6, "Then we need stronger houses – and stronger vorlins. Time to build our houses up!");
    Add(DIALOG_L8S7, "Sand from the desert makes fine glass. I’ll show you where to dig.");
    Add(DIALOG_L8S8, "And I’ll deal with the Beehive. No more stings on the nose!");
    // Level 9: Weavers’ webs beyond the river, boots by their cave, and a farm for food.
    Add(DIALOG_L9S1, "I went far out today, all the way past the river! Guess what I saw?");
    Add(DIALOG_L9S2, "Not more monsters, please...");
    // Answers the question S1 left open, after the worried interruption in S2. Weavers are the web
    // makers; their cave comes up in S6 and the sticky webs in S7 and S8.
    Add(DIALOG_L9S3, "Webs! Huge sticky webs between the trees. Weavers live out there.");
    Add(DIALOG_L9S4, "Webs or no webs, we need food. Look, this is where a farm could go.");
    Add(DIALOG_L9S5, "A farm! Berries, jam... count me in!");
    // Starts the second aim of the level. The boots are seen from afar and not yet certain, which
    // is why S10 speaks of a hunt.
    Add(DIALOG_L9S6, "And by the Weavers’ cave something is lying. It looked like a pair of boots!");
    Add(DIALOG_L9S7, "But what if I get stuck in a web? I’d hang there like a fly...");
    Add(DIALOG_L9S8, "Then we’ll cut you loose. Just don’t walk into one on purpose.");
    Add(DIALOG_L9S9, "I’ll try... though they’re so hard to see...");
    // Puts the two aims in order: the farm proposed in S4 comes first, and the boots from S6 after
    // it.
    Add(DIALOG_L9S10, "Build the farm first, Squashy. Then we’ll go boot hunting!");
    // Level 10: the grey Tree of wisdom, and a crystal guarded by a Moony at the edge of the map.
    Add(DIALOG_L10S1, "Sofulus, why is the Tree of wisdom so gloomy? Its leaves have all gone grey.");
    Add(DIALOG_L10S2, "It has lost its strength. Long ago a crystal shone in its heart, and the whole Hardwood bloomed.");
    Add(DIALOG_L10S3, "And where is that crystal now?");
    // Many crystals were scattered, but one is placed: at the very edge of the map. S5 and S6 put
    // the cold and the Moony at that same spot, so the place has to match in all three lines.
    Add(DIALOG_L10S4, "The crystals were scattered across the land. But one, I can feel it, lies at the very edge of the map.");
    Add(DIALOG_L10S5, "At the edge? Something cold is always lurking out there...");
    Add(DIALOG_L10S6, "A Moony guards it – a snow spider, cold as ice. Be careful, Rusty.");
    // The cold in summer is left as a puzzle here. L13S1 takes it up again with frost on the
    // grass.
    Add(DIALOG_L10S7, "A snow spider... in the middle of summer? Oh, I don’t like this at all.");
    Add(DIALOG_L10S8, "A spider is a spider! We’ll bring you that crystal, Sofulus!");
    // Promises that the Tree will wake once the crystal is in place. L11S2 reports it with the
    // same word, and L22S6 gives the waking Tree as the reason the witch’s magic is weak here.
    Add(DIALOG_L10S9, "Place it in the Tree, and the Tree will wake up. I believe in you, vorlins.");
    // Level 11: the Tree is green again, and Sofulus orders a day of rest.
    Add(DIALOG_L11S1, "Look! The Tree is green again!");
    Add(DIALOG_L11S2, "Yes, it has woken up. Can you feel how warm the air has become?");
    Add(DIALOG_L11S3, "But the monsters haven’t gone anywhere. New dens keep popping up...");
    Add(DIALOG_L11S4, "Let them, just for today. Even heroes need a rest.");
    Add(DIALOG_L11S5, "A rest? And who will pick the berries? And water the farm? And...!");
    // The mushroom threat is explained as a joke in S7 and echoed in S8, so S8 must name the same
    // thing as this line.
    Add(DIALOG_L11S6, "Squashy! I said rest. Sit down, or I’ll turn you into a mushroom!");
    Add(DIALOG_L11S7, "Ha-ha! He’s joking, Squashy... I think.");
    Add(DIALOG_L11S8, "A mushroom?! All right, all right, I’m sitting!");
    Add(DIALOG_L11S9, "Let’s just sit together till evening. Tomorrow is a new day.");
    Add(DIALOG_L11S10, "Can I at least count the stars? Quietly?");
    // After a scene about resting, this is the line that tells the player what to do: end the day
    // with the clock, as L2S4 taught.
    Add(DIALOG_L11S11, "Count them. And when the day is done, end it with the clock.");
    // Level 12: a sapphire, and a better bow for Rusty before new enemies arrive.
    Add(DIALOG_L12S1, "Rusty, look what I dug up in the mountains! A blue stone, shiny as a drop of dew!");
    // Turns the blue stone of S1 into a sapphire by name and complains about the old bow. S4 joins
    // the two into the sapphire bow, so the stone has to be named before that line.
    Add(DIALOG_L12S2, "A sapphire... Pity my old bow is so weak. I can hardly hit anything with it.");
    Add(DIALOG_L12S3, "Then make a new one! A scout has to shoot, not just look around!");
    Add(DIALOG_L12S4, "A sapphire bow! It’s in the recipe book, I saw it!");
    Add(DIALOG_L12S5, "A sapphire bow would shoot twice as far. I could hit a gloom from the other end of the forest.");
    Add(DIALOG_L12S6, "And be quick about it. My paws are itching – I can smell new enemies coming.");
    Add(DIALOG_L12S7, "Then to the workshop! Croxy, cover me.");
    Add(DIALOG_L12S8, "Always! Go and craft, I’ll guard the door.");
    // Level 13: frost in summer, and Little Moonies marching on the village.
    Add(DIALOG_L13S1, "Strange... it’s summer, but there was frost on the grass this morning.");
    Add(DIALOG_L13S2, "And my jam froze! Right in the jar!");
    Add(DIALOG_L13S3, "And there are tracks in the frost... tiny ones, with lots of legs.");
    // Little Moonies are the young, and a Moony is the grown snow spider of L10S6. The names are
    // not interchangeable: the guards in L17S13 are Moonies, while levels 14, 20 and 22 speak of
    // Little Moonies.
    Add(DIALOG_L13S4, "Little Moonies. The young of the snow spider. Where they go, the cold follows.");
    Add(DIALOG_L13S5, "There are dozens of them! And they’re all heading for the village!");
    // Hints at a sender who loves winter but gives no name. Winterella is first named in L20S4, so
    // a translation must not name her here.
    Add(DIALOG_L13S6, "Someone is sending them. Someone who loves winter very much.");
    Add(DIALOG_L13S7, "I don’t care who sent them! Not one of them gets into our village!");
    Add(DIALOG_L13S8, "Beware of their bite. It freezes your paws.");
    Add(DIALOG_L13S9, "My poor farm... they’ll freeze everything...");
    Add(DIALOG_L13S10, "Not while I’m here! To arms!");
    Add(DIALOG_L13S11, "Every last one, Croxy! Don’t let a single one through!");
    // Level 14: a frightened stranger with a heavy bag, who won’t talk while monsters are near.
    Add(DIALOG_L14S1, "Guess who I met near the village! A stranger – skinny, in a patched cloak, with a huge bag!");
    Add(DIALOG_L14S2, "A stranger? What if he’s a thief?");
    Add(DIALOG_L14S3, "He didn’t steal anything. He just shivered and kept looking over his shoulder.");
    Add(DIALOG_L14S4, "Did he say anything?");
    // The whisper is quoted with curly double quotes, which can stand in the literal as they are.
    // Straight ones would end the string unless escaped.
    Add(DIALOG_L14S5, "Not a word. He only pointed at the woods and whispered: “Monsters... monsters everywhere...”");
    Add(DIALOG_L14S6, "Then he has seen something he is afraid to speak of.");
    // The heavy, square thing is what L16S6 calls the Book. At this point it is a guess, and its
    // owner is still a stranger, so neither the Book nor Swindly may be named yet.
    Add(DIALOG_L14S7, "And there’s something in his bag. Something heavy and square, like a book.");
    Add(DIALOG_L14S8, "A book?.. Interesting. Very interesting.");
    // Sets the condition for the next scene: the stranger talks once the monsters are gone. L15S1
    // opens with the woods clear and expects him to speak.
    Add(DIALOG_L14S9, "Monsters first! While they’re around, he won’t open his mouth.");
    Add(DIALOG_L14S10, "Stings and Little Moonies again, and new dens all over the place.");
    Add(DIALOG_L14S11, "Then we clear the woods! Down to the very last one!");
    Add(DIALOG_L14S12, "Hurry, before he runs off with his secret.");
    Add(DIALOG_L14S13, "I’ll keep an eye on him, Sofulus.");
    Add(DIALOG_L14S14, "Good. And be kind to him. A frightened heart opens slowly.");
    Add(DIALOG_L14S15, "Kind, yes. But if he runs, I’ll catch him.");
    Add(DIALOG_L14S16, "You will. You’re the fastest vorlin I know.");
    // Level 15: the stranger is Swindly, and he runs.
    Add(DIALOG_L15S1, "The woods are clear! Now that stranger can finally talk!");
    // Gives the stranger his name. Level 14 and S1 of this level call him a stranger, and later
    // lines such as L17S8 and L26S11 use the name without explaining it.
    Add(DIALOG_L15S2, "He’s already running away. His name is Swindly, a peddler, and he has always been a coward.");
    Add(DIALOG_L15S3, "Then let’s catch up with him. He can’t run around the map forever.");
    // Level 16: caught, Swindly throws down the Book and flees.
    Add(DIALOG_L16S1, "Don’t touch me! I didn’t steal it, I found it, honest! It was just lying there!");
    Add(DIALOG_L16S2, "Got you! Calm down, nobody’s going to hurt you.");
    Add(DIALOG_L16S3, "This book is cursed! Ever since I picked it up, monsters have been following me everywhere!");
    Add(DIALOG_L16S4, "So that’s why you were running?");
    Add(DIALOG_L16S5, "Take it! Take it, I don’t want it! I’m off!");
    // From this line on the found object is the Book, with a capital like a name. Lower case stays
    // for books in a looser sense, as in L16S7 and L17S14.
    Add(DIALOG_L16S6, "He dropped it and ran! The Book is lying right there in the grass!");
    Add(DIALOG_L16S7, "Pick it up carefully. Books like that are never found by chance.");
    // Level 17: the empty Book wants the Inks of Eternity, made of spider blood and fire ice.
    Add(DIALOG_L17S1, "Sofulus, the Book is empty. Not a single letter, only white pages.");
    Add(DIALOG_L17S2, "It isn’t empty. Its story is hidden, waiting for the right ink.");
    Add(DIALOG_L17S3, "And where am I supposed to get that ink?");
    // Inks of Eternity is a fixed name in the plural, even where speakers say ink or one drop. The
    // two ingredients come back in S5 and, shortened to the blood and the ice, in S11, so a
    // renamed ingredient touches all three lines.
    Add(DIALOG_L17S4, "The Inks of Eternity. They are made in the workshop from spider blood and fire ice.");
    Add(DIALOG_L17S5, "Spider blood? Fire ice? Ice that burns?");
    Add(DIALOG_L17S6, "Sounds like a hunt. Where do we find them?");
    Add(DIALOG_L17S7, "And why me? Why do I have to carry the Book?");
    Add(DIALOG_L17S8, "Because the Book chose you, Rusty. It opened in your paws, not in Swindly’s.");
    Add(DIALOG_L17S9, "I’m just a scout... I don’t know anything about magic.");
    Add(DIALOG_L17S10, "Don’t be sad, Rusty. We’ll fetch what’s needed; all you’ll have to do is read.");
    // Two patches on opposite sides hold one ingredient each. The “each by a Moony” in S13
    // therefore means two guards, one for the blood and one for the ice.
    Add(DIALOG_L17S11, "At the edge of the map, on opposite sides, two frozen patches have appeared. The blood lies on one, the ice on the other.");
    Add(DIALOG_L17S12, "Guarded, I suppose?");
    // States what has to be true before the story can go on: the Book and the Inks both in Rusty’s
    // bag. S15 repeats the condition, and L18S1 reports it met in nearly the same words.
    Add(DIALOG_L17S13, "Each by a Moony, with dens all around. Remember, Rusty: the Book and the Inks must both be in your bag.");
    Add(DIALOG_L17S14, "Well then! A scout with a book – that’ll be something new!");
    Add(DIALOG_L17S15, "When both are with you, the Book will open. And then... we shall see.");
    // Level 18: one drop of ink, and the Book pulls Rusty into its story.
    Add(DIALOG_L18S1, "I have them, Sofulus. The Book and the Inks of Eternity, both in my bag.");
    // The single drop matters to the talk that follows: S3 doubts it, S4 defends it, and S6 asks
    // for it to fall. The amount has to stay one in all of them.
    Add(DIALOG_L18S2, "Then open the Book and let one drop of ink fall on the first page.");
    Add(DIALOG_L18S3, "Just one drop? Isn’t that too little?");
    Add(DIALOG_L18S4, "The Inks of Eternity are never too little. One drop writes a whole story.");
    Add(DIALOG_L18S5, "All right... my paws are shaking a bit.");
    Add(DIALOG_L18S6, "Steady now. Let it fall.");
    Add(DIALOG_L18S7, "Done!");
    Add(DIALOG_L18S8, "Look, letters are appearing! The Book is writing itself!");
    Add(DIALOG_L18S9, "The letters are glowing! And the pages... they’re pulling me in!");
    Add(DIALOG_L18S10, "Don’t be afraid. The Book takes its reader into its story.");
    // Rusty hands the village to the other two and leaves. The next level opens with the return,
    // so what happened inside the Book reaches this dialog as the short list in L19S1.
    Add(DIALOG_L18S11, "Into the story?! Croxy, Squashy, look after the village while I’m away!");
    Add(DIALOG_L18S12, "Go, Rusty. Turn the page, and the adventure begins.");
    // Level 19: Rusty is back with a fur coat, but a great cold has fallen while he was away.
    Add(DIALOG_L19S1, "I’m back! You won’t believe it: slugs, a prison, a bookworm... and look, a fur coat!");
    Add(DIALOG_L19S2, "Rusty! We missed you so much! Tell us everything!");
    Add(DIALOG_L19S3, "Later. While you were in the Book, the ground was shaking all night.");
    Add(DIALOG_L19S4, "Shaking? Then... what happened?");
    Add(DIALOG_L19S5, "We don’t know. And now an icy wind is blowing from the north.");
    Add(DIALOG_L19S6, "My flowers are all covered in frost...");
    Add(DIALOG_L19S7, "Something has broken in our world. And we’re going to find out what!");
    Add(DIALOG_L19S8, "I feel it too... a great cold has fallen on the land. Fog is rolling in – soon it will cover everything.");
    // The fur coat is the one shown in S1, brought back from the Book. It is the reason Rusty can
    // go out into the cold, and L20S1 speaks of having been there.
    Add(DIALOG_L19S9, "Then I’ll go and look. Good thing I have a fur coat now...");
    // Level 20: burning snow, the witch’s name, and her first creatures by the village.
    Add(DIALOG_L20S1, "I’ve been to the snowy lands. Everything there is white and dead, and fire burns in the snow without any warmth.");
    // Reads the sign from S1, fire that burns in snow without warmth, as a witch’s work. S3 doubts
    // it and S4 gives the name; later lines use the name and “the witch” for the same person.
    Add(DIALOG_L20S2, "Burning snow... That is a witch’s work. Only she can light such a fire.");
    Add(DIALOG_L20S3, "A witch? A real one?");
    Add(DIALOG_L20S4, "Winterella. I hoped I would never hear that name again.");
    Add(DIALOG_L20S5, "And here comes her first pet! A Little Moony, right by the village!");
    Add(DIALOG_L20S6, "They’re everywhere! She’s sent her creatures after us!");
    Add(DIALOG_L20S7, "And over there... a slug. It leaves a poisonous trail behind it... my poor grass.");
    // Warns of the trail, not of the slug itself: stepping on it costs health. S7 has just pointed
    // the trail out, so this line has to follow it.
    Add(DIALOG_L20S8, "Don’t step on their trail. Slug poison eats away at your health.");
    Add(DIALOG_L20S9, "So what do we do?");
    Add(DIALOG_L20S10, "Drive them all out. Every creature, every den. The witch must not get a foothold here.");
    Add(DIALOG_L20S11, "Then let’s go. That spider is mine!");
    // Level 21: peasants flee the north, Winterella arrives in a blast and freezes the land.
    Add(DIALOG_L21S1, "Someone is crying out there, at the edge of the map... do you hear?");
    Add(DIALOG_L21S2, "I hear it. That’s no monster – those are voices.");
    // Two peasants have spoken by S5: the one seen here, who pleads in S4, and a second who joins
    // in. S11 says there are more out there, and L22S12 later counts three as safe.
    Add(DIALOG_L21S3, "Look, over there! A peasant woman, all in rags and frost!");
    Add(DIALOG_L21S4, "Help us, kind vorlins! We ran away from the witch’s north!");
    Add(DIALOG_L21S5, "Me too, I’m here too! Don’t leave us, she’s after us!");
    // Winterella is heard before she is named; S7 puts the name to the voice. The servants she
    // asks about are the peasants of S4 and S5, whom she calls hers again in S8.
    Add(DIALOG_L21S6, "Ha-ha-ha! And who is running away from me? My little servants?");
    Add(DIALOG_L21S7, "Winterella! She has come herself!");
    // One word in capitals carries the shout, while the rest of the sentence keeps normal case.
    Add(DIALOG_L21S8, "You dare to hide my peasants?! Then let your whole land turn to ICE!");
    Add(DIALOG_L21S9, "Oh no, everything is freezing! Quick, take us to your village!");
    // Says where rescued peasants are out of the witch’s reach: in the village, by the Tree. L24S9
    // sends everyone to the same place for warmth.
    Add(DIALOG_L21S10, "Lead them home, vorlins. In the village, by the Tree, the witch can’t reach them.");
    Add(DIALOG_L21S11, "There are more of us out there. Save them too, please!");
    Add(DIALOG_L21S12, "We will! Follow me, and don’t fall behind!");
    Add(DIALOG_L21S13, "Run, run, little ones... Winterella is in no hurry.");
    // Level 22: the witch pours her strength into her creatures and falls; six peasants to save.
    Add(DIALOG_L22S1, "Here I am, dear vorlins! Did you miss me?");
    // The insult starts here, is thrown back in S3, repeated in S4 and used once more in L23S9. A
    // translation needs one word that works in all four lines.
    Add(DIALOG_L22S2, "Get out of our land, you old icicle!");
    Add(DIALOG_L22S3, "Icicle?! I am Winterella, Queen of the Endless Winter!");
    Add(DIALOG_L22S4, "You’re an icicle who steals peasants!");
    Add(DIALOG_L22S5, "Insolent beast! Your village will fall, and the peasants will come back to me!");
    Add(DIALOG_L22S6, "Your magic is weak here, Winterella. The Tree of wisdom is awake.");
    // The broken-up words stand for strength leaving the speaker, and S8 says she has fallen.
    // L23S3 relies on this line when it says her creatures carry pieces of her.
    Add(DIALOG_L22S7, "Weak? Perhaps... But my children are strong. Rise, my creatures! Take... all... my strength...");
    Add(DIALOG_L22S8, "She fell! She gave away all her strength and crumbled into snow!");
    Add(DIALOG_L22S9, "Don’t rejoice too soon. Look how many creatures she has raised.");
    Add(DIALOG_L22S10, "Slugs, Stings, Little Moonies... all crawling out of the frozen ground!");
    Add(DIALOG_L22S11, "And there are still peasants out there in the cold...");
    // The sum has to come out: three saved and three to go make six, the number S18 repeats as the
    // aim. A different aim changes this line and S18 together.
    Add(DIALOG_L22S12, "Three are safe already. Three more, and we’ll have six!");
    Add(DIALOG_L22S13, "Then no more wasting time! I’ll go myself if I have to!");
    Add(DIALOG_L22S14, "That’s our Squashy!");
    Add(DIALOG_L22S15, "I’ll look for the peasants. You clear away the monsters.");
    Add(DIALOG_L22S16, "And remember: her dens keep breeding new creatures. Destroy them all.");
    Add(DIALOG_L22S17, "With pleasure! I’ve been waiting for this.");
    // Sums up both aims of the level, the peasants from S12 and the cleared map. S16 has already
    // made clear that dens count as well as creatures.
    Add(DIALOG_L22S18, "Six peasants and a clean map. Let’s go!");
    Add(DIALOG_L22S19, "If only the witch doesn’t come back...");
    // Level 23: Winterella is back, and lives on in every one of her creatures.
    Add(DIALOG_L23S1, "Did you think you were rid of me? Winter always comes back.");
    Add(DIALOG_L23S2, "Ah, Winterella. You look rather pale. Did your creatures not give your strength back?");
    // First step of an explanation that runs through S7: her creatures carry pieces of her, in S6
    // she can rise again in any of them, and S7 concludes that she cannot be beaten while one
    // lives. Moving a line would break the reasoning.
    Add(DIALOG_L23S3, "They did! Every one of them carries a piece of me.");
    Add(DIALOG_L23S4, "Then we’ll chase away all those pieces! Right, Rusty?");
    Add(DIALOG_L23S5, "Right! Piece by piece!");
    Add(DIALOG_L23S6, "Ha-ha! Kill me, and I’ll rise again in any one of my creatures!");
    Add(DIALOG_L23S7, "So that’s her secret. While even one of her creatures lives, she can’t be beaten.");
    Add(DIALOG_L23S8, "You’ll never catch them all! Never!");
    Add(DIALOG_L23S9, "We’ll see about that, icicle!");
    Add(DIALOG_L23S10, "My dens are everywhere! My children will fill your forest!");
    Add(DIALOG_L23S11, "She’s right about one thing: there are a lot of them. It will be a hard fight.");
    Add(DIALOG_L23S12, "And what if she hides inside a slug? How will we know?");
    // Answers the question in S12 with a sign, freezing air wherever she is reborn, and then
    // repeats what has to be destroyed: the creatures and the dens.
    Add(DIALOG_L23S13, "By the cold. Wherever she is reborn, the air freezes. Destroy every creature and every den.");
    Add(DIALOG_L23S14, "Then we destroy everything! Her, her dens and her slugs!");
    Add(DIALOG_L23S15, "Croxy, take the left! I’ll take the right!");
    Add(DIALOG_L23S16, "And I’ll pelt them with berries! Frozen ones – they hit harder!");
    // Level 24: the witch leaves, and her farewell gift freezes the whole land.
    Add(DIALOG_L24S1, "Enough! I’m leaving your miserable forest. But not without a farewell gift.");
    Add(DIALOG_L24S2, "We don’t need your gifts! Go away!");
    // This is the farewell gift announced in S1. S5 and S6 describe the land after it, with river,
    // fields and forest frozen, so they have to come later.
    Add(DIALOG_L24S3, "Here is my gift: ETERNAL FROST! Let everything freeze!");
    Add(DIALOG_L24S4, "She’s gone! She flew off on the wind!");
    Add(DIALOG_L24S5, "But look around... the whole land is white. The river, the fields... everything!");
    Add(DIALOG_L24S6, "The forest is frozen too. Not a single green leaf.");
    Add(DIALOG_L24S7, "We’ll get through it. Vorlins have seen worse winters.");
    Add(DIALOG_L24S8, "Let’s just make it through the night. Tomorrow we’ll think about what comes next.");
    Add(DIALOG_L24S9, "Everyone to the village, by the Tree. It’s warm there.");
    Add(DIALOG_L24S10, "Rest, vorlins. The frost is strong, but it won’t last forever.");
    // Level 25: Sofulus’s granddaughter Gordy moves in, and she is very good with traps.
    Add(DIALOG_L25S1, "Good morning, village! Still standing, frost or no frost.");
    Add(DIALOG_L25S2, "Vorlins, I have news. A guest is coming today. A very important guest.");
    Add(DIALOG_L25S3, "A guest? Will there be a feast?");
    // Introduces Gordy before she appears; her own first line is S9. The family tie set up here is
    // why she says Grandpa, and why the curse in L26S8 is a family one.
    Add(DIALOG_L25S4, "It’s my granddaughter, Gordy. The witch froze her home, and she has nowhere else to go.");
    Add(DIALOG_L25S5, "A granddaughter? Sofulus, you never told us you had a family!");
    Add(DIALOG_L25S6, "A wizard keeps many secrets. She is a princess of our old line, and she knows a little magic.");
    Add(DIALOG_L25S7, "A princess in our village? Can she fight?");
    Add(DIALOG_L25S8, "She can do more than you think! And don’t you dare tease her.");
    Add(DIALOG_L25S9, "Hello, everyone! Grandpa has told me so much about you!");
    Add(DIALOG_L25S10, "Here she is. Gordy, meet Croxy, Squashy and Rusty.");
    Add(DIALOG_L25S11, "Nice to meet you. I can’t fight with a cudgel, but I’m very good with traps.");
    Add(DIALOG_L25S12, "Traps? What if I step into one by accident?");
    Add(DIALOG_L25S13, "Then you’ll learn to watch your paws, Squashy!");
    // The “mostly” is a joke here that level 26 makes true, when her own grandfather is caught.
    // S15 repeats the word, so both lines need the same one.
    Add(DIALOG_L25S14, "Don’t worry. My traps only catch monsters... mostly.");
    Add(DIALOG_L25S15, "Mostly?!");
    Add(DIALOG_L25S16, "I’ll make one in the workshop and set it out on the map. You’ll see how it works.");
    // Asks Gordy to tell her grandfather where the trap is. L26S1 and L26S3 show him caught all
    // the same, which gives this line its point.
    Add(DIALOG_L25S17, "Go ahead, only tell your grandpa where you put it.");
    Add(DIALOG_L25S18, "It’s settled, then! And this will be my house? Oh, how cosy!");
    // Level 26: caught in Gordy’s traps, Sofulus flies into a rage and turns into Rozeze.
    Add(DIALOG_L26S1, "*Limps* Uhhu hhu hhu ... Who has filled the whole forest with traps?!");
    // The asterisks in S1 are ordinary characters of the stored text, marking limping as an action
    // and not as speech. Add keeps them as they stand. Gordy answers that complaint here.
    Add(DIALOG_L26S2, "That was me, Grandpa! They work, don’t they?");
    // Three traps and three caught parts, paw, tail and beard, so the number and the list have to
    // match.
    Add(DIALOG_L26S3, "Work?! I’ve been caught in three of them! My paw, my tail and my beard!");
    Add(DIALOG_L26S4, "Calm down, Sofulus! She only wanted to help.");
    Add(DIALOG_L26S5, "Grandpa, don’t be angry... your face has gone all red. And green. And... purple?");
    // The capitals mark shouting, so the name appears as ROZEZE here and as Rozeze in S13. The
    // changing colours in S5 lead up to this line, and S8 explains the change as the family curse.
    Add(DIALOG_L26S6, "ENOUGH! I’m not Sofulus any more – I’m ROZEZE! And I’m leaving your village forever!");
    Add(DIALOG_L26S7, "What was that?! Sofulus turned into someone else and stormed off!");
    Add(DIALOG_L26S8, "Oh no... it’s the old family curse. When Grandpa gets really angry, his evil side comes out.");
    Add(DIALOG_L26S9, "And you had to stuff the whole forest with traps! What now?");
    // The speaker does not say who he is; S11 recognises him as Swindly, last heard running off in
    // L16S5. He also tells where Rozeze went, the far edge of the map, which the search in S13
    // needs.
    Add(DIALOG_L26S10, "Ahem... I saw him go. Sad business. He stomped off to the far edge of the map, muttering about revenge.");
    Add(DIALOG_L26S11, "Swindly? You’ve come back?");
    // Sets the means for the next scene, kind words. L27S2, L27S3 and L27S5 try them before the
    // storm breaks, and L27S10 and L27S12 go on in the same tone.
    Add(DIALOG_L26S12, "We have to find Grandpa and talk to him. Only kind words can bring him back.");
    Add(DIALOG_L26S13, "Then let’s go. Rozeze or not, he’s still our Sofulus.");
    // Level 27: Rozeze brings a storm, and wants a candy to calm it.
    Add(DIALOG_L27S1, "So you found me. Well, take a good look! Do I look like a kind old wizard now?");
    Add(DIALOG_L27S2, "Sofulus... is that really you? Your eyes are so dark...");
    Add(DIALOG_L27S3, "Come home, old friend! Gordy won’t set any more traps, she promises!");
    Add(DIALOG_L27S4, "Home? To the village of traps? Never!");
    Add(DIALOG_L27S5, "But we miss you. Who will tell us stories in the evenings?");
    Add(DIALOG_L27S6, "Stories?! Here’s a story for you: a STORM! Let the rain pour and the wind howl!");
    Add(DIALOG_L27S7, "Oh... the sky has gone black... and the wind is so cold...");
    // Puts the storm’s effect into words: fewer steps a day, using the daily limit from L2S3. It
    // has to come after S6, where the storm begins.
    Add(DIALOG_L27S8, "In weather like this our paws hardly move. We’ll manage fewer steps a day.");
    Add(DIALOG_L27S9, "Ha-ha! That’s the idea! Let the vorlins crawl like snails!");
    Add(DIALOG_L27S10, "Grandpa, please, stop it! What do you want from us?");
    Add(DIALOG_L27S11, "What do I want? Hmm... nobody has ever asked me that.");
    Add(DIALOG_L27S12, "Then tell us. We’ll get you anything.");
    // The demand that S12 asked for, with a “maybe” that leaves the outcome open. S14 repeats the
    // candy as the next thing to fetch.
    Add(DIALOG_L27S13, "A CANDY! I want a candy! A sweet, sticky one! Bring it, and maybe I’ll calm the weather down.");
    Add(DIALOG_L27S14, "A candy... He always did love sweets. Let’s get him one.");
    // Lines of later levels written so far.
    Add(DIALOG_L31S7, "Ua-hha-hha! IT. IS. SO. SIMPLE. If there is me, there is no you!");
    // The keys jump from level 27 to L31S7 and then to this one, and this step adds no text for
    // those between. In L31S7, full stops split the capitals into slow, single words.
    Add(DIALOG_L34S19, "There will be, vorlins, there will be! But this is a completely different story...");
}
