// English scene-dialog lines, level by level in key order: one spoken line per key, no line
// breaks, stage directions between asterisks, shouting in capitals. A line that shows something
// on the map or in the village speaks of what appears.
#include "localisation/LangEng.h"

void LangEng::InitDialogs() {
    using enum LocalStrings;
    // Level 1: home again in the ruins; the three houses wake up and Rusty sets off into the fog.
    Add(DIALOG_L1S1, "At last, we’ve returned to the Hardwood – the ruins of our ancient homeland...");
    Add(DIALOG_L1S2, "Not much is left of it. Fog all around, and just three old houses.");
    Add(DIALOG_L1S3, "Look, my house is still standing! A bit crooked, but it’s mine.");
    Add(DIALOG_L1S4, "And there’s mine, the Scout’s House! Right next to the Tree.");
    Add(DIALOG_L1S5, "And that one is mine. A warrior needs a sturdy roof over his head.");
    Add(DIALOG_L1S6, "Great! Then I’ll run into the fog and see what’s out there.");
    Add(DIALOG_L1S7, "Into the fog? Alone? What if something is hiding in there?");
    Add(DIALOG_L1S8, "Squashy, stop it! A scout who’s afraid of fog is no scout at all!");
    Add(DIALOG_L1S9, "All right... but come back before dark, will you?");
    Add(DIALOG_L1S10, "Go, Rusty. Walk as far as your paws will carry you, and tell us what you see.");
    Add(DIALOG_L1S11, "I’m off! Keep an eye on the map – I’ll mark everything I find on it.");
    // Level 2: the first acorn, and the clock that ends the day.
    Add(DIALOG_L2S1, "Look, an acorn at the edge of the forest, right next to the village!");
    Add(DIALOG_L2S2, "Our very first find! Go on, Squashy, pick it up!");
    Add(DIALOG_L2S3, "I’ll gather it... though every walk takes steps, and my paws get tired by evening.");
    Add(DIALOG_L2S4, "Then watch the clock. When the day’s steps are spent, end the turn, and tomorrow your paws are fresh.");
    // Level 3: Sofulus arrives, wakes the market and sends the band for stone to build a workshop.
    Add(DIALOG_L3S1, "Look who’s coming up the path! Sofulus, the old wizard!");
    Add(DIALOG_L3S2, "Greetings, vorlins! See, I’ve woken up the old market for you. Trade your finds for coins here.");
    Add(DIALOG_L3S3, "Trade? A warrior doesn’t haggle, he fights! Where are the swords?");
    Add(DIALOG_L3S4, "Swords are made, Croxy, not found. And things are made in a workshop.");
    Add(DIALOG_L3S5, "A workshop?! I see nothing here but ruins!");
    Add(DIALOG_L3S6, "Then build one. The walls of a good workshop need stone from the mountains.");
    Add(DIALOG_L3S7, "Stone? I saw some on the slopes during my walk!");
    Add(DIALOG_L3S8, "Splendid! Every good thing starts in a workshop, you’ll see.");
    Add(DIALOG_L3S9, "The mountains? They’re so high... and so steep... what if I fall?");
    Add(DIALOG_L3S10, "It’s not far, Squashy – look, there’s stone lying right there on the mountain.");
    Add(DIALOG_L3S11, "And this is where the workshop will stand. Let’s build it!");
    // Level 4: cold nights, the recipe book, and a stone axe for the first logs.
    Add(DIALOG_L4S1, "Brr... the nights are getting cold, and we don’t have a single log of firewood.");
    Add(DIALOG_L4S2, "Then we’ll chop some. The forest is right next to us.");
    Add(DIALOG_L4S3, "Chop it with what, your bare paws? You need an axe first – and a recipe for it.");
    Add(DIALOG_L4S4, "A recipe? What if I mix something up and it all goes bang?");
    Add(DIALOG_L4S5, "Look what I found in my house – an old recipe book! It’s all written down in here.");
    Add(DIALOG_L4S6, "A stone axe! A stick and a stone, it says. Even I can make that!");
    Add(DIALOG_L4S7, "Then make it in the workshop, and off to the forest for logs!");
    Add(DIALOG_L4S8, "Only be careful in the woods... I sense something stirring out there.");
    // Level 5: the glooms crawl out, and their Gloomhill must go.
    Add(DIALOG_L5S1, "Help! Something black and hairy crawled out of the ground by the forest!");
    Add(DIALOG_L5S2, "Glooms! Nasty creatures. Where there’s one, there’s a whole hill of them.");
    Add(DIALOG_L5S3, "They trampled my cowberries... every single bush...");
    Add(DIALOG_L5S4, "I saw their hill from the path. It’s very close to the village!");
    Add(DIALOG_L5S5, "Ha, a Gloomhill! Good news, in a way: break it, and the glooms will have nowhere to breed.");
    Add(DIALOG_L5S6, "Enough talk! Give me my cudgel and show me the way!");
    Add(DIALOG_L5S7, "Follow me, Croxy! I know a shortcut.");
    Add(DIALOG_L5S8, "Everyone stay behind me. A warrior goes first.");
    // Level 6: a wild Sting comes for the village.
    Add(DIALOG_L6S1, "Ha! The Gloomhill is gone! Not a single gloom left in the Hardwood!");
    Add(DIALOG_L6S2, "Not so fast, Croxy. I’m afraid the glooms were only the beginning.");
    Add(DIALOG_L6S3, "What do you mean, Sofulus?");
    Add(DIALOG_L6S4, "Look over there, past the village. A wild Sting, and it’s heading our way.");
    Add(DIALOG_L6S5, "It has a needle on its tail as long as my paw!");
    Add(DIALOG_L6S6, "A Sting is a Sting. I’ve dealt with worse.");
    Add(DIALOG_L6S7, "Or we could tame it. A Sting on our side would come in handy.");
    Add(DIALOG_L6S8, "Tame it? Ha! Let’s see first whether it wants to be friends.");
    Add(DIALOG_L6S9, "Whatever you choose, be quick, before it reaches the village.");
    // Level 7: a new Gloomhill; the houses are rebuilt and a fence goes up.
    Add(DIALOG_L7S1, "Vorlins, bad news. The glooms are back – a new hill has grown beyond the forest.");
    Add(DIALOG_L7S2, "Again?! We’ve only just got rid of the old one!");
    Add(DIALOG_L7S3, "They’ll come at night and carry everything off... and we don’t even have proper houses!");
    Add(DIALOG_L7S4, "Squashy’s right. Our houses are leaky ruins. One gust of wind and they’ll fall down.");
    Add(DIALOG_L7S5, "That’s it! I’m tired of sleeping under a hole in the roof! We’re rebuilding the houses!");
    Add(DIALOG_L7S6, "That’s the spirit! Mine with a porch, please.");
    Add(DIALOG_L7S7, "And a fence around the village... the old one has all fallen down, look.");
    Add(DIALOG_L7S8, "Hurry. Behind a fence and sturdy walls, no gloom will frighten you.");
    // Level 8: the Drons’ Beehive, sand for glass, and houses built up higher.
    Add(DIALOG_L8S1, "Ha, our houses are standing! And the fence too! Now we’re a real village!");
    Add(DIALOG_L8S2, "But do you hear that? Something is buzzing beyond the forest...");
    Add(DIALOG_L8S3, "Drons. They’ve built a Beehive nearby.");
    Add(DIALOG_L8S4, "One of them stung me on the nose this morning... it’s still swollen.");
    Add(DIALOG_L8S5, "There are so many of them... a whole swarm!");
    Add(DIALOG_L8S6, "Then we need stronger houses – and stronger vorlins. Time to build our houses up!");
    Add(DIALOG_L8S7, "Sand from the desert makes fine glass. I’ll show you where to dig.");
    Add(DIALOG_L8S8, "And I’ll deal with the Beehive. No more stings on the nose!");
    // Level 9: Weavers’ webs beyond the river, boots by their cave, and a farm for food.
    Add(DIALOG_L9S1, "I went far out today, all the way past the river! Guess what I saw?");
    Add(DIALOG_L9S2, "Not more monsters, please...");
    Add(DIALOG_L9S3, "Webs! Huge sticky webs between the trees. Weavers live out there.");
    Add(DIALOG_L9S4, "Webs or no webs, we need food. Look, this is where a farm could go.");
    Add(DIALOG_L9S5, "A farm! Berries, jam... count me in!");
    Add(DIALOG_L9S6, "And by the Weavers’ cave something is lying. It looked like a pair of boots!");
    Add(DIALOG_L9S7, "But what if I get stuck in a web? I’d hang there like a fly...");
    Add(DIALOG_L9S8, "Then we’ll cut you loose. Just don’t walk into one on purpose.");
    Add(DIALOG_L9S9, "I’ll try... though they’re so hard to see...");
    Add(DIALOG_L9S10, "Build the farm first, Squashy. Then we’ll go boot hunting!");
    // Lines of later levels written so far.
    Add(DIALOG_L18S7, "Done!");
    Add(DIALOG_L26S1, "*Limps* Uhhu hhu hhu ... Who has filled the whole forest with traps?!");
    Add(DIALOG_L31S7, "Ua-hha-hha! IT. IS. SO. SIMPLE. If there is me, there is no you!");
    Add(DIALOG_L34S19, "There will be, vorlins, there will be! But this is a completely different story...");
}
