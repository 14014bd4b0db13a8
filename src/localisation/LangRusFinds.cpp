// Russian find texts: name (_n), description (_d) and short description (_s) of each find kind,
// and the names of the find categories.
#include "localisation/LangRus.h"

void LangRus::InitFinds() {
    using enum LocalStrings;
    // Finds only one Vorlin uses say whose they are, with the name in the genitive.
    Add(FIND_Pickax_s, "Для Мякиша");
    Add(FIND_FishingRod_s, "Для Мякиша");
    Add(FIND_StoneAxe_s, "Для Мякиша");
    Add(FIND_QuartzBomb_s, "Для Мякиша");
    Add(FIND_StoneOfHealth_s, "Для Крокси");
    Add(FIND_Cudgel_s, "Для Крокси");
    Add(FIND_ShieldSapphire_s, "Для Крокси");
    Add(FIND_SwordSaphire_s, "Для Крокси");
    Add(FIND_ShieldSteel_s, "Для Крокси");
    Add(FIND_SwordSteel_s, "Для Крокси");
    Add(FIND_QuartzAxe_s, "Для Крокси");
    Add(FIND_Armor_s, "Для Крокси");
    Add(FIND_Mace_s, "Для Крокси");
    Add(FIND_Bow_s, "Для Крадича");
    Add(FIND_BowSaphire_s, "Для Крадича");
    Add(FIND_Sling_s, "Для Крадича");
    Add(FIND_Loupe_s, "Для Крадича");
    Add(FIND_SpyGlass_s, "Для Крадича");
    Add(FIND_Crossbow_s, "Для Крадича");
    Add(FIND_MagicWand_s, "Для Горди");
    Add(FIND_SunMagigWand_s, "Для Горди");
    Add(FIND_Trap_s, "Для Горди");
    Add(FIND_ArmorPrincess_s, "Для Горди");
    Add(FIND_ShieldWooden_s, "Для всех");
}

void LangRus::InitFindKinds() {
    using enum LocalStrings;
    Add(FINDKIND_FOOD, "Еда");
    Add(FINDKIND_RESOURCE, "Ресурсы");
    Add(FINDKIND_WEAPON, "Оружие");
    Add(FINDKIND_MATERIALS, "Материалы");
    Add(FINDKIND_INSTRUMENT, "Инструменты");
    Add(FINDKIND_POTION, "Напитки");
    Add(FINDKIND_ATTIRES, "Редкости");
    Add(FINDKIND_PEARL, "Кристаллы");
    Add(FINDKIND_NONE, "Все");
}
