/*
 * Declares what stands behind the map events as small classes over one script interface. A script
 * says whether its event may happen now, what it does to the sector and the troll, and what its
 * card tells. Bases carry the work of the ambushes, the hurts, the fixed finds and the cards made
 * of name and text, so many leaves only pass a kind, a ring count or a key to a constructor. The
 * treasure and the hurricane keep changing state between calls; for the treasure, Prepare has to
 * run before the card's text is read and before Do.
 */
#pragma once
// The scripts of the 27 map events: eight ambushes, three hurts, four boosts, three fog changes,
// seven finds (six fixed ones and the treasure), the hurricane and the pet.
#include <string>
#include <vector>

#include "enemies/kinds/EnemyKinds.h"
#include "items/kinds/FindKinds.h"
#include "localisation/kinds/LocalStrings.h"
#include "map/IMapEventScript.h"

// An enemy of one kind on the first free sector within a number of rings.
class MapEventAmbushScript : public IMapEventScript {
public:
    // The ambushes below pass one or two rings.
    MapEventAmbushScript(EnemyKinds kind, int rings) : enemy(kind), radius(rings) {}
    const EnemyKinds enemy;
    // IsAv and Do search with the same number, so the event looks for its place in the same
    // sectors that made it possible.
    const int radius;
    // Room for one more enemy, and a free sector within the rings.
    bool IsAv(Sector& sector, ITroll& troll) override;
    // Does not look at the room: a quest's ambush comes whatever the limit.
    void Do(Sector& sector, ITroll& troll) override;
};

// The name, then the text of a key.
class MapEventNamedAmbush : public MapEventAmbushScript {
public:
    MapEventNamedAmbush(EnemyKinds kind, int rings, LocalStrings text) : MapEventAmbushScript(kind, rings), text_(text) {}
    std::string GetDescription(ITroll& troll) override;

private:
    // The key is kept, not the text, which is looked up each time the card asks for it.
    LocalStrings text_;
};

// The text of a key alone.
class MapEventPlainAmbush : public MapEventAmbushScript {
public:
    MapEventPlainAmbush(EnemyKinds kind, int rings, LocalStrings text) : MapEventAmbushScript(kind, rings), text_(text) {}
    std::string GetDescription(ITroll&) override;

private:
    LocalStrings text_;
};

// One ring only: the bee appears on a sector bordering the event's own, and with all of those
// taken the event is not available.
class MapEventBeeAmbushScript : public MapEventNamedAmbush {
public:
    MapEventBeeAmbushScript() : MapEventNamedAmbush(EnemyKinds::Bee, 1, LocalStrings::MAPEVENTS_BeeAmbush_d) {}
};
class MapEventAntsAmbushScript : public MapEventNamedAmbush {
public:
    MapEventAntsAmbushScript() : MapEventNamedAmbush(EnemyKinds::Ant, 1, LocalStrings::MAPEVENTS_AntsAmbush_d) {}
};
class MapEventSpiderAmbushScript : public MapEventNamedAmbush {
public:
    MapEventSpiderAmbushScript() : MapEventNamedAmbush(EnemyKinds::Spider, 1, LocalStrings::MAPEVENTS_SpidersAmbush_d) {}
};
// The card does not use the troll's name, hence the plain base.
class MapEventSnowLittleSpiderAmbushScript : public MapEventPlainAmbush {
public:
    MapEventSnowLittleSpiderAmbushScript()
        : MapEventPlainAmbush(EnemyKinds::SnowSpiderLittle, 1, LocalStrings::MAPEVENTS_SnowSpidersAmbush_d) {}
};
// The name stands between two texts on this card. Neither of the two text bases can build that, so
// the class writes its own description.
class MapEventScorpionAmbushScript : public MapEventAmbushScript {
public:
    MapEventScorpionAmbushScript() : MapEventAmbushScript(EnemyKinds::Scorpion, 1) {}
    std::string GetDescription(ITroll& troll) override;
};
// The second ring gives the stump a place even when the whole first ring is taken.
class MapEventStumpAmbushScript : public MapEventPlainAmbush {
public:
    MapEventStumpAmbushScript() : MapEventPlainAmbush(EnemyKinds::Stump, 2, LocalStrings::MAPEVENTS_Stump_d) {}
};
class MapEventSnowSpiderScript : public MapEventPlainAmbush {
public:
    MapEventSnowSpiderScript() : MapEventPlainAmbush(EnemyKinds::SnowSpiderRunner, 2, LocalStrings::MAPEVENTS_SnowSpider_d) {}
};
class MapEventSlugAmbushScript : public MapEventPlainAmbush {
public:
    MapEventSlugAmbushScript() : MapEventPlainAmbush(EnemyKinds::Slug, 2, LocalStrings::MAPEVENTS_Slug_d) {}
};

