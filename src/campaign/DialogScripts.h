/*
 * Gives each story command a class of its own, derived from IMessageScript, so that code playing a
 * dialog can run it through the base type without knowing which command it holds. Do takes no
 * arguments and returns nothing: the call hands a command no targets and tells the caller nothing
 * of the outcome. Two of the classes also keep a Sector handle as a field. All of them sit in the
 * global namespace, so the level in the name keeps apart commands with the same ending.
 */
#pragma once
// The commands carried by scene-dialog lines, one class each, grouped by the level whose dialog
// carries them.
#include "campaign/IMessageScript.h"
#include "engine/handle.h"

// Named here only as the handles' template argument, so the declaration is enough; code that
// reaches into a sector needs map/Sector.h.
class Sector;

// Level 1.
class MessageScriptL1ShowHouse : public IMessageScript {
public:
    // With override, a changed signature in IMessageScript stops the build here instead of leaving
    // a Do that the base type would not call.
    void Do() override;
};
class MessageScriptL1ShowScout : public IMessageScript {
public:
    void Do() override;
};
class MessageScriptL1ShowBarracks : public IMessageScript {
public:
    void Do() override;
};
class MessageScriptL1ShowMapMarker : public IMessageScript {
public:
    void Do() override;
};

// Level 2.
class MSLevel2ShowAcorn : public IMessageScript {
public:
    void Do() override;
};
class MSLevel2ShowAttentionOnClock : public IMessageScript {
public:
    void Do() override;
};

// Level 3.
class MSL3ShowVillage : public IMessageScript {
public:
    // Levels 3, 25 and 33 each have their own ShowVillage class, so replacing this override does
    // not replace theirs.
    void Do() override;
};
class MSLevel3ShowStone : public IMessageScript {
public:
    void Do() override;
};
class MSL3ShowWorkShop : public IMessageScript {
public:
    void Do() override;
};

// Level 4.
class MSL4ShowBook : public IMessageScript {
public:
    void Do() override;
};

// Level 6.
class MSL6ShowScorpion : public IMessageScript {
public:
    void Do() override;
};

// Level 7.
class MSL7ShowWall : public IMessageScript {
public:
    void Do() override;
};

// Level 9.
class MSL9ShowFarm : public IMessageScript {
public:
    void Do() override;
};

// Level 20.
class MSL20ShowSpider : public IMessageScript {
public:
    void Do() override;
};
class MSL20ShowSlug : public IMessageScript {
public:
    void Do() override;
};

// Level 21.
class MSL21ShowFemale : public IMessageScript {
public:
    void Do() override;
};
class MSL21ShowMale : public IMessageScript {
public:
    void Do() override;
};
// Six classes in this header end in ShowWinterella, each with its own Do; pick the one by its
// level section, since the ending alone does not tell them apart.
class MSL21ShowWinterella : public IMessageScript {
public:
    void Do() override;
};
class MSL21FrozeSectors : public IMessageScript {
public:
    void Do() override;
};

// Level 22.
class MSL22ShowWinterella : public IMessageScript {
public:
    void Do() override;
};
class MSL22SpawnEnemies : public IMessageScript {
public:
    void Do() override;
};

// Level 23.
class MSL23ShowWinterella : public IMessageScript {
public:
    void Do() override;
};

// Level 24.
class MSL24Freeze : public IMessageScript {
public:
    void Do() override;
};

// Level 25.
class MessageScriptL25ShowVillage : public IMessageScript {
public:
    void Do() override;
};
class MessageScriptL25ShowPrincess : public IMessageScript {
public:
    void Do() override;
};

// Level 26.
class MessageScriptL26PlaceWizard : public IMessageScript {
public:
    void Do() override;
};

// Level 27.
class MessageScriptL27ShowMap : public IMessageScript {
public:
    void Do() override;
};
class MessageScriptL27MakeWeather : public IMessageScript {
public:
    void Do() override;
};
class MessageScriptL27MakeWish : public IMessageScript {
public:
    void Do() override;
};

// Level 28.
class MessageScriptL28ShowAcademy : public IMessageScript {
public:
    void Do() override;
};

// Level 29.
class MessageScriptL29CreateStumps : public IMessageScript {
public:
    void Do() override;
};

// Level 30.
class MSL30ShowWinterella : public IMessageScript {
public:
    // The storm drawn by the last run.
    eng::Handle<Sector> s;
    // The handle above belongs to the object, so it keeps its value from one call to the next for
    // as long as the same object is used; a new object starts with a fresh handle.
    void Do() override;
};
class MessageScriptL30Tomb : public IMessageScript {
public:
    void Do() override;
};

// Level 31.
class MSL31ShowWinterella : public IMessageScript {
public:
    void Do() override;
};
class MessageScriptL31Hole : public IMessageScript {
public:
    void Do() override;
};

// Level 32.
class MSL33DestroyWizard : public IMessageScript {
public:
    void Do() override;
};
// The section, not the number in the name, tells the level here: this class and the one before it
// belong to level 32.
class MSL33ShowWinterella : public IMessageScript {
public:
    // The storm drawn last.
    eng::Handle<Sector> s;
    void Do() override;
};

// Level 33.
class MSL33ShowVillage : public IMessageScript {
public:
    void Do() override;
};
