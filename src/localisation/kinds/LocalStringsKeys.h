#pragma once
// The one list of every text key, in key-number order. Everything that needs the keys (the
// enumerations, the names of the keys, the tests of the numbering) expands these lists, so no
// name is typed twice. Names are what scene views and records carry: spelling is binding.

// clang-format off
// Scene-dialog lines, DIALOG_L<series>S<line>; series 26 to 34 hold twenty keys each.
#define VORLINS_LS_DIALOG(X) \
    X(DIALOG_L1S1) X(DIALOG_L1S2) X(DIALOG_L1S3) X(DIALOG_L1S4) X(DIALOG_L1S5) X(DIALOG_L1S6) \
    X(DIALOG_L1S7) X(DIALOG_L1S8) X(DIALOG_L1S9) X(DIALOG_L1S10) X(DIALOG_L1S11) \
    X(DIALOG_L2S1) X(DIALOG_L2S2) X(DIALOG_L2S3) X(DIALOG_L2S4) \
    X(DIALOG_L3S1) X(DIALOG_L3S2) X(DIALOG_L3S3) X(DIALOG_L3S4) X(DIALOG_L3S5) X(DIALOG_L3S6) \
    X(DIALOG_L3S7) X(DIALOG_L3S8) X(DIALOG_L3S9) X(DIALOG_L3S10) X(DIALOG_L3S11) \
    X(DIALOG_L4S1) X(DIALOG_L4S2) X(DIALOG_L4S3) X(DIALOG_L4S4) X(DIALOG_L4S5) X(DIALOG_L4S6) \
    X(DIALOG_L4S7) X(DIALOG_L4S8) \
    X(DIALOG_L5S1) X(DIALOG_L5S2) X(DIALOG_L5S3) X(DIALOG_L5S4) X(DIALOG_L5S5) X(DIALOG_L5S6) \
    X(DIALOG_L5S7) X(DIALOG_L5S8) \
    X(DIALOG_L6S1) X(DIALOG_L6S2) X(DIALOG_L6S3) X(DIALOG_L6S4) X(DIALOG_L6S5) X(DIALOG_L6S6) \
    X(DIALOG_L6S7) X(DIALOG_L6S8) X(DIALOG_L6S9) \
    X(DIALOG_L7S1) X(DIALOG_L7S2) X(DIALOG_L7S3) X(DIALOG_L7S4) X(DIALOG_L7S5) X(DIALOG_L7S6) \
    X(DIALOG_L7S7) X(DIALOG_L7S8) \
    X(DIALOG_L8S1) X(DIALOG_L8S2) X(DIALOG_L8S3) X(DIALOG_L8S4) X(DIALOG_L8S5) X(DIALOG_L8S6) \
    X(DIALOG_L8S7) X(DIALOG_L8S8) \
    X(DIALOG_L9S1) X(DIALOG_L9S2) X(DIALOG_L9S3) X(DIALOG_L9S4) X(DIALOG_L9S5) X(DIALOG_L9S6) \
    X(DIALOG_L9S7) X(DIALOG_L9S8) X(DIALOG_L9S9) X(DIALOG_L9S10) \
    X(DIALOG_L10S1) X(DIALOG_L10S2) X(DIALOG_L10S3) X(DIALOG_L10S4) X(DIALOG_L10S5) X(DIALOG_L10S6) \
    X(DIALOG_L10S7) X(DIALOG_L10S8) X(DIALOG_L10S9) \
    X(DIALOG_L11S1) X(DIALOG_L11S2) X(DIALOG_L11S3) X(DIALOG_L11S4) X(DIALOG_L11S5) X(DIALOG_L11S6) \
    X(DIALOG_L11S7) X(DIALOG_L11S8) X(DIALOG_L11S9) X(DIALOG_L11S10) X(DIALOG_L11S11) \
    X(DIALOG_L12S1) X(DIALOG_L12S2) X(DIALOG_L12S3) X(DIALOG_L12S4) X(DIALOG_L12S5) X(DIALOG_L12S6) \
    X(DIALOG_L12S7) X(DIALOG_L12S8) \
    X(DIALOG_L13S1) X(DIALOG_L13S2) X(DIALOG_L13S3) X(DIALOG_L13S4) X(DIALOG_L13S5) X(DIALOG_L13S6) \
    X(DIALOG_L13S7) X(DIALOG_L13S8) X(DIALOG_L13S9) X(DIALOG_L13S10) X(DIALOG_L13S11) \
    X(DIALOG_L14S1) X(DIALOG_L14S2) X(DIALOG_L14S3) X(DIALOG_L14S4) X(DIALOG_L14S5) X(DIALOG_L14S6) \
    X(DIALOG_L14S7) X(DIALOG_L14S8) X(DIALOG_L14S9) X(DIALOG_L14S10) X(DIALOG_L14S11) X(DIALOG_L14S12) \
    X(DIALOG_L14S13) X(DIALOG_L14S14) X(DIALOG_L14S15) X(DIALOG_L14S16) \
    X(DIALOG_L15S1) X(DIALOG_L15S2) X(DIALOG_L15S3) \
    X(DIALOG_L16S1) X(DIALOG_L16S2) X(DIALOG_L16S3) X(DIALOG_L16S4) X(DIALOG_L16S5) X(DIALOG_L16S6) \
    X(DIALOG_L16S7) \
    X(DIALOG_L17S1) X(DIALOG_L17S2) X(DIALOG_L17S3) X(DIALOG_L17S4) X(DIALOG_L17S5) X(DIALOG_L17S6) \
    X(DIALOG_L17S7) X(DIALOG_L17S8) X(DIALOG_L17S9) X(DIALOG_L17S10) X(DIALOG_L17S11) X(DIALOG_L17S12) \
    X(DIALOG_L17S13) X(DIALOG_L17S14) X(DIALOG_L17S15) \
    X(DIALOG_L18S1) X(DIALOG_L18S2) X(DIALOG_L18S3) X(DIALOG_L18S4) X(DIALOG_L18S5) X(DIALOG_L18S6) \
    X(DIALOG_L18S7) X(DIALOG_L18S8) X(DIALOG_L18S9) X(DIALOG_L18S10) X(DIALOG_L18S11) X(DIALOG_L18S12) \
    X(DIALOG_L19S1) X(DIALOG_L19S2) X(DIALOG_L19S3) X(DIALOG_L19S4) X(DIALOG_L19S5) X(DIALOG_L19S6) \
    X(DIALOG_L19S7) X(DIALOG_L19S8) X(DIALOG_L19S9) \
    X(DIALOG_L20S1) X(DIALOG_L20S2) X(DIALOG_L20S3) X(DIALOG_L20S4) X(DIALOG_L20S5) X(DIALOG_L20S6) \
    X(DIALOG_L20S7) X(DIALOG_L20S8) X(DIALOG_L20S9) X(DIALOG_L20S10) X(DIALOG_L20S11) \
    X(DIALOG_L21S1) X(DIALOG_L21S2) X(DIALOG_L21S3) X(DIALOG_L21S4) X(DIALOG_L21S5) X(DIALOG_L21S6) \
    X(DIALOG_L21S7) X(DIALOG_L21S8) X(DIALOG_L21S9) X(DIALOG_L21S10) X(DIALOG_L21S11) X(DIALOG_L21S12) \
    X(DIALOG_L21S13) \
    X(DIALOG_L22S1) X(DIALOG_L22S2) X(DIALOG_L22S3) X(DIALOG_L22S4) X(DIALOG_L22S5) X(DIALOG_L22S6) \
    X(DIALOG_L22S7) X(DIALOG_L22S8) X(DIALOG_L22S9) X(DIALOG_L22S10) X(DIALOG_L22S11) X(DIALOG_L22S12) \
    X(DIALOG_L22S13) X(DIALOG_L22S14) X(DIALOG_L22S15) X(DIALOG_L22S16) X(DIALOG_L22S17) \
    X(DIALOG_L22S18) X(DIALOG_L22S19) \
    X(DIALOG_L23S1) X(DIALOG_L23S2) X(DIALOG_L23S3) X(DIALOG_L23S4) X(DIALOG_L23S5) X(DIALOG_L23S6) \
    X(DIALOG_L23S7) X(DIALOG_L23S8) X(DIALOG_L23S9) X(DIALOG_L23S10) X(DIALOG_L23S11) X(DIALOG_L23S12) \
    X(DIALOG_L23S13) X(DIALOG_L23S14) X(DIALOG_L23S15) X(DIALOG_L23S16) \
    X(DIALOG_L24S1) X(DIALOG_L24S2) X(DIALOG_L24S3) X(DIALOG_L24S4) X(DIALOG_L24S5) X(DIALOG_L24S6) \
    X(DIALOG_L24S7) X(DIALOG_L24S8) X(DIALOG_L24S9) X(DIALOG_L24S10) \
    X(DIALOG_L25S1) X(DIALOG_L25S2) X(DIALOG_L25S3) X(DIALOG_L25S4) X(DIALOG_L25S5) X(DIALOG_L25S6) \
    X(DIALOG_L25S7) X(DIALOG_L25S8) X(DIALOG_L25S9) X(DIALOG_L25S10) X(DIALOG_L25S11) X(DIALOG_L25S12) \
    X(DIALOG_L25S13) X(DIALOG_L25S14) X(DIALOG_L25S15) X(DIALOG_L25S16) X(DIALOG_L25S17) \
    X(DIALOG_L25S18) \
    X(DIALOG_L26S1) X(DIALOG_L26S2) X(DIALOG_L26S3) X(DIALOG_L26S4) X(DIALOG_L26S5) X(DIALOG_L26S6) \
    X(DIALOG_L26S7) X(DIALOG_L26S8) X(DIALOG_L26S9) X(DIALOG_L26S10) X(DIALOG_L26S11) X(DIALOG_L26S12) \
    X(DIALOG_L26S13) X(DIALOG_L26S14) X(DIALOG_L26S15) X(DIALOG_L26S16) X(DIALOG_L26S17) \
    X(DIALOG_L26S18) X(DIALOG_L26S19) X(DIALOG_L26S20) \
    X(DIALOG_L27S1) X(DIALOG_L27S2) X(DIALOG_L27S3) X(DIALOG_L27S4) X(DIALOG_L27S5) X(DIALOG_L27S6) \
    X(DIALOG_L27S7) X(DIALOG_L27S8) X(DIALOG_L27S9) X(DIALOG_L27S10) X(DIALOG_L27S11) X(DIALOG_L27S12) \
    X(DIALOG_L27S13) X(DIALOG_L27S14) X(DIALOG_L27S15) X(DIALOG_L27S16) X(DIALOG_L27S17) \
    X(DIALOG_L27S18) X(DIALOG_L27S19) X(DIALOG_L27S20) \
    X(DIALOG_L28S1) X(DIALOG_L28S2) X(DIALOG_L28S3) X(DIALOG_L28S4) X(DIALOG_L28S5) X(DIALOG_L28S6) \
    X(DIALOG_L28S7) X(DIALOG_L28S8) X(DIALOG_L28S9) X(DIALOG_L28S10) X(DIALOG_L28S11) X(DIALOG_L28S12) \
    X(DIALOG_L28S13) X(DIALOG_L28S14) X(DIALOG_L28S15) X(DIALOG_L28S16) X(DIALOG_L28S17) \
    X(DIALOG_L28S18) X(DIALOG_L28S19) X(DIALOG_L28S20) \
    X(DIALOG_L29S1) X(DIALOG_L29S2) X(DIALOG_L29S3) X(DIALOG_L29S4) X(DIALOG_L29S5) X(DIALOG_L29S6) \
    X(DIALOG_L29S7) X(DIALOG_L29S8) X(DIALOG_L29S9) X(DIALOG_L29S10) X(DIALOG_L29S11) X(DIALOG_L29S12) \
    X(DIALOG_L29S13) X(DIALOG_L29S14) X(DIALOG_L29S15) X(DIALOG_L29S16) X(DIALOG_L29S17) \
    X(DIALOG_L29S18) X(DIALOG_L29S19) X(DIALOG_L29S20) \
    X(DIALOG_L30S1) X(DIALOG_L30S2) X(DIALOG_L30S3) X(DIALOG_L30S4) X(DIALOG_L30S5) X(DIALOG_L30S6) \
    X(DIALOG_L30S7) X(DIALOG_L30S8) X(DIALOG_L30S9) X(DIALOG_L30S10) X(DIALOG_L30S11) X(DIALOG_L30S12) \
    X(DIALOG_L30S13) X(DIALOG_L30S14) X(DIALOG_L30S15) X(DIALOG_L30S16) X(DIALOG_L30S17) \
    X(DIALOG_L30S18) X(DIALOG_L30S19) X(DIALOG_L30S20) \
    X(DIALOG_L31S1) X(DIALOG_L31S2) X(DIALOG_L31S3) X(DIALOG_L31S4) X(DIALOG_L31S5) X(DIALOG_L31S6) \
    X(DIALOG_L31S7) X(DIALOG_L31S8) X(DIALOG_L31S9) X(DIALOG_L31S10) X(DIALOG_L31S11) X(DIALOG_L31S12) \
    X(DIALOG_L31S13) X(DIALOG_L31S14) X(DIALOG_L31S15) X(DIALOG_L31S16) X(DIALOG_L31S17) \
    X(DIALOG_L31S18) X(DIALOG_L31S19) X(DIALOG_L31S20) \
    X(DIALOG_L32S1) X(DIALOG_L32S2) X(DIALOG_L32S3) X(DIALOG_L32S4) X(DIALOG_L32S5) X(DIALOG_L32S6) \
    X(DIALOG_L32S7) X(DIALOG_L32S8) X(DIALOG_L32S9) X(DIALOG_L32S10) X(DIALOG_L32S11) X(DIALOG_L32S12) \
    X(DIALOG_L32S13) X(DIALOG_L32S14) X(DIALOG_L32S15) X(DIALOG_L32S16) X(DIALOG_L32S17) \
    X(DIALOG_L32S18) X(DIALOG_L32S19) X(DIALOG_L32S20) \
    X(DIALOG_L33S1) X(DIALOG_L33S2) X(DIALOG_L33S3) X(DIALOG_L33S4) X(DIALOG_L33S5) X(DIALOG_L33S6) \
    X(DIALOG_L33S7) X(DIALOG_L33S8) X(DIALOG_L33S9) X(DIALOG_L33S10) X(DIALOG_L33S11) X(DIALOG_L33S12) \
    X(DIALOG_L33S13) X(DIALOG_L33S14) X(DIALOG_L33S15) X(DIALOG_L33S16) X(DIALOG_L33S17) \
    X(DIALOG_L33S18) X(DIALOG_L33S19) X(DIALOG_L33S20) \
    X(DIALOG_L34S1) X(DIALOG_L34S2) X(DIALOG_L34S3) X(DIALOG_L34S4) X(DIALOG_L34S5) X(DIALOG_L34S6) \
    X(DIALOG_L34S7) X(DIALOG_L34S8) X(DIALOG_L34S9) X(DIALOG_L34S10) X(DIALOG_L34S11) X(DIALOG_L34S12) \
    X(DIALOG_L34S13) X(DIALOG_L34S14) X(DIALOG_L34S15) X(DIALOG_L34S16) X(DIALOG_L34S17) \
    X(DIALOG_L34S18) X(DIALOG_L34S19) X(DIALOG_L34S20)

