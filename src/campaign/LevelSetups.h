#pragma once
// The set-ups of the 34 levels. Each holds the switches its level starts with (auto-open dialog,
// recipe book, clock, start-find chance, and the few others a level sets); the steps that place
// the level's finds, creatures, buildings and map events come with each level's story.
#include <vector>

#include "campaign/ILevelSetup.h"

class Sector;

class Level1Setup : public ILevelSetup {
public:
    Level1Setup() { Switches(true, false, false, 50); }
    // The Scout selected in the unit panel, with its attention mark.
    void SetupTrolls() override;
    // The one `Acorn` next to the village, on a first-ring `Forest` sector (made one if none is).
    void SetupEnemies() override;
    void SetupVillageBuildings() override;
    void SetupMapFinds() override;
};

class Level2Setup : public ILevelSetup {
public:
    Level2Setup() { Switches(false, false, false, 10); }
    void SetupMapFinds() override;
};

class Level3Setup : public ILevelSetup {
public:
    Level3Setup() { Switches(true, false, true, 10); }
    void SetupMapFinds() override;
};

class Level4Setup : public ILevelSetup {
public:
    Level4Setup() { Switches(true, false, true, 10); }
    void SetupMapFinds() override;
    // Only the treasure map may turn up.
    void SetupMapEvents() override;
    // Two logs on the nearest empty forests; no save, the one made as the dialog closed stays.
    void SetupEnemiesAfterDialog() override;
};

class Level5Setup : public ILevelSetup {
public:
    Level5Setup() { Switches(true, true, true, 10); }
    // The ant den waits for the dialog.
    void SetupEnemies() override {}
    void SetupVillageBuildings() override;
    void SetupMapEvents() override;
    void SetupMapFinds() override;
    // The ant den on the second ring, then the current Vorlin's buttons; no save here.
    void SetupEnemiesAfterDialog() override;
    std::vector<Sector*> GetSectors() const;
};

class Level6Setup : public ILevelSetup {
public:
    Level6Setup() { Switches(true, true, true, 10); }
    void SetupVillageBuildings() override;
    void SetupMapEvents() override;
    void SetupMapFinds() override;
};

class Level7Setup : public ILevelSetup {
public:
    Level7Setup() { Switches(true, true, true, 10); }
    // An ant den on the third ring before the dialog opens.
    void SetupEnemies() override;
    void SetupVillageBuildings() override;
    void SetupMapEvents() override;
    void SetupMapFinds() override;
    std::vector<Sector*> GetSectors() const;
};

class Level8Setup : public ILevelSetup {
public:
    Level8Setup() { Switches(true, true, true, 10); }
    // A bee den on the third ring before the dialog opens.
    void SetupEnemies() override;
    void SetupVillageBuildings() override;
    void SetupMapEvents() override;
    void SetupMapFinds() override;
    // Sand on the first two deserts in map order; no save here.
    void SetupEnemiesAfterDialog() override;
    std::vector<Sector*> GetSectors() const;
    // `find` on the first `count` sectors of `all` of that surface not holding it yet, in the
    // list's order; each taken sector leaves `all`.
    void SetupResource(FindKinds find, SurfaceTypes surface, std::vector<Sector*> all, int count);
};

class Level9Setup : public ILevelSetup {
public:
    Level9Setup() { Switches(true, true, true, 10); }
    // A spider den guarding the boots on the fourth ring before the dialog opens.
    void SetupEnemies() override;
    void SetupVillageBuildings() override;
    void SetupMapEvents() override;
    void SetupMapFinds() override;
    std::vector<Sector*> GetSectors() const;
};

class Level10Setup : public ILevelSetup {
public:
    Level10Setup() { Switches(true, true, true, 10); }
    // The snow spider with the crystal on the outer ring, and three dens.
    void SetupEnemies() override;
    void SetupVillageBuildings() override;
    void SetupMapFinds() override;
    void SetupMapEvents() override;
};

class Level11Setup : public ILevelSetup {
public:
    Level11Setup() { Switches(true, true, true, 10); }
    void SetupVillageBuildings() override;
    void SetupMapFinds() override;
    void SetupMapEvents() override;
    // The Tree stands at level 1 whatever the saved village says.
    void CheckAfterLoad() override;
};

