// Value pop-ups and explosions in the running game, timed by the engine clock.
#include <gtest/gtest.h>

#include "engine/sprite.h"
#include "frame/base/PrefabLoader.h"
#include "frame/ui/Boom.h"
#include "frame/ui/BoomChangeSector.h"
#include "frame/ui/PopUpMessage.h"
#include "frame/ui/PopUpMessagesManager.h"
#include "frame/ui/SmoothlyShowControl.h"
#include "frame/services/SoundManager.h"
#include "map/MapManager.h"
#include "map/IWalkPlace.h"
#include "map/Sector.h"
#include "map/screens/SectorView.h"
#include "map/SectorsStructure.h"
#include "support/GameFixture.h"

namespace {

class Effects : public test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Launch();
        StartToNewGame();
        popUps = PopUpMessagesManager::Get();
        ASSERT_NE(popUps, nullptr);
        figure = engine->scene().root().CreateChild("Figure");
        figure->SetLocalPosition({2, 1, 0});
    }
    // Steps until `seconds` of engine time have passed.
    void Advance(float seconds) {
        // Whole steps only, so it may run past `seconds` by less than one step. The 1e-5 absorbs
        // float error: steps of 1/60 that add up to 0.2999999 count as 0.3 instead of costing an
        // extra step.
        float t = 0;
        while (t + 1e-5f < seconds) {
            engine->Step();
            t += engine->deltaTime();
        }
    }
    PopUpMessagesManager* popUps = nullptr;
    eng::GameObject* figure = nullptr;
};

float Opacity(const PopUpMessage& m) { return m.image->color().a; }

// Red is for negative values only; zero goes with the positive ones. For -120 the sign is dropped,
// the text is "120" and three digit pictures are expected.
TEST_F(Effects, PopUpShowsTheAbsoluteValueInTheColourOfItsSign) {
    struct Case {
        int value;
        const char* text;
        bool red;
    } cases[] = {{-3, "3", true}, {3, "3", false}, {0, "0", false}, {-120, "120", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        PopUpMessage* m = popUps->CreatePopUpMessage(figure, PopUpMessageType::Health, c.value, 0);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->Text(), c.text);
        EXPECT_EQ(m->value->ChildCount(), std::string(c.text).size()) << "one digit picture per digit";
        EXPECT_FLOAT_EQ(m->colorCur.r, c.red ? 1.0f : 0.1f);
        EXPECT_FLOAT_EQ(m->colorCur.b, c.red ? 0.0f : 1.0f);
        EXPECT_EQ(m->image->picture(), "Effects/PopUp/Health");
    }
    EXPECT_EQ(popUps->CreatePopUpMessage(figure, PopUpMessageType::BrokenFind, 1, 0), nullptr) << "no row, no pop-up";
}

TEST_F(Effects, PopUpAppearsAfterItsDelayAtTheFigureAndStaysWhereItWasShown) {
    // A Handle, because the pop-up destroys itself: it turns false when its object is gone, where
    // a plain pointer would dangle.
    eng::Handle<PopUpMessage> m = popUps->CreatePopUpMessage(figure, PopUpMessageType::Health, -2, 0.3f);
    engine->Step();
    EXPECT_FALSE(m->IsShown());
    Advance(0.3f);
    ASSERT_TRUE(m);
    ASSERT_TRUE(m->IsShown());
    EXPECT_NEAR(Opacity(*m), 0.94f, 0.01f);
    eng::Vec3 shownAt = m->gameObject()->position();
    EXPECT_NEAR(shownAt.x, 2, 1e-4);
    EXPECT_NEAR(shownAt.z, -10, 1e-4);
    figure->SetLocalPosition({-3, -3, 0});
    engine->Step();
    EXPECT_NEAR(m->gameObject()->position().x, 2, 1e-4) << "it no longer follows the figure";
    EXPECT_GT(m->gameObject()->position().y, shownAt.y) << "it rises";
    // So far 0.3 s and two single steps have gone. With 4.6 more the age is a little over 4.9 s,
    // under the 5 s limit, and the next 0.2 passes it.
    Advance(4.6f);
    EXPECT_TRUE(m) << "alive until 5 s from its making";
    Advance(0.2f);
    EXPECT_FALSE(m);
}

// Two ways to miss the showing: the orphan's figure is destroyed before its delay of 1 s is over,
// and the late one has a delay of 5 s, as long as the whole life of a pop-up.
TEST_F(Effects, PopUpWhoseFigureWentOrWhoseDelayOutlivesItIsNeverShown) {
    eng::Handle<PopUpMessage> orphan = popUps->CreatePopUpMessage(figure, PopUpMessageType::Health, 4, 1);
    eng::Handle<PopUpMessage> late = popUps->CreatePopUpMessage(engine->scene().root().CreateChild("Other"),
                                                                 PopUpMessageType::Health, 4, 5);
    eng::Destroy(figure);
    // Gathered step by step, because the handle is empty once the pop-up has gone and a brief
    // showing would otherwise pass unnoticed.
    bool lateShown = false;
    for (float t = 0; t < 6; t += engine->deltaTime()) {
        engine->Step();
        if (orphan) {
            EXPECT_FALSE(orphan->IsShown());
        }
        if (late) lateShown |= late->IsShown();
    }
    EXPECT_FALSE(orphan);
    EXPECT_FALSE(late);
    EXPECT_FALSE(lateShown);
}