// Speakers and units; _D, _A, _G are the Russian dative, accusative and genitive forms.
#define VORLINS_LS_VORLIN(X) \
    X(VORLIN_FINDER_NAME) X(VORLIN_WARRIOR_NAME) X(VORLIN_SCOUT_NAME) X(VORLIN_WIZARD_NAME) \
    X(VORLIN_PRINCESS_NAME) X(VORLIN_TRADER_NAME) X(VORLIN_WINTERELLA_NAME) X(VORLIN_PEASANT_MALE_NAME) \
    X(VORLIN_PEASANT_FEMALE_NAME) X(VORLIN_FINDER_NAME_D) X(VORLIN_WARRIOR_NAME_D) \
    X(VORLIN_PRINCESS_NAME_D) X(VORLIN_SCOUT_NAME_D) X(VORLIN_FINDER_NAME_A) X(VORLIN_WARRIOR_NAME_A) \
    X(VORLIN_SCOUT_NAME_A) X(VORLIN_PRINCESS_NAME_A) X(VORLIN_FINDER_NAME_G) X(VORLIN_WARRIOR_NAME_G) \
    X(VORLIN_SCOUT_NAME_G) X(VORLIN_PRINCESS_NAME_G) X(VORLIN_WIZARD_EVIL_NAME)