// The Vorlin's name followed by a key's text: the card of most events.
class MapEventNamedScript : public IMapEventScript {
public:
    explicit MapEventNamedScript(LocalStrings text) : text_(text) {}
    std::string GetDescription(ITroll& troll) override;

private:
    LocalStrings text_;
};

// Available only when a den or an enemy still lies in fog within the rings, as there would be
// nothing to uncover otherwise.
class MapEventEnemyTrailScript : public MapEventNamedScript {
public:
    MapEventEnemyTrailScript() : MapEventNamedScript(LocalStrings::MAPEVENTS_EnemyTrail_d) {}
    // Shared by the question and the deed: whatever made IsAv true lies within the sectors that Do
    // goes through.
    const int radius = 5;
    bool IsAv(Sector& sector, ITroll& troll) override;
    void Do(Sector& sector, ITroll& troll) override;
};
// Has no IsAv of its own, so the interface's answer stands. Do decides sector by sector over three
// rings, passing over villages, torches and sectors already in fog.
class MapEventFogWitchScript : public MapEventNamedScript {
public:
    MapEventFogWitchScript() : MapEventNamedScript(LocalStrings::MAPEVENTS_FogWitch_d) {}
    void Do(Sector& sector, ITroll& troll) override;
};
// Clears the whole first ring without asking whether any of it was in fog.
class MapEventMapScript : public MapEventNamedScript {
public:
    MapEventMapScript() : MapEventNamedScript(LocalStrings::MAPEVENTS_Map_d) {}
    void Do(Sector& sector, ITroll& troll) override;
};
// One health point with the death check: the trap and the two paws.
class MapEventHurtScript : public MapEventNamedScript {
public:
    MapEventHurtScript(LocalStrings text, bool isMood) : MapEventNamedScript(text), isMood_(isMood) {}
    void Do(Sector& sector, ITroll& troll) override;

private:
    // True for the trap, which adds a bad mood to the hurt; the two paws hurt without it.
    bool isMood_;
};
class MapEventTrapScript : public MapEventHurtScript {
public:
    MapEventTrapScript() : MapEventHurtScript(LocalStrings::MAPEVENTS_Trap_d, true) {}
};
class MapEventFrostyPaw : public MapEventHurtScript {
public:
    MapEventFrostyPaw() : MapEventHurtScript(LocalStrings::MAPEVENTS_FrostyPaw_d, false) {}
};
class MapEventHotPaw : public MapEventHurtScript {
public:
    MapEventHotPaw() : MapEventHurtScript(LocalStrings::MAPEVENTS_HotPaw_d, false) {}
};
// The card puts the text before the name, the reverse of the named script, so this class comes
// straight from the interface.
class MapEventHealthBerry : public IMapEventScript {
public:
    bool IsAv(Sector& sector, ITroll& troll) override;
    void Do(Sector& sector, ITroll& troll) override;
    std::string GetDescription(ITroll& troll) override;
};
// Kept out while attackPotion is not 0, so the tree does not come on top of a bonus still held
// there.
class MapEventStrengthTree : public MapEventNamedScript {
public:
    MapEventStrengthTree() : MapEventNamedScript(LocalStrings::MAPEVENTS_StrengthTree_d) {}
    bool IsAv(Sector& sector, ITroll& troll) override;
    void Do(Sector& sector, ITroll& troll) override;
};
// Follows the same rule on defendPotion; an attack bonus does not keep it out.
class MapEventDefenceTree : public MapEventNamedScript {
public:
    MapEventDefenceTree() : MapEventNamedScript(LocalStrings::MAPEVENTS_DefenceTree_d) {}
    bool IsAv(Sector& sector, ITroll& troll) override;
    void Do(Sector& sector, ITroll& troll) override;
};
// Offered only to a troll whose power has fallen below its base.
class MapEventRushOfSteps : public MapEventNamedScript {
public:
    MapEventRushOfSteps() : MapEventNamedScript(LocalStrings::MAPEVENTS_RushOfSteps_d) {}
    bool IsAv(Sector& sector, ITroll& troll) override;
    void Do(Sector& sector, ITroll& troll) override;
};
// Three things must hold at once: no slave on the map yet, room under the enemy limit and a free
// sector in the first ring.
class MapEventPet : public MapEventNamedScript {
public:
    MapEventPet() : MapEventNamedScript(LocalStrings::MAPEVENTS_Pet_d) {}
    bool IsAv(Sector& sector, ITroll& troll) override;
    void Do(Sector& sector, ITroll& troll) override;
};