class Level12Setup : public ILevelSetup {
public:
    Level12Setup() { Switches(true, true, true, 10); }
    void SetupVillageBuildings() override;
    void SetupMapFinds() override;
    void SetupMapEvents() override;
    // Dens and enemies close in, then the usual buttons and save.
    void SetupEnemiesAfterDialog() override;
};

// Levels 13 to 19 share their buildings, finds and map events; each adds its own steps.
class WinterLevelSetup : public ILevelSetup {
public:
    void SetupVillageBuildings() override;
    void SetupMapFinds() override;
    void SetupMapEvents() override;
};

class Level13Setup : public WinterLevelSetup {
public:
    Level13Setup() { Switches(true, true, true, 70); }
    // Seven little snow spiders come down, then the usual buttons and save.
    void SetupEnemiesAfterDialog() override;
};

class Level14Setup : public WinterLevelSetup {
public:
    Level14Setup() { Switches(true, true, true, 10); }
    // Dens, a mixed band and the trader next to the village, then the usual buttons and save.
    void SetupEnemiesAfterDialog() override;
};

class Level15Setup : public WinterLevelSetup {
public:
    Level15Setup() { Switches(true, true, true, 10); }
};

class Level16Setup : public WinterLevelSetup {
public:
    Level16Setup() { Switches(true, true, true, 15); }
};

class Level17Setup : public WinterLevelSetup {
public:
    Level17Setup() { Switches(true, true, true, 15); }
    // The spider blood and the fire ice on opposite parts of the outer ring, each guarded.
    void SetupEnemiesAfterDialog() override;
    // Brings the Book back onto the map when no Vorlin of the band carries it.
    void Fix() override;

private:
    void SetupBlood();
    void SetupIce();
};

class Level18Setup : public WinterLevelSetup {
public:
    Level18Setup() { Switches(true, true, true, 15); isQuestMission = true; }
    // The book adventure starts anew, also on every load of this level.
    void SetupQuest() override;
    // The map emptied and the band brought home; no buttons, no save.
    void SetupEnemiesAfterDialog() override;
};

class Level19Setup : public WinterLevelSetup {
public:
    Level19Setup() { Switches(true, true, true, 15); }
    void SetupMapFinds() override;
    // Fog over everything but the village, then the cataclysm; no buttons, no save.
    void SetupEnemiesAfterDialog() override;
    // A game saved after the dialog already holds the fog and the cataclysm.
    void CheckAfterLoad() override;
};

// Levels 20 to 27 share their find tables and map events by chapter; each places its own creatures
// a second after its dialog, without a save: the next one takes them in.
class WitchLevelSetup : public ILevelSetup {
public:
    void SetupVillageBuildings() override;
    void SetupMapFinds() override;
    void SetupMapEvents() override;

protected:
    // The place of the level in the table, 19 to 26.
    explicit WitchLevelSetup(int num_) : num(num_) {}
    int num;
};

class Level20Setup : public WitchLevelSetup {
public:
    Level20Setup() : WitchLevelSetup(19) { Switches(false, true, true, 15); }
    void SetupEnemiesAfterDialog() override;
};

class Level21Setup : public WitchLevelSetup {
public:
    Level21Setup() : WitchLevelSetup(20) { Switches(true, true, true, 15); isAvCounter = true; }
    void SetupEnemiesAfterDialog() override {}
};

class Level22Setup : public WitchLevelSetup {
public:
    Level22Setup() : WitchLevelSetup(21) { Switches(true, true, true, 15); isAvCounter = true; }
    void SetupEnemiesAfterDialog() override;
};

class Level23Setup : public WitchLevelSetup {
public:
    Level23Setup() : WitchLevelSetup(22) { Switches(true, true, true, 20); }
    void SetupEnemiesAfterDialog() override;
};

class Level24Setup : public WitchLevelSetup {
public:
    Level24Setup() : WitchLevelSetup(23) { Switches(true, true, true, 15); }
    void SetupEnemiesAfterDialog() override {}
};

class Level25Setup : public WitchLevelSetup {
public:
    Level25Setup() : WitchLevelSetup(24) { Switches(true, true, true, 15); }
    void SetupVillageBuildings() override;
    void SetupEnemiesAfterDialog() override;
    // The dialog again from its first line on the village screen; its close places the level's
    // creatures once more.
    void Fix() override;
};