// Button captions.
#define VORLINS_LS_BUTTON(X) \
    X(BUTTON_NEW_GAME) X(BUTTON_CONTINUE) X(BUTTON_CRAFT) X(BUTTON_RESURRECT) X(BUTTON_FIND) \
    X(BUTTON_UPGRADE) X(BUTTON_WORKSHOP) X(BUTTON_MARKET) X(BUTTON_HOUSE) X(BUTTON_CREATE) \
    X(BUTTON_SELL) X(BUTTON_FARM) X(BUTTON_PRINCESS) X(BUTTON_START_GAME)

// Name, description and short description of each find kind (not in FindKinds order).
#define VORLINS_LS_FIND(X) \
    X(FIND_Acorn_n) X(FIND_Acorn_d) X(FIND_Acorn_s) X(FIND_Water_n) X(FIND_Water_d) X(FIND_Water_s) \
    X(FIND_Blueberry_n) X(FIND_Blueberry_d) X(FIND_Blueberry_s) X(FIND_Cowberry_n) X(FIND_Cowberry_d) \
    X(FIND_Cowberry_s) X(FIND_BlueberryJam_n) X(FIND_BlueberryJam_d) X(FIND_BlueberryJam_s) \
    X(FIND_CowberryJam_n) X(FIND_CowberryJam_d) X(FIND_CowberryJam_s) X(FIND_Fish_n) X(FIND_Fish_d) \
    X(FIND_Fish_s) X(FIND_SeaBuckthorn_n) X(FIND_SeaBuckthorn_d) X(FIND_SeaBuckthorn_s) \
    X(FIND_SeaBuckthornJam_n) X(FIND_SeaBuckthornJam_d) X(FIND_SeaBuckthornJam_s) \
    X(FIND_GoldenNecklace_n) X(FIND_GoldenNecklace_d) X(FIND_GoldenNecklace_s) \
    X(FIND_GoldenNecklaceWithSapphire_n) X(FIND_GoldenNecklaceWithSapphire_d) \
    X(FIND_GoldenNecklaceWithSapphire_s) X(FIND_Pickax_n) X(FIND_Pickax_d) X(FIND_Pickax_s) \
    X(FIND_FishingRod_n) X(FIND_FishingRod_d) X(FIND_FishingRod_s) X(FIND_StoneAxe_n) \
    X(FIND_StoneAxe_d) X(FIND_StoneAxe_s) X(FIND_Torch_n) X(FIND_Torch_d) X(FIND_Torch_s) \
    X(FIND_TorchCrystal_n) X(FIND_TorchCrystal_d) X(FIND_TorchCrystal_s) X(FIND_Board_n) \
    X(FIND_Board_d) X(FIND_Board_s) X(FIND_GoldBar_n) X(FIND_GoldBar_d) X(FIND_GoldBar_s) \
    X(FIND_Garbage_n) X(FIND_Garbage_d) X(FIND_Garbage_s) X(FIND_GoldenCoin_n) X(FIND_GoldenCoin_d) \
    X(FIND_GoldenCoin_s) X(FIND_IronBar_n) X(FIND_IronBar_d) X(FIND_IronBar_s) X(FIND_Rope_n) \
    X(FIND_Rope_d) X(FIND_Rope_s) X(FIND_PotionAttack_n) X(FIND_PotionAttack_d) X(FIND_PotionAttack_s) \
    X(FIND_PotionDefend_n) X(FIND_PotionDefend_d) X(FIND_PotionDefend_s) X(FIND_PotionHealth_n) \
    X(FIND_PotionHealth_d) X(FIND_PotionHealth_s) X(FIND_StoneOfHealth_n) X(FIND_StoneOfHealth_d) \
    X(FIND_StoneOfHealth_s) X(FIND_Quartz_n) X(FIND_Quartz_d) X(FIND_Quartz_s) X(FIND_GoldenOre_n) \
    X(FIND_GoldenOre_d) X(FIND_GoldenOre_s) X(FIND_Grass_n) X(FIND_Grass_d) X(FIND_Grass_s) \
    X(FIND_IronOre_n) X(FIND_IronOre_d) X(FIND_IronOre_s) X(FIND_Flower_n) X(FIND_Flower_d) \
    X(FIND_Flower_s) X(FIND_Root_n) X(FIND_Root_d) X(FIND_Root_s) X(FIND_Sapphire_n) X(FIND_Sapphire_d) \
    X(FIND_Sapphire_s) X(FIND_Spice_n) X(FIND_Spice_d) X(FIND_Spice_s) X(FIND_Stone_n) X(FIND_Stone_d) \
    X(FIND_Stone_s) X(FIND_Wood_n) X(FIND_Wood_d) X(FIND_Wood_s) X(FIND_Bow_n) X(FIND_Bow_d) \
    X(FIND_Bow_s) X(FIND_BowSaphire_n) X(FIND_BowSaphire_d) X(FIND_BowSaphire_s) X(FIND_Cudgel_n) \
    X(FIND_Cudgel_d) X(FIND_Cudgel_s) X(FIND_Sling_n) X(FIND_Sling_d) X(FIND_Sling_s) \
    X(FIND_ShieldSapphire_n) X(FIND_ShieldSapphire_d) X(FIND_ShieldSapphire_s) X(FIND_SwordSaphire_n) \
    X(FIND_SwordSaphire_d) X(FIND_SwordSaphire_s) X(FIND_ShieldSteel_n) X(FIND_ShieldSteel_d) \
    X(FIND_ShieldSteel_s) X(FIND_SwordSteel_n) X(FIND_SwordSteel_d) X(FIND_SwordSteel_s) \
    X(FIND_ShieldWooden_n) X(FIND_ShieldWooden_d) X(FIND_ShieldWooden_s) X(FIND_Pearl_n) \
    X(FIND_Pearl_d) X(FIND_Pearl_s) X(FIND_None_n) X(FIND_None_d) X(FIND_None_s) X(FIND_Glass_n) \
    X(FIND_Glass_d) X(FIND_Glass_s) X(FIND_Loupe_n) X(FIND_Loupe_d) X(FIND_Loupe_s) X(FIND_Boots_n) \
    X(FIND_Boots_d) X(FIND_Boots_s) X(FIND_SpyGlass_n) X(FIND_SpyGlass_d) X(FIND_SpyGlass_s) \
    X(FIND_Sand_n) X(FIND_Sand_d) X(FIND_Sand_s) X(FIND_Book_n) X(FIND_Book_d) X(FIND_Book_s) \
    X(FIND_WinterSpiderCoat_n) X(FIND_WinterSpiderCoat_d) X(FIND_WinterSpiderCoat_s) \
    X(FIND_SpiderBlood_n) X(FIND_SpiderBlood_d) X(FIND_SpiderBlood_s) X(FIND_InkOfEternity_n) \
    X(FIND_InkOfEternity_d) X(FIND_InkOfEternity_s) X(FIND_FireIce_n) X(FIND_FireIce_d) \
    X(FIND_FireIce_s) X(FIND_QuartzBomb_n) X(FIND_QuartzBomb_d) X(FIND_QuartzBomb_s) X(FIND_Ice_n) \
    X(FIND_Ice_d) X(FIND_Ice_s) X(FIND_Candy_n) X(FIND_Candy_d) X(FIND_Candy_s) X(FIND_IceBerry_n) \
    X(FIND_IceBerry_d) X(FIND_IceBerry_s) X(FIND_Scroll_n) X(FIND_Scroll_d) X(FIND_Scroll_s) \
    X(FIND_TreeSeed_n) X(FIND_TreeSeed_d) X(FIND_TreeSeed_s) X(FIND_Crossbow_n) X(FIND_Crossbow_d) \
    X(FIND_Crossbow_s) X(FIND_SunStone_n) X(FIND_SunStone_d) X(FIND_SunStone_s) X(FIND_MagicWand_n) \
    X(FIND_MagicWand_d) X(FIND_MagicWand_s) X(FIND_SunMagigWand_n) X(FIND_SunMagigWand_d) \
    X(FIND_SunMagigWand_s) X(FIND_QuartzAxe_n) X(FIND_QuartzAxe_d) X(FIND_QuartzAxe_s) X(FIND_Trap_n) \
    X(FIND_Trap_d) X(FIND_Trap_s) X(FIND_Armor_n) X(FIND_Armor_d) X(FIND_Armor_s) X(FIND_Mace_n) \
    X(FIND_Mace_d) X(FIND_Mace_s) X(FIND_ArmorPrincess_n) X(FIND_ArmorPrincess_d) \
    X(FIND_ArmorPrincess_s) X(FIND_PaidGordyArmor_n) X(FIND_PaidGordyArmor_d) X(FIND_PaidGordyArmor_s) \
    X(FIND_PaidSquashyArmor_n) X(FIND_PaidSquashyArmor_d) X(FIND_PaidSquashyArmor_s) \
    X(FIND_PaidKradichGun_n) X(FIND_PaidKradichGun_d) X(FIND_PaidKradichGun_s) X(FIND_PaidCroxySpear_n) \
    X(FIND_PaidCroxySpear_d) X(FIND_PaidCroxySpear_s) X(FIND_RebirthRing_n) X(FIND_RebirthRing_d) \
    X(FIND_RebirthRing_s) X(FIND_RangerCoat_n) X(FIND_RangerCoat_d) X(FIND_RangerCoat_s)

