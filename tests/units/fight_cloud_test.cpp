// The fight cloud over a blow and the quartz bomb's throw on the open map: the cloud's looks,
// the camera's shake half a second after the latest fight, the bomb's turn by direction and
// throws that each land their own damage once.
#include "frame/ui/CameraController.h"
#include "frame/ui/Shake.h"
#include "items/FindsDictionary.h"
#include "units/screens/FightCloud.h"
#include "units/FiguresGame.h"
#include "units/screens/VorlinBomb.h"
#include "units/actions/ActionBomb.h"

namespace unitstest {
namespace {

using T = TrollTypes;

class FightCloudGame : public FiguresGame {
public:
    FightCloud& Cloud() { return *Screen()->fightCloud; }
    ::Shake& CameraShake() { return *ScreenManager::Instance->cameraController->shake; }
    // Frames in which a shake began, over `seconds`.
    std::vector<int> ShakesDuring(double seconds) {
        std::vector<int> began;
        bool was = CameraShake().isMove;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            Step();
            if (CameraShake().isMove && !was) began.push_back(i + 1);
            was = CameraShake().isMove;
        }
        return began;
    }
};

TEST_F(FightCloudGame, EachTypeShowsItsOwnCloudAndAnyOtherShowsSwords) {
    const struct {
        int type;
        const char* shown;
    } cases[] = {{0, "Sword"}, {1, "Bow"}, {2, "Wand"}, {3, "Sword"}, {-1, "Sword"}, {99, "Sword"}};
    for (const auto& c : cases) {
        Cloud().Show({1.5f, -2.0f, 7.0f}, static_cast<FightCloudTypes>(c.type));
        EXPECT_TRUE(Cloud().gameObject()->activeSelf());
        for (const char* name : {"Sword", "Bow", "Wand"})
            EXPECT_EQ(Cloud().gameObject()->Find(name)->activeSelf(), std::string(name) == c.shown) << c.type << " " << name;
        EXPECT_FLOAT_EQ(Cloud().gameObject()->localPosition().x, 1.5f);
        EXPECT_FLOAT_EQ(Cloud().gameObject()->localPosition().y, -2.0f);
        EXPECT_NE(Cloud().gameObject()->localPosition().z, 7.0f) << "it keeps its own depth";
    }
    // The cloud ends itself when its animation has played.
    EXPECT_TRUE(engine->RunUntil([&] { return !Cloud().gameObject()->activeSelf(); }, 3));
}

TEST_F(FightCloudGame, TwoFightsWithinHalfASecondShakeOnceHalfASecondAfterTheSecond) {
    Cloud().Show({0, 0, 0}, FightCloudTypes::Swords);
    engine->RunFor(0.25);
    Cloud().Show({1, 0, 0}, FightCloudTypes::Bow);
    const auto began = ShakesDuring(2);
    ASSERT_EQ(began.size(), 1u);
    EXPECT_NEAR(began[0] / 60.0, 0.5, 2.0 / 60);

    // A blow on the map shows it too: a melee's cloud stands between the two sectors.
    ITroll& w = Stand(T::WARRIOR, Home());
    Foe(Near(1), EnemyKinds::Ant, 30);
    w.walker->PlayAttackEnemy(&Near(1));
    EXPECT_TRUE(Cloud().gameObject()->Find("Sword")->activeSelf());
    const eng::Vec3 mid = (ViewOf(Home()).GetLocalPosition() + ViewOf(Near(1)).GetLocalPosition()) * 0.5f;
    EXPECT_NEAR(Cloud().gameObject()->localPosition().x, mid.x, 1e-4);
    EXPECT_NEAR(Cloud().gameObject()->localPosition().y, mid.y, 1e-4);
}

TEST_F(FightCloudGame, TheBombTurnsTowardItsTargetByDirection) {
    // Transcribed: NE, E, SE, SW, W, NW.
    const float table[6][2] = {{0, 60}, {0, 0}, {0, -60}, {-180, -60}, {180, 0}, {-180, 60}};
    ITroll& f = Stand(T::FINDER, Home());
    VorlinBomb& bomb = *FigureOf(f).animations->bomb;
    const auto neighbours = Map().GetNeighbours(Home());
    ASSERT_EQ(neighbours.size(), 6u);
    for (int d = 0; d < 6; ++d) {
        EXPECT_EQ(VorlinBomb::DirectionIndex(Home(), *neighbours[static_cast<size_t>(d)]), d);
        bomb.Play(FigureOf(f).gameObject(), Home(), *neighbours[static_cast<size_t>(d)], {});
        EXPECT_FLOAT_EQ(bomb.gameObject()->localEulerAngles().y, table[d][0]) << d;
        EXPECT_FLOAT_EQ(bomb.gameObject()->localEulerAngles().z, table[d][1]) << d;
    }
    // A target that is no neighbour takes the first row.
    bomb.Play(FigureOf(f).gameObject(), Home(), SecondRing(), {});
    EXPECT_FLOAT_EQ(bomb.gameObject()->localEulerAngles().y, 0);
    EXPECT_FLOAT_EQ(bomb.gameObject()->localEulerAngles().z, 60);
    // Thrown at the figure's place, then left where it was thrown.
    EXPECT_NE(bomb.gameObject()->parent(), FigureOf(f).gameObject());
    const eng::Vec3 at = FigureOf(f).gameObject()->TransformPoint({0, 0, -1});
    EXPECT_NEAR(bomb.gameObject()->position().x, at.x, 1e-4);
    EXPECT_NEAR(bomb.gameObject()->position().y, at.y, 1e-4);
}

TEST_F(FightCloudGame, TwoBombsThrownCloseTogetherEachLandTheirOwnDamageOnce) {
    ITroll& f = Stand(T::FINDER, Home(), 5);
    Give(f, FindKinds::QuartzBomb);
    Give(f, FindKinds::QuartzBomb);
    Enemy* foe = Foe(Near(2), EnemyKinds::Ant, 100);
    const int blast = FindsManager::Instance->dictionary->GetSFindWeapon(FindKinds::QuartzBomb)->explosion;
    Press<ActionBomb>(Near(2), f);
    engine->RunFor(0.1);
    EXPECT_EQ(foe->properties.health, 100) << "the damage waits for the bomb to land";
    Press<ActionBomb>(Near(2), f);
    VorlinBomb& bomb = *FigureOf(f).animations->bomb;
    EXPECT_EQ(bomb.Pending(), 2u);
    engine->RunFor(3);
    EXPECT_EQ(foe->properties.health, 100 - 2 * blast);
    EXPECT_EQ(bomb.Pending(), 0u);
    EXPECT_GE(PlaysOf("CraftBoom"), 1);

    // A throw in the air when the map closes still lands, once.
    Give(f, FindKinds::QuartzBomb);
    f.parameters.power = 5;
    Press<ActionBomb>(Near(2), f);
    ASSERT_EQ(bomb.Pending(), 1u);
    Screen()->Close();
    EXPECT_EQ(foe->properties.health, 100 - 3 * blast);
    engine->RunFor(2);
    EXPECT_EQ(foe->properties.health, 100 - 3 * blast);
}

}  // namespace
}  // namespace unitstest
