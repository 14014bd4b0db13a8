// English find texts: name (_n), description (_d) and short description (_s) of each find kind,
// and the names of the find categories.
#include "localisation/LangEng.h"

void LangEng::InitFinds() {
    using enum LocalStrings;
    // Finds only one Vorlin uses say whose they are; the name is part of the text.
    Add(FIND_Pickax_s, "For Squashy");
    Add(FIND_FishingRod_s, "For Squashy");
    Add(FIND_StoneAxe_s, "For Squashy");
    Add(FIND_QuartzBomb_s, "For Squashy");
    Add(FIND_StoneOfHealth_s, "For Croxy");
    Add(FIND_Cudgel_s, "For Croxy");
    Add(FIND_ShieldSapphire_s, "For Croxy");
    Add(FIND_SwordSaphire_s, "For Croxy");
    Add(FIND_ShieldSteel_s, "For Croxy");
    Add(FIND_SwordSteel_s, "For Croxy");
    Add(FIND_QuartzAxe_s, "For Croxy");
    Add(FIND_Armor_s, "For Croxy");
    Add(FIND_Mace_s, "For Croxy");
    Add(FIND_Bow_s, "For Rusty");
    Add(FIND_BowSaphire_s, "For Rusty");
    Add(FIND_Sling_s, "For Rusty");
    Add(FIND_Loupe_s, "For Rusty");
    Add(FIND_SpyGlass_s, "For Rusty");
    Add(FIND_Crossbow_s, "For Rusty");
    Add(FIND_MagicWand_s, "For Gordy");
    Add(FIND_SunMagigWand_s, "For Gordy");
    Add(FIND_Trap_s, "For Gordy");
    Add(FIND_ArmorPrincess_s, "For Gordy");
    Add(FIND_ShieldWooden_s, "For any vorlin");
}

void LangEng::InitFindKinds() {
    using enum LocalStrings;
    Add(FINDKIND_FOOD, "Food");
    Add(FINDKIND_RESOURCE, "Resources");
    Add(FINDKIND_WEAPON, "Weapon");
    Add(FINDKIND_MATERIALS, "Materials");
    Add(FINDKIND_INSTRUMENT, "Tools");
    Add(FINDKIND_POTION, "Potions");
    Add(FINDKIND_ATTIRES, "Rarities");
    Add(FINDKIND_PEARL, "Pearl");
    Add(FINDKIND_NONE, "All");
}