// Find categories, in FindTypes order.
#define VORLINS_LS_FINDKIND(X) \
    X(FINDKIND_FOOD) X(FINDKIND_RESOURCE) X(FINDKIND_WEAPON) X(FINDKIND_MATERIALS) \
    X(FINDKIND_INSTRUMENT) X(FINDKIND_POTION) X(FINDKIND_ATTIRES) X(FINDKIND_PEARL) X(FINDKIND_NONE)

// Labels of screens and windows, and the end titles.
#define VORLINS_LS_LABEL(X) \
    X(LABEL_AllRecipes) X(LABEL_Hand_pick) X(LABEL_Instrument) X(LABEL_ForRecipes) X(LABEL_Recipe) \
    X(LABEL_Perks) X(LABEL_MaxLevel) X(LABEL_Upgrade) X(LABEL_Warrior) X(LABEL_VorlinIsDead1) \
    X(LABEL_VorlinIsDead2) X(LABEL_VorlinIsDeadHard1) X(LABEL_VorlinIsDeadHard2) X(LABEL_WarriorHouse) \
    X(LABEL_WarriorIsOut) X(LABEL_Finder) X(LABEL_FinderHouse) X(LABEL_FinderIsOut) X(LABEL_Scout) \
    X(LABEL_ScoutHouse) X(LABEL_ScoutIsOut) X(LABEL_Market) X(LABEL_PrincessHouse) X(LABEL_Princess) \
    X(LABEL_PrincessIsOut) X(LABEL_PrincessName) X(LABEL_PrincessWishes) X(LABEL_Goods) \
    X(LABEL_Trading) X(LABEL_Farm) X(LABEL_FarmBeds) X(LABEL_Vorlins) X(LABEL_Workshop) \
    X(LABEL_Storage) X(LABEL_Craft) X(LABEL_Wall) X(LABEL_Wall_IsForDefend) X(LABEL_Wall_IsMaxLevel) \
    X(LABEL_Tree) X(LABEL_Tree_Memory) X(LABEL_Tree_Revival) X(LABEL_Tree_Description) \
    X(LABEL_MagicShop_Title) X(LABEL_MagicShop_NoGoods) X(LABEL_MagicShop_Receive) \
    X(LABEL_DifChose_Title) X(LABEL_DifChose_Description) X(LABEL_DifChose_Casual) \
    X(LABEL_DifChose_Normal) X(LABEL_DifChose_Hard) X(LABEL_DifChose_DelevelOnDeath) \
    X(LABEL_DifChose_CheckVorlinsTurn) X(LABEL_DifChose_VorlinsPerks) X(LABEL_DifChose_Easy_Descr) \
    X(LABEL_DifChose_Norm_Descr) X(LABEL_DifChose_Hard_Descr) X(LABEL_ExchangeFind) X(LABEL_Titles_h1) \
    X(LABEL_Titles_d1) X(LABEL_Titles_h2) X(LABEL_Titles_d2) X(LABEL_Titles_h3) X(LABEL_Titles_d3) \
    X(LABEL_Titles_h4)