class Level26Setup : public WitchLevelSetup {
public:
    Level26Setup() : WitchLevelSetup(25) { Switches(true, true, true, 15); }
    void SetupEnemiesAfterDialog() override;
};

class Level27Setup : public WitchLevelSetup {
public:
    Level27Setup() : WitchLevelSetup(26) { Switches(true, true, true, 15); isAvWeather = true; }
    void SetupEnemiesAfterDialog() override;
    // The wizard wishes for nothing but candy here.
    void SetupWeatherWishes() override { weatherWishes = std::vector<FindKinds>{FindKinds::Candy}; }
    // Clouds with a fresh countdown and no wish; the storm and the wish come with the dialog.
    void SetupWeather() override;
};

class Sector;

// Levels 28 to 34 share the whole village with the princess's house, the find tables of the last
// act and its map events; each adds its own steps. None of their after-dialog steps saves.
class FinalLevelSetup : public ILevelSetup {
public:
    void SetupVillageBuildings() override;
    void SetupMapFinds() override;
    void SetupMapEvents() override;
    void SetupWeatherWishes() override;

protected:
    // `level` counts from 1; the wizard's wishes of the level, none on the last three.
    explicit FinalLevelSetup(int level_, std::vector<FindKinds> wishes_ = {}) : level(level_), wishes(std::move(wishes_)) {
        Switches(true, true, true, 15);
        isAvWeather = level <= 32;
        if (level >= 30 && level <= 32) {
            enemyAttackBonus = 1;
            enemyHealthBonus = 1;
        }
    }
    int level;
    std::vector<FindKinds> wishes;
};

class Level28Setup : public FinalLevelSetup {
public:
    Level28Setup() : FinalLevelSetup(28, {FindKinds::Candy, FindKinds::Acorn, FindKinds::Water, FindKinds::Root}) {}
    // The wizard wants an acorn; two dens and three creatures come.
    void SetupEnemiesAfterDialog() override;
    // Another academy, whether or not one stands.
    void Fix() override;
};

class Level29Setup : public FinalLevelSetup {
public:
    Level29Setup() : FinalLevelSetup(29, {FindKinds::Candy, FindKinds::Acorn, FindKinds::Root, FindKinds::Flower}) {}
    void SetupEnemiesAfterDialog() override;
    // Shows the Tree's seed, bringing it out of burning snow or onto the outer rings with a
    // stump den over it.
    void Fix() override;
    // The sector holding `find`, made where none does; nullptr when no sector qualifies.
    static Sector* GetSector(FindKinds find);
};

class Level30Setup : public FinalLevelSetup {
public:
    Level30Setup() : FinalLevelSetup(30, {FindKinds::Cowberry, FindKinds::Acorn, FindKinds::SeaBuckthorn, FindKinds::Flower}) {}
    void SetupEnemiesAfterDialog() override;
    // Frees the first Scorpion King a Vorlin leads, so the tomb can be fought for again.
    void Fix() override;
};

class Level31Setup : public FinalLevelSetup {
public:
    Level31Setup()
        : FinalLevelSetup(31, {FindKinds::CowberryJam, FindKinds::BlueberryJam, FindKinds::SeaBuckthornJam, FindKinds::Flower}) {}
    void SetupEnemiesAfterDialog() override;
    // Another pit, whose quest replaces the one under way.
    void Fix() override;
};

class Level32Setup : public FinalLevelSetup {
public:
    Level32Setup() : FinalLevelSetup(32) {
        isAlltimeGoodWeather = true;
        isStormEnemies = true;
    }
    void SetupEnemiesAfterDialog() override;
};

class Level33Setup : public FinalLevelSetup {
public:
    Level33Setup() : FinalLevelSetup(33) { isNeedToShowTaskAfterDialog = false; }
    // The end of the game: the titles play and no later save writes anything.
    void SetupEnemiesAfterDialog() override;
};

// Never reached in play: it has no dialog, so nothing follows one.
class Level34Setup : public FinalLevelSetup {
public:
    Level34Setup() : FinalLevelSetup(34) {}
    void SetupEnemiesAfterDialog() override {}
};