TEST_F(Effects, BoomOutlivesTheViewThatExplodedAndRemovesItself) {
    for (bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "sound on" : "sound off");
        SoundManager::Instance->SwitchSound(sound);
        // Counted before the explosion, so the check compares a difference and plays from the
        // earlier round do not matter.
        const int bangs = PlaysOf("CraftBoom");
        eng::GameObject* view = engine->scene().root().CreateChild("EnemyView");
        eng::Handle<Boom> boom = Boom::PlayAt(kBoomGrenadeTemplate, view);
        ASSERT_TRUE(boom);
        EXPECT_TRUE(boom->boom->activeInHierarchy());
        EXPECT_FLOAT_EQ(boom->gameObject()->localPosition().z, -20);
        // The boom was played at this view but must not die with it; the step gives anything tied
        // to the view the chance to go first.
        eng::Destroy(view);
        engine->Step();
        ASSERT_TRUE(boom);
        EXPECT_EQ(PlaysOf("CraftBoom"), bangs + (sound ? 1 : 0));
        Advance(boom->time + 0.1f);
        EXPECT_FALSE(boom);
    }
    for (const char* path : {kBoomTemplate, kBoomSummerTemplate, kBoomChangeSectorTemplate})
        EXPECT_TRUE(engine->templates().Has(path)) << path;
}

class BoomOnSector : public Effects {
protected:
    void SetUp() override {
        Effects::SetUp();
        auto& sectors = MapManager::Instance->sectorsStructure->GetAllSectors();
        // Takes the first sector where the effect can be seen: not Snow already, since Play turns
        // it to Snow, and with a walk place that is free, since a new enemy must show up there.
        // The central sector is passed over.
        for (Sector* s : sectors)
            if (s->walkPlace && !s->walkPlace->walker && s->surface.surfaceType != SurfaceTypes::Snow &&
                s != MapManager::Instance->sectorsStructure->GetCentralSector()) {
                sector = s;
                break;
            }
        ASSERT_NE(sector, nullptr);
        eng::GameObject* o = engine->scene().root().CreateChild("SectorView");
        view = o->AddComponent<SectorView>();
        fade = o->AddComponent<SmoothlyShowControl>();
        o->AddComponent<eng::SpriteRenderer>("Map/Forest0");
        fade->Initialize();
        view->AttachTo(sector);
    }
    BoomChangeSector* Play(EnemyKinds enemy, bool deleteFind) {
        eng::GameObject* o = PrefabLoader::GetPrefab(kBoomChangeSectorTemplate);
        o->SetParent(view->gameObject(), false);
        auto* boom = o->GetComponent<BoomChangeSector>();
        boom->Play(sector, SurfaceTypes::Snow, enemy, deleteFind);
        return boom;
    }
    Sector* sector = nullptr;
    SectorView* view = nullptr;
    SmoothlyShowControl* fade = nullptr;
};

TEST_F(BoomOnSector, HidesChangesUnseenAndShowsAgain) {
    sector->resource.SetFindKind(FindKinds::Question);
    eng::Handle<BoomChangeSector> boom = Play(EnemyKinds::Ant, false);
    Advance(1.4f);
    EXPECT_NE(sector->surface.surfaceType, SurfaceTypes::Snow) << "nothing changes before 1.5 s";
    EXPECT_LT(fade->transparency, 0.01f) << "hidden";
    Advance(0.15f);
    EXPECT_EQ(sector->surface.surfaceType, SurfaceTypes::Snow);
    EXPECT_FALSE(sector->resource.IsMapEvent()) << "the map-event marker goes";
    ASSERT_TRUE(sector->walkPlace->walker);
    EXPECT_EQ(sector->walkPlace->walker->walkerType, WalkerTypes::Enemy);
    Advance(1.0f);
    EXPECT_GT(fade->transparency, 0.95f) << "faded back in";
    EXPECT_TRUE(boom);
    Advance(3.0f);
    EXPECT_FALSE(boom) << "gone at 5.5 s";
}

TEST_F(BoomOnSector, AViewDestroyedAfterPlayOrAMapReplacedMeanwhileAreNoError) {
    sector->resource.SetFindKind(FindKinds::Boots);
    eng::Handle<BoomChangeSector> boom = Play(EnemyKinds::None, true);
    // The effect was made a child of this view, yet the change at 1.5 s must still reach the
    // sector. Here it removes the find and, with EnemyKinds::None, brings no walker.
    eng::Destroy(view->gameObject());
    Advance(2);
    EXPECT_EQ(sector->surface.surfaceType, SurfaceTypes::Snow);
    EXPECT_EQ(sector->resource.findKind, FindKinds::None);
    EXPECT_FALSE(sector->walkPlace->walker);

    // A new game rebuilds the map: the effect leaves the new sectors alone.
    eng::GameObject* o = engine->scene().root().CreateChild("SectorView2");
    view = o->AddComponent<SectorView>();
    fade = o->AddComponent<SmoothlyShowControl>();
    view->AttachTo(sector);
    eng::Handle<BoomChangeSector> second = Play(EnemyKinds::Ant, false);
    // The coordinates are copied now because the sector pointer belongs to the map that
    // StartNewGame replaces; they find the same place on the new one.
    const SectorCoord at = sector->position;
    GameManager::Instance->StartNewGame();
    Sector* fresh = MapManager::Instance->sectorsStructure->GetSector(at.x, at.y);
    // The fresh sector may have Snow of its own, so its surface is compared with what it was, not
    // with a fixed type.
    const SurfaceTypes before = fresh->surface.surfaceType;
    Advance(6);
    EXPECT_FALSE(second);
    EXPECT_EQ(fresh->surface.surfaceType, before);
}

}  // namespace