// Task texts of the levels.
#define VORLINS_LS_LEVELTARGET(X) \
    X(LEVELTARGET_1) X(LEVELTARGET_2) X(LEVELTARGET_3) X(LEVELTARGET_4) X(LEVELTARGET_5) \
    X(LEVELTARGET_6) X(LEVELTARGET_7) X(LEVELTARGET_8) X(LEVELTARGET_9) X(LEVELTARGET_10) \
    X(LEVELTARGET_11) X(LEVELTARGET_12) X(LEVELTARGET_13) X(LEVELTARGET_14) X(LEVELTARGET_15) \
    X(LEVELTARGET_16) X(LEVELTARGET_17) X(LEVELTARGET_18) X(LEVELTARGET_19) X(LEVELTARGET_20) \
    X(LEVELTARGET_21) X(LEVELTARGET_22) X(LEVELTARGET_23) X(LEVELTARGET_24) X(LEVELTARGET_25) \
    X(LEVELTARGET_26) X(LEVELTARGET_27) X(LEVELTARGET_28) X(LEVELTARGET_29) X(LEVELTARGET_30) \
    X(LEVELTARGET_31) X(LEVELTARGET_32) X(LEVELTARGET_33) X(LEVELTARGET_34) X(LEVELTARGET_35)

// Headers, texts and joined pieces of the message box.
#define VORLINS_LS_MESSAGE(X) \
    X(MESSAGE_Autors_n) X(MESSAGE_Autors_d1) X(MESSAGE_Autors_d2) X(MESSAGE_Autors_d3) X(MESSAGE_Task) \
    X(MESSAGE_AttentionHeader) X(MESSAGE_NewGameAttention) X(MESSAGE_CaughtInWeb_h) \
    X(MESSAGE_CaughtInWeb_d) X(MESSAGE_FirstPoisoned_h) X(MESSAGE_FirstPoisoned_d) X(MESSAGE_FullBag_h) \
    X(MESSAGE_FullBag_d) X(MESSAGE_NoSpaceInBag_h) X(MESSAGE_NoSpaceInBag_d) X(MESSAGE_PetRan_h) \
    X(MESSAGE_PetRan_d) X(MESSAGE_Tired_h) X(MESSAGE_Tired_d) X(MESSAGE_NoInstrument_h) \
    X(MESSAGE_NoInstrument_d) X(MESSAGE_LowExp_d) X(MESSAGE_ActionNotAllowed_d1) \
    X(MESSAGE_ActionNotAllowed_d2) X(MESSAGE_FirstFight_h) X(MESSAGE_FirstFight_d) \
    X(MESSAGE_PressFindLearnDilog_d1) X(MESSAGE_PressFindLearnDilog_d2) \
    X(MESSAGE_PressFindLearnDilog_d3) X(MESSAGE_AttackVillageBuildingCrushed) \
    X(MESSAGE_AttackVillageNoBuildingForCrush) X(MESSAGE_UnknownFind_h) X(MESSAGE_UnknownFind_d1) \
    X(MESSAGE_UnknownFind_d2) X(MESSAGE_FindDescr_Attack) X(MESSAGE_FindDescr_Defence) \
    X(MESSAGE_FindDescr_Health) X(MESSAGE_FindDescr_Instrument) X(MESSAGE_FindDescr_Seed) \
    X(MESSAGE_BookUnavailable_h) X(MESSAGE_BookUnavailable_d) X(MESSAGE_CrystallSaveFromDeath_h) \
    X(MESSAGE_CrystallSaveFromDeath_d) X(MESSAGE_AttackOnVillage_h) X(MESSAGE_SpiderTamed_h) \
    X(MESSAGE_SpiderTamed_d) X(MESSAGE_MagicShopNoFreePlace_h) X(MESSAGE_MagicShopNoFreePlace_d) \
    X(MESSAGE_RemoveFind_h) X(MESSAGE_RemoveFind_d) X(MESSAGE_MarketNeedWeek_d) \
    X(MESSAGE_MarketNeedUpgrade_d) X(MESSAGE_TraderFear_h) X(MESSAGE_TraderFear_d) \
    X(MESSAGE_AskAcceptOnDelevel_h) X(MESSAGE_AskAcceptOnDelevel_d) X(MESSAGE_TreeUpgrade1Level_h) \
    X(MESSAGE_TreeUpgrade1Level_d) X(MESSAGE_TreeUpgrade2Level_h) X(MESSAGE_TreeUpgrade2Level_d) \
    X(MESSAGE_TreeUpgrade3Level_h) X(MESSAGE_TreeUpgrade3Level_d) X(MESSAGE_WinterellaAttackFail_h) \
    X(MESSAGE_WinterellaAttackFail_d) X(MESSAGE_PeasantFirstTalk_h) X(MESSAGE_PeasantFirstTalk_d) \
    X(MESSAGE_PeasantCounterOnClick_h) X(MESSAGE_PeasantCounterOnClick_d) X(MESSAGE_MapEventOnSector_h) \
    X(MESSAGE_MapEventOnSector_d) X(MESSAGE_TurnConfirm_h) X(MESSAGE_TurnConfirm_d) \
    X(MESSAGE_WinterellaReborn_h) X(MESSAGE_WinterellaReborn_d) X(MESSAGE_FreePeasant_h) \
    X(MESSAGE_FreePeasant_d) X(MESSAGE_FindExchanged_h) X(MESSAGE_FindExchanged_d) \
    X(MESSAGE_ReviewAsk_h) X(MESSAGE_ReviewAsk_d) X(MESSAGE_NextBuildingLevelBlocked_h) \
    X(MESSAGE_NextBuildingLevelBlocked_d) X(MESSAGE_TooMuchTraps_h) X(MESSAGE_TooMuchTraps_d) \
    X(MESSAGE_WeatherCounter_hGOOD) X(MESSAGE_WeatherCounter_hNORM) X(MESSAGE_WeatherCounter_hBAD) \
    X(MESSAGE_WeatherCounter_d1GOOD) X(MESSAGE_WeatherCounter_d1NORM) X(MESSAGE_WeatherCounter_d1BAD) \
    X(MESSAGE_WeatherCounter_d2) X(MESSAGE_WeatherCounter_d3) X(MESSAGE_EnemyFrozen_h) \
    X(MESSAGE_EnemyFrozen_d) X(MESSAGE_QuestFullBag_h) X(MESSAGE_QuestFullBag_d) \
    X(MESSAGE_WizardWishNoFind_h) X(MESSAGE_WizardWishNoFind_d) X(MESSAGE_WizardWishTakeFind_h) \
    X(MESSAGE_WizardWishTakeFind_d) X(MESSAGE_Storm_h) X(MESSAGE_Storm_d) \
    X(MESSAGE_TerramorphPrincessOnClick_h) X(MESSAGE_TerramorphPrincessOnClick_d) \
    X(MESSAGE_TerramorphPrincessLimit_h) X(MESSAGE_TerramorphPrincessLimit_d) X(MESSAGE_OnGetCrystal_h) \
    X(MESSAGE_OnGetCrystal_d) X(MESSAGE_TooMuchTorches_h) X(MESSAGE_TooMuchTorches_d) \
    X(MESSAGE_TorchInstalledBookInfo)

