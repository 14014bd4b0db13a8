#pragma once
// A new game, headless, cleared down to a known stage for the Vorlins' actions: every sector
// known, of field ground, walk price 1 and without markers, finds, storms or walkers; the Vorlins
// alive with empty bags in the village. The reports the level hears, the sounds and the message
// box are read back as the player would meet them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/LevelManager.h"
#include "enemies/Den.h"
#include "enemies/Enemy.h"
#include "engine/audio.h"
#include "frame/ui/Interface.h"
#include "frame/ui/ModalDialog.h"
#include "frame/ui/ScreenManager.h"
#include "items/Find.h"
#include "items/FindsManager.h"
#include "localisation/LSM.h"
#include "map/IWalkPlace.h"
#include "map/MapManager.h"
#include "map/Sector.h"
#include "support/GameFixture.h"
#include "units/TrollWalker.h"
#include "units/TrollsManager.h"
#include "units/actions/ActionAssets.h"
#include "units/actions/ActionButtonCalls.h"
#include "units/actions/IAction.h"
#include "units/actions/ActionWorld.h"
#include "units/actions/SectorActions.h"

namespace unitstest {

class ActionsGame : public test::GameFixture {
public:
    std::vector<LevelTargetActions> heard;
    // Off for a test that plays the new game as it was generated.
    bool clearStage = true;

    void SetUp() override {
        GameFixture::SetUp();
        Launch();
        StartToNewGame();
        engine->RunFor(1.5);
        LevelManager::Instance->listener = [this](LevelTargetActions a) { heard.push_back(a); };
        if (clearStage) ClearStage();
    }

    void Step() { engine->Step(); }
    SectorsStructure& Map() { return *MapManager::Instance->sectorsStructure; }
    Sector& At(int x, int y) {
        Sector* s = Map().GetSector(x, y);
        EXPECT_NE(s, nullptr) << x << "," << y;
        return *s;
    }
    // Where the acting Vorlin stands in most cases: ring 3, with six neighbours of ring 2 to 4.
    Sector& Home() { return At(6, 3); }
    Sector& Near(int direction = 0) { return *Map().GetNeighbours(Home())[static_cast<size_t>(direction)]; }
    // A sector two steps from home, not next to it.
    Sector& SecondRing() {
        const auto first = Map().GetNeighbours(Home());
        for (Sector* s : Map().GetNeighbours(Home(), 2))
            if (s != &Home() && std::find(first.begin(), first.end(), s) == first.end()) return *s;
        ADD_FAILURE() << "no second ring";
        return Home();
    }

    TrollsManager& Trolls() { return *TrollsManager::Instance; }
    ITroll& Of(TrollTypes kind) { return *Trolls().GetTroll(kind); }

    void ClearStage() {
        MapManager::Instance->walkersManager->StartNewGame();
        engine->Step();
        for (Sector* s : Map().GetAllSectors()) {
            IWalkPlace& w = *s->walkPlace;
            w.ClearFog();
            w.isWeb = w.isPoison = w.isTrap = w.isTorch = w.isTorchCrystal = false;
            w.walkPrice = 1;
            s->storm.isStorm = false;
            s->storm.live = 0;
            s->resource.findKind = FindKinds::None;
            s->changeSurfaceProcessor.isChanging = false;
            if (s->surface.surfaceType != SurfaceTypes::Village) s->surface.surfaceType = SurfaceTypes::Field;
        }
        for (TrollTypes k : {TrollTypes::FINDER, TrollTypes::WARRIOR, TrollTypes::SCOUT, TrollTypes::PRINCESS}) {
            ITroll& t = Of(k);
            t.inventory.Clear();
            TrollParameters& p = t.parameters;
            p.isDead = p.isWeb = p.isFrozen = p.isPoisoned = false;
            t.SetLevel(0);
            p.health = p.healthMax;
            p.power = p.powerBase;
            t.walker->SetSector(Map().GetCentralSector());
        }
        engine->Step();
        heard.clear();
        ScreenManager::Instance->interfaceBlock->CloseAllModalDialogs();
        engine->audio().ClearPlayed();
    }

    // A Vorlin on a sector with some steps and finds.
    ITroll& Place(TrollTypes kind, Sector& s, int steps, std::vector<FindKinds> finds = {}) {
        ITroll& t = Of(kind);
        t.walker->SetSector(&s);
        for (FindKinds f : finds) Give(t, f);
        t.parameters.power = steps;
        return t;
    }
    ::Find* Give(ITroll& t, FindKinds kind) {
        ::Find* f = FindsManager::Instance->CreateFind(kind);
        t.inventory.AddFindAtFreeCell(f);
        return f;
    }
    int Count(const ITroll& t, FindKinds kind) {
        int n = 0;
        for (const auto& f : t.inventory.finds) n += f && f->kind == kind;
        return n;
    }
    Enemy* Foe(Sector& s, EnemyKinds kind, int health = 10, int attack = 0) {
        Enemy* e = MapManager::Instance->walkersManager->CreateEnemy(&s, kind);
        e->properties.health = e->properties.healthMax = health;
        e->properties.attack = attack;
        return e;
    }
    Den* MakeDen(Sector& s, int health = 10) {
        Den* d = MapManager::Instance->walkersManager->CreateDen(&s, EnemyKinds::Ant);
        d->properties.health = health;
        return d;
    }

    // A fresh panel of every action, bound to a sector.
    SectorActions& Panel(Sector& s) {
        auto* p = engine->scene().CreateObject("TestPanel")->AddComponent<SectorActions>();
        p->Initialize();
        p->Setup(&s);
        return *p;
    }
    template <class T>
    T& Action(Sector& s) {
        return *Panel(s).Get<T>();
    }
    template <class T>
    ActionStates StateOf(Sector& s, ITroll& t) {
        T& a = Action<T>(s);
        ActionButtonCalls::Refresh(a, &t);
        return a.state;
    }
    template <class T>
    T& Press(Sector& s, ITroll& t) {
        T& a = Action<T>(s);
        ActionButtonCalls::Press(a, &t);
        return a;
    }

    ModalDialog& Box() { return *ScreenManager::Instance->interfaceBlock->modalDialog; }
    bool BoxShows(LocalStrings header) { return Box().IsActiveDialog() && Box().header->text() == LSM::S(header); }
    bool BoxIsGood() { return Box().isGood; }
    int Heard(const std::string& clip) { return PlaysOf(clip); }
};

}  // namespace unitstest