class MapEventHurricaneScript : public IMapEventScript {
public:
    // The tries of the last run, 0 when there was no sector to land on.
    int steps = 0;
    // Bounds the loop in Do, which would otherwise end only on success.
    const int stepsMax = 100;
    // Set by TryMoveTroll and read by the loop in Do as its signal to stop.
    bool isSuccess = false;
    // No web on the event sector.
    bool IsAv(Sector& sector, ITroll& troll) override;
    void Do(Sector& sector, ITroll& troll) override;
    std::string GetDescription(ITroll& troll) override;

private:
    // Does nothing and leaves isSuccess as it was when the target is a village or has a walker.
    void TryMoveTroll(Sector& target, ITroll& troll);
};

// Choosing and giving are separate steps: Prepare picks the find, GetDescription names it and Do
// gives it. Another Prepare between the card and Do would hand over a find other than the one
// shown.
class MapEventTreasureScript : public IMapEventScript {
public:
    // The order counts on equal rolls: Sapphire, being first, wins over any other kind with the
    // same number.
    const std::vector<FindKinds> avFinds{FindKinds::Sapphire,     FindKinds::Boots,        FindKinds::SpyGlass,
                                         FindKinds::Quartz,       FindKinds::Torch,        FindKinds::PotionHealth,
                                         FindKinds::PotionDefend, FindKinds::PotionAttack};
    // The find of the last reveal; `None` when none was chosen.
    FindKinds treasure = FindKinds::None;
    // The closing line with the find's name, written by Prepare and empty when there is no name to
    // show.
    std::string _description;

    bool IsAv(Sector& sector, ITroll& troll) override;
    void Do(Sector& sector, ITroll& troll) override;
    std::string GetDescription(ITroll& troll) override;
    // The highest of one roll 0 to 99 per kind wins, the earlier kind on a tie; all 0 chooses none.
    void Prepare() override;
};

// One fixed find, while the bag has room.
class MapEventFindScript : public IMapEventScript {
public:
    MapEventFindScript(FindKinds kind, LocalStrings text) : find(kind), text_(text) {}
    const FindKinds find;
    bool IsAv(Sector& sector, ITroll& troll) override;
    void Do(Sector& sector, ITroll& troll) override;
    std::string GetDescription(ITroll&) override;

private:
    LocalStrings text_;
};
// This class and the five after it differ in the kind and the key alone; the check of the bag, the
// gift and the mood come from the base.
class MapEventMaceeScript : public MapEventFindScript {
public:
    MapEventMaceeScript() : MapEventFindScript(FindKinds::Mace, LocalStrings::MAPEVENTS_FindMace_d) {}
};
class MapEventScrollScript : public MapEventFindScript {
public:
    MapEventScrollScript() : MapEventFindScript(FindKinds::Scroll, LocalStrings::MAPEVENTS_FindScroll_d) {}
};
class MapEventSunStoneScript : public MapEventFindScript {
public:
    MapEventSunStoneScript() : MapEventFindScript(FindKinds::SunStone, LocalStrings::MAPEVENTS_FindSunStone_d) {}
};
class MapEventQuartzAxeScript : public MapEventFindScript {
public:
    MapEventQuartzAxeScript() : MapEventFindScript(FindKinds::QuartzAxe, LocalStrings::MAPEVENTS_FindQuartzAxe_d) {}
};
class MapEventArmorScript : public MapEventFindScript {
public:
    MapEventArmorScript() : MapEventFindScript(FindKinds::Armor, LocalStrings::MAPEVENTS_FindArmor_d) {}
};
class MapEventPearlScript : public MapEventFindScript {
public:
    MapEventPearlScript() : MapEventFindScript(FindKinds::Pearl, LocalStrings::MAPEVENTS_FindPearl_d) {}
};