// Unit names that no table fills.
#define VORLINS_LS_TROLL(X) \
    X(TROLL_Finder_Name) X(TROLL_Scout_Name) X(TROLL_Warrior_Name)

// Enemy names and descriptions.
#define VORLINS_LS_ENEMY(X) \
    X(ENEMY_Ant_h) X(ENEMY_Ant_d) X(ENEMY_Bee_h) X(ENEMY_Bee_d) X(ENEMY_Scorpion_h) X(ENEMY_Scorpion_d) \
    X(ENEMY_Spider_h) X(ENEMY_Spider_d) X(ENEMY_SnowSpider_h) X(ENEMY_SnowSpider_d) \
    X(ENEMY_SnowSpiderLittle_h) X(ENEMY_SnowSpiderLittle_d) X(ENEMY_Trader_h) X(ENEMY_Trader_d) \
    X(ENEMY_Slug_h) X(ENEMY_Slug_d) X(ENEMY_Winterella_h) X(ENEMY_Winterella_d) X(ENEMY_PeasantMale_h) \
    X(ENEMY_PeasantMale_d) X(ENEMY_PeasantFemale_h) X(ENEMY_PeasantFemale_d) X(ENEMY_Stump_h) \
    X(ENEMY_Stump_d) X(ENEMY_EvilWizard_h) X(ENEMY_EvilWizard_d) X(ENEMY_ScorpionKing_h) \
    X(ENEMY_ScorpionKing_d)

// Den names and descriptions.
#define VORLINS_LS_DEN(X) \
    X(DEN_Ant_h) X(DEN_Ant_d) X(DEN_Bee_h) X(DEN_Bee_d) X(DEN_Scorpion_h) X(DEN_Scorpion_d) \
    X(DEN_Spider_h) X(DEN_Spider_d) X(DEN_SnowSpider_h) X(DEN_SnowSpider_d) X(DEN_Slug_h) X(DEN_Slug_d) \
    X(DEN_SnowSpiderLittle_h) X(DEN_SnowSpiderLittle_d) X(DEN_Stump_h) X(DEN_Stump_d)

// Action names and descriptions.
#define VORLINS_LS_ACTIONS(X) \
    X(ACTIONS_Attack_h) X(ACTIONS_Attack_d) X(ACTIONS_Fish_h) X(ACTIONS_Fish_d) X(ACTIONS_Go_h) \
    X(ACTIONS_Go_d) X(ACTIONS_Hack_h) X(ACTIONS_Hack_d) X(ACTIONS_Hand_h) X(ACTIONS_Hand_d) \
    X(ACTIONS_Mine_h) X(ACTIONS_Mine_d) X(ACTIONS_Research_h) X(ACTIONS_Research_d) \
    X(ACTIONS_BlindResearch_h) X(ACTIONS_BlindResearch_d) X(ACTIONS_Hill_h) X(ACTIONS_Hill_d) \
    X(ACTIONS_RemWeb_h) X(ACTIONS_RemWeb_d) X(ACTIONS_Tame_h) X(ACTIONS_Tame_d) X(ACTIONS_Bow_h) \
    X(ACTIONS_Bow_d) X(ACTIONS_GoToFog_h) X(ACTIONS_GoToFog_d) X(ACTIONS_Torch_h) X(ACTIONS_Torch_d) \
    X(ACTIONS_Bomb_h) X(ACTIONS_Bomb_d) X(ACTIONS_Exchange_h) X(ACTIONS_Exchange_d) \
    X(ACTIONS_HeavyArmor_h) X(ACTIONS_HeavyArmor_d) X(ACTIONS_PrincessArmor_h) \
    X(ACTIONS_PrincessArmor_d) X(ACTIONS_SquashyArmor_h) X(ACTIONS_SquashyArmor_d) X(ACTIONS_None_h) \
    X(ACTIONS_None_d) X(ACTIONS_Fireball_h) X(ACTIONS_Fireball_d) X(ACTIONS_Terramorph_h) \
    X(ACTIONS_Terramorph_d) X(ACTIONS_Trap_h) X(ACTIONS_Trap_d) X(ACTIONS_ResearchQuest_h) \
    X(ACTIONS_ResearchQuest_d) X(ACTIONS_ScoutActions_h) X(ACTIONS_ScoutActions_d)

