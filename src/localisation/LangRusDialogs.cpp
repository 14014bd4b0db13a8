// Russian scene-dialog lines: one spoken line per key, no line breaks, stage directions between
// asterisks.
#include "localisation/LangRus.h"

void LangRus::InitDialogs() {
    using enum LocalStrings;
    Add(DIALOG_L1S1, "Вот мы и вернулись на руины нашей древней Родины.");
    Add(DIALOG_L18S7, "Сделано!");
    Add(DIALOG_L26S1, "*Хромает* Ухху хху хху… Кто это весь лес капканами утыкал!?");
    Add(DIALOG_L31S7, "Уа-хха-хха! ВСЁ. ОЧЕНЬ. ПРОСТО. Есть я - нет вас!");
    Add(DIALOG_L34S19, "Будет вам, ворлины, всё вам будет! Но только это уже совсем другая история...");
}
