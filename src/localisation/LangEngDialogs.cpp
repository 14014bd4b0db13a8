// English scene-dialog lines: one spoken line per key, no line breaks, stage directions between
// asterisks.
#include "localisation/LangEng.h"

void LangEng::InitDialogs() {
    using enum LocalStrings;
    Add(DIALOG_L1S1, "At last, we’ve returned to the Hardwood – the ruins of our ancient homeland...");
    Add(DIALOG_L18S7, "Done!");
    Add(DIALOG_L26S1, "*Limps* Uhhu hhu hhu ... Who has filled the whole forest with traps?!");
    Add(DIALOG_L31S7, "Ua-hha-hha! IT. IS. SO. SIMPLE. If there is me, there is no you!");
    Add(DIALOG_L34S19, "There will be, vorlins, there will be! But this is a completely different story...");
}