// Map-event titles and description pieces, with the empty text "empty" among them.
#define VORLINS_LS_MAPEVENTS(X) \
    X(MAPEVENTS_BeeAmbush_h) X(MAPEVENTS_BeeAmbush_d) X(MAPEVENTS_EnemyTrail_h) \
    X(MAPEVENTS_EnemyTrail_d) X(MAPEVENTS_FogWitch_h) X(MAPEVENTS_FogWitch_d) X(MAPEVENTS_Hurricane_h) \
    X(MAPEVENTS_Hurricane_d1) X(MAPEVENTS_Hurricane_d2) X(MAPEVENTS_Map_h) X(MAPEVENTS_Map_d) \
    X(MAPEVENTS_Trap_h) X(MAPEVENTS_Trap_d) X(MAPEVENTS_Treasure_h) X(MAPEVENTS_Treasure_d1) \
    X(MAPEVENTS_Treasure_d2) X(empty) X(MAPEVENTS_AntsAmbush_h) X(MAPEVENTS_AntsAmbush_d) \
    X(MAPEVENTS_SpidersAmbush_h) X(MAPEVENTS_SpidersAmbush_d) X(MAPEVENTS_SnowSpidersAmbush_h) \
    X(MAPEVENTS_SnowSpidersAmbush_d) X(MAPEVENTS_ScorpionsAmbush_h) X(MAPEVENTS_ScorpionsAmbush_d1) \
    X(MAPEVENTS_ScorpionsAmbush_d2) X(MAPEVENTS_HealthBerry_h) X(MAPEVENTS_HealthBerry_d) \
    X(MAPEVENTS_StrengthTree_h) X(MAPEVENTS_StrengthTree_d) X(MAPEVENTS_DefenceTree_h) \
    X(MAPEVENTS_DefenceTree_d) X(MAPEVENTS_FrostyPaw_h) X(MAPEVENTS_FrostyPaw_d) X(MAPEVENTS_HotPaw_h) \
    X(MAPEVENTS_HotPaw_d) X(MAPEVENTS_RushOfSteps_h) X(MAPEVENTS_RushOfSteps_d) X(MAPEVENTS_Pet_h) \
    X(MAPEVENTS_Pet_d) X(MAPEVENTS_Stump_h) X(MAPEVENTS_Stump_d) X(MAPEVENTS_SnowSpider_h) \
    X(MAPEVENTS_SnowSpider_d) X(MAPEVENTS_Slug_h) X(MAPEVENTS_Slug_d) X(MAPEVENTS_FindMace_h) \
    X(MAPEVENTS_FindMace_d) X(MAPEVENTS_FindScroll_h) X(MAPEVENTS_FindScroll_d) \
    X(MAPEVENTS_FindSunStone_h) X(MAPEVENTS_FindSunStone_d) X(MAPEVENTS_FindQuartzAxe_h) \
    X(MAPEVENTS_FindQuartzAxe_d) X(MAPEVENTS_FindArmor_h) X(MAPEVENTS_FindArmor_d) \
    X(MAPEVENTS_FindPearl_h) X(MAPEVENTS_FindPearl_d)

// Building names and descriptions.
#define VORLINS_LS_BUILDING(X) \
    X(BUILDING_Warrior_n) X(BUILDING_Warrior_d) X(BUILDING_Scout_n) X(BUILDING_Scout_d) \
    X(BUILDING_Finder_n) X(BUILDING_Finder_d) X(BUILDING_Workshop_n) X(BUILDING_Workshop_d) \
    X(BUILDING_Farm_n) X(BUILDING_Farm_d) X(BUILDING_Tree_n) X(BUILDING_Tree_d) X(BUILDING_Wall_n) \
    X(BUILDING_Wall_d) X(BUILDING_Market_n) X(BUILDING_Market_d) X(BUILDING_Princess_n) \
    X(BUILDING_Princess_d)

// Fixed words of the text-quest page, filled by name through the view localiser.
#define VORLINS_LS_TEXTQUEST(X) \
    X(prologue) X(TQchoseAction) X(TQhealth) X(TQattack) X(TQbag) X(TQnext) X(TQresult)

// LocalStrings: every group in order, numbered from 0 without gaps.
#define VORLINS_LOCAL_STRINGS(X) \
    VORLINS_LS_DIALOG(X) \
    VORLINS_LS_VORLIN(X) \
    VORLINS_LS_BUTTON(X) \
    VORLINS_LS_FIND(X) \
    VORLINS_LS_FINDKIND(X) \
    VORLINS_LS_LABEL(X) \
    VORLINS_LS_LEVELTARGET(X) \
    VORLINS_LS_MESSAGE(X) \
    VORLINS_LS_TROLL(X) \
    VORLINS_LS_ENEMY(X) \
    VORLINS_LS_DEN(X) \
    VORLINS_LS_ACTIONS(X) \
    VORLINS_LS_MAPEVENTS(X) \
    VORLINS_LS_BUILDING(X) \
    VORLINS_LS_TEXTQUEST(X)

// Text-quest keys: the heroes,
#define VORLINS_TQ_HEROES(X) \
    X(Vorlins_Finder_Name) X(Vorlins_Warrior_Name) X(Vorlins_Scout_Name)

// the quest's finds,
#define VORLINS_TQ_FINDS(X) \
    X(Finds_Sword) X(Finds_HealthPotion) X(Finds_Stone) X(Finds_Key) X(Finds_Acorn) X(Finds_Empty) \
    X(Finds_Ink)

// scenes and actions of the quest (an action X and its result X_res),
#define VORLINS_TQ_QUEST1(X) \
    X(Q1S0_Name) X(Q1S0_Descr) X(Q1S0_A1_Run) X(Q1S0_A1_Run_res) \
    X(Q1S1_Name) X(Q1S1_Descr_Slugs) X(Q1S1_Descr_NoSlugs) X(Q1S1A0_Wait) X(Q1S1A0_Wait_res) \
    X(Q1S1A1_LookAround) X(Q1S1A1_LookAround_res) X(Q1S1A2_Cry) X(Q1S1A2_Cry_res) \
    X(Q1S1A2_Cry_NoHealth) X(Q1S1A2_Cry_NoHealth_res) X(Q1S1A3_Ask) X(Q1S1A3_Ask_res) \
    X(Q1S1A4_GivePotion) X(Q1S1A4_GivePotion_res) X(Q1S1A5_FollowSlugs) X(Q1S1A5_FollowSlugs_res) \
    X(Q1S1A6_DrinkPotion) X(Q1S1A6_DrinkPotion_res) \
    X(Q1S2_Name) X(Q1S2_Description) X(Q1S2A_DrinkPotion) X(Q1S2A_DrinkPotion_res) X(Q1S2A_AskGuard) \
    X(Q1S2A_AskGuard_res) X(Q1S2A_StealKey) X(Q1S2A_StealKey_res) X(Q1S2A_AttackSword) \
    X(Q1S2A_AttackSword_res) X(Q1S2A_AttackNoSword) X(Q1S2A_AttackNoSword_res) \
    X(Q1S2A_AttackNoSwordNoHealth) X(Q1S2A_AttackNoSwordNoHealth_res) \
    X(Q1S3_Name) X(Q1S3_Description) X(Q1S3_DescriptionNotFirstAction) X(Q1S3A_Knoking) \
    X(Q1S3A_Knoking_res) X(Q1S3A_AskAboutPlace) X(Q1S3A_AskAboutPlace_res) X(Q1S3A_AskAboutEscape) \
    X(Q1S3A_AskAboutEscape_res) X(Q1S3A_AskGoToTheLeader) X(Q1S3A_AskGoToTheLeader_res) \
    X(Q1S3A_LookAround) X(Q1S3A_LookAround_res) X(Q1S3A_TakeAStone) X(Q1S3A_TakeAStone_res) \
    X(Q1S4_Name) X(Q1S4_Description) X(Q1S4A_AskWhoAreYou) X(Q1S4A_AskWhoAreYou_res) \
    X(Q1S4A_AttackWithStone) X(Q1S4A_AttackWithStone_res) X(Q1S4A_Attack) X(Q1S4A_AttackLowHealth) \
    X(Q1S4A_AttackLowHealth_res) X(Q1S4A_Attack_res) X(Q1S4A_GoToCorner) X(Q1S4A_GoToCorner_res) \
    X(Q1S5_Name) X(Q1S5_Description) X(Q1S5_DescriptionOnRiot) X(Q1S5A_LookAround) \
    X(Q1S5A_LookAround_res) X(Q1S5A_TalkWithVorlin) X(Q1S5A_TalkWithVorlin_res) X(Q1S5A_GiveAcorn) \
    X(Q1S5A_GiveAcorn_res) X(Q1S5A_AskForFight) X(Q1S5A_AskForFight_res) \
    X(Q1S5A_AttackGuardPrisonClosed) X(Q1S5A_AttackGuardPrisonClosed_res) \
    X(Q1S5A_AttackGuardPrisonOpen) X(Q1S5A_AttackGuardPrisonOpen_res) X(Q1S5A_GoToTonnel) \
    X(Q1S5A_GoToTonnel_res) \
    X(Q1S6_Name) X(Q1S6_Description_WithVorlins) X(Q1S6_Description_NoVorlins) X(Q1S6A_LookAround) \
    X(Q1S6A_LookAround_res) X(Q1S6A_GoWebWithVorlins) X(Q1S6A_GoWebWithVorlins_res) \
    X(Q1S6A_GoWebNoVorlins) X(Q1S6A_GoWebNoVorlins_res) X(Q1S6A_ThrowStoneToWebWithVorlins) \
    X(Q1S6A_ThrowStoneToWebWithVorlins_res) X(Q1S6A_ThrowStoneToWebWithVorlinsWithoutSword) \
    X(Q1S6A_ThrowStoneToWebWithVorlinsWithoutSword_res) X(Q1S6A_ThrowStoneToWebNoVorlins) \
    X(Q1S6A_ThrowStoneToWebNoVorlins_res) X(Q1S6A_CutWebSwordWithVorlins) \
    X(Q1S6A_CutWebSwordWithVorlins_res) X(Q1S6A_CutWebSwordNoVorlins) X(Q1S6A_CutWebSwordNoVorlins_res) \
    X(Q1S7_Name) X(Q1S7_Descr_IsFirst) X(Q1S7_Descr_Usual) X(Q1S7_Descr_Ask) X(Q1S7_Descr_Riddle) \
    X(Q1S7A_AskForCrystal) X(Q1S7A_AskForCrystal_res) X(Q1S7A_DrinkPotion) X(Q1S7A_DrinkPotion_res) \
    X(Q1S7A_AttackOnAsk) X(Q1S7A_AttackOnAsk_res) X(Q1S7A_TakeHostageWithSword) \
    X(Q1S7A_TakeHostageWithSword_res) X(Q1S7A_AgreeToRiddles) X(Q1S7A_AgreeToRiddles_res) \
    X(Q1S7A_Answer_WisdomOfAncestors) X(Q1S7A_Answer_WisdomOfAncestors_res) X(Q1S7A_Answer_Fruits) \
    X(Q1S7A_Answer_Fruits_res) X(Q1S7A_Answer_Attires) X(Q1S7A_Answer_Attires_res) \
    X(Q1S8_Name) X(Q1S8_Descrition) X(Q1S8A_TakeCrystal) X(Q1S8A_TakeCrystal_res) \
    X(Q1SDeath_name) X(Q1SDeath_title) X(Q1SDeath_Description) X(Q1SDeath_Description_Skip) \
    X(Q1SDeathA_Next) X(Q1SDeathA_Next_res) X(Q1SDeathA_Skip) X(Q1SDeathA_Skip_res)

// and the common words of the page.
#define VORLINS_TQ_COMMON(X) \
    X(chapter) X(prologue) X(empty) X(choseAction) X(health) X(attack) X(bag)

// TQLocalStrings: the text quest's keys, numbered from 0 without gaps.
#define VORLINS_TQ_LOCAL_STRINGS(X) \
    VORLINS_TQ_HEROES(X) \
    VORLINS_TQ_FINDS(X) \
    VORLINS_TQ_QUEST1(X) \
    VORLINS_TQ_COMMON(X)
// clang-format on
