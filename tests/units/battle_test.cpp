/*
 * Puts Vorlins, enemies and dens on forest sectors and checks what their blows cost, who may
 * strike whom and how the fallen leave the map. Blows are played through a Vorlin's walker or
 * handed straight to the battle manager, and the results are read from health, steps and the
 * roster. Removal has two stages: a walker leaves the roster at once, while its object lasts until
 * the engine's next step, so pointers to it are read before that step.
 */
#include <gtest/gtest.h>

#include <string>

#include "UnitsWorld.h"
#include "units/BattleManager.h"

namespace {

class VorlinBattle : public unitstest::UnitsWorld {
protected:
    BattleManager& battle() { return *MapManager::Instance->battleManager; }
    WalkersManager& front() { return *MapManager::Instance->walkersManager; }
    EnemiesWalkersManager& roster() { return *front().GetEnemyManager(); }

    Sector& Ground(int x, int y) {
        Sector& s = At(x, y);
        s.surface.surfaceType = SurfaceTypes::Forest;
        return s;
    }
};

}  // namespace

// One exchange of blows, told as the fighters stand before it.
TEST_F(VorlinBattle, BlowsFollowAttackMinusDefenceReadBeforeEitherLands) {
    DifficultManager::Instance->Select(DifKinds::Norm);  // no attack bonus for the enemies
    // enemyGone asks whether the roster has dropped the enemy, which is not the same as dead: in
    // the last row the enemy ends at 0 and is still listed.
    struct Case {
        std::string name;
        int vorlinAttack, vorlinDefence, vorlinHealth;
        bool vorlinWebbed;
        int enemyAttack, enemyHealth;
        bool distance, den;
        int vorlinAfter, enemyAfter;
        bool vorlinDies, enemyGone;
    };
    // In the melee row the Vorlin loses 2 - 1 = 1 and goes from 5 to 4, while the enemy, which has
    // no defence here, loses 4 and goes from 10 to 6. The den takes 5 with 4 health and stops at
    // 0, not at -1. In the last row both blows land, since neither death cancels the other's blow.
    const Case cases[] = {
        {"melee", 4, 1, 5, false, 2, 10, false, false, 4, 6, false, false},
        {"attack equal to defence hurts nothing", 3, 3, 5, false, 3, 10, false, false, 5, 7, false, false},
        {"attack below defence hurts nothing, not minus one", 0, 3, 5, false, 2, 10, false, false, 5, 10, false, false},
        {"distance attack takes nothing back", 4, 0, 5, false, 9, 10, true, false, 5, 6, false, false},
        {"a webbed Vorlin deals nothing back", 4, 1, 5, true, 3, 10, false, false, 3, 10, false, false},
        {"den", 5, 1, 5, false, 2, 4, false, true, 4, 0, false, true},
        {"both sides die", 3, 0, 2, false, 2, 3, false, false, 0, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Run for each row before Warrior() is read, since the row before may have left the
        // Warrior dead, webbed or with other base values.
        trolls->SetupBaseTrolls();
        ITroll& w = Warrior();
        Sector& mine = Ground(6, 5);
        Sector& theirs = Ground(6, 4);
        w.SetupPosition(&mine);
        w.parameters.healthMax = 9;
        w.parameters.health = c.vorlinHealth;
        // The column holds the total attack, so the weapon and potion parts are taken off to get
        // the base. With a weapon part of 1 and no potion, a total of 4 needs a base of 3.
        w.parameters.SetAttackBase(c.vorlinAttack - w.parameters.attackWeapon - w.parameters.attackPotion);
        w.parameters.SetDefendBase(c.vorlinDefence);
        w.parameters.isWeb = c.vorlinWebbed;
        IMapWalker* other = nullptr;
        Enemy* enemy = nullptr;
        Den* den = nullptr;
        if (c.den) {
            den = front().CreateDen(&theirs, EnemyKinds::Ant);
            den->properties.attack = c.enemyAttack;
            den->properties.health = c.enemyHealth;
            other = &den->walker;
        } else {
            enemy = front().CreateEnemy(&theirs, EnemyKinds::Ant);
            enemy->properties.attack = c.enemyAttack;
            enemy->properties.health = c.enemyHealth;
            // An enemy that is no predator may not attack a Vorlin, so without this flag there
            // would be no blow back to measure.
            enemy->properties.isPredator = true;
            other = &enemy->walker;
        }
        ASSERT_TRUE(theirs.walkPlace->HasOpponentForWalker(*w.walker)) << "the Vorlin may fight it";
        if (c.distance)
            w.walker->PlayAttackEnemyBow(&theirs);
        else
            w.walker->PlayAttackEnemy(&theirs);
        EXPECT_EQ(w.parameters.isDead, c.vorlinDies);
        EXPECT_EQ(w.parameters.health, c.vorlinAfter);
        if (c.vorlinDies) {
            EXPECT_EQ(w.walker->GetSector(), MapManager::Instance->sectorsStructure->GetCentralSector())
                << "dead at the arrival step that ends the walk back";
        }
        // A den may be off the roster by now, but its object can still be read until the engine
        // steps at the end of the row.
        EXPECT_EQ(den ? den->properties.health : enemy->properties.health, c.enemyAfter);
        EXPECT_EQ(other->IsAlive(), c.enemyAfter > 0);
        EXPECT_EQ(roster().GetDens().size() + roster().GetEnemies().size(), c.enemyGone ? 0u : 1u)
            << "a den brought to 0 leaves through the front";
        // Clears the front and then ends the frame, so that the next row counts only its own
        // enemy.
        front().StartNewGame();
        engine.Step();
    }
}

TEST_F(VorlinBattle, TheFormulaAndTheWitchTrapAndThrownAttack) {
    EXPECT_EQ(BattleManager::GetHurt(3, 3, false, false), 0);
    EXPECT_EQ(BattleManager::GetHurt(2, 3, false, false), 0);
    EXPECT_EQ(BattleManager::GetHurt(5, 1, false, false), 4);
    // Either of the last two flags alone brings the hurt of 5 - 1 = 4 down to 0.
    EXPECT_EQ(BattleManager::GetHurt(5, 1, true, false), 0);
    EXPECT_EQ(BattleManager::GetHurt(5, 1, false, true), 0);

    DifficultManager::Instance->Select(DifKinds::Norm);
    ITroll& w = Warrior();
    w.SetupPosition(&Ground(6, 5));
    Enemy* witch = front().CreateEnemy(&Ground(6, 4), EnemyKinds::Winterella);
    ASSERT_EQ(witch->walker.walkerType, WalkerTypes::Winterella);
    witch->properties.health = 10;
    witch->properties.isPredator = true;
    w.parameters.SetAttackBase(4);
    battle().ProcessBattle(*w.walker, witch->walker, false);
    EXPECT_EQ(witch->properties.health, 10) << "no quartz axe: she is not hurt";
    Give(w, FindKinds::QuartzAxe);
    battle().ProcessBattle(*w.walker, witch->walker, false);
    // Compared with the attack as it stands now, because the axe may have moved it from the base
    // of 4.
    EXPECT_EQ(witch->properties.health, 10 - w.parameters.attack);

    // A trap stops an enemy and hurts it by the trap's explosion; the witch only stops.
    Enemy* ant = front().CreateEnemy(&Ground(5, 5), EnemyKinds::Ant);
    ant->properties.health = 20;
    ant->properties.power = 12;
    // The trap takes 10 steps from each: the ant goes from 12 to 2, the witch from 3 to -7.
    witch->properties.power = 3;
    const int blast = Table().GetSFindWeapon(FindKinds::Trap)->explosion;
    // Pinned because the ant's result below is written as a number: 20 - 15 = 5.
    ASSERT_EQ(blast, 15);
    battle().ProcessEnemyInTrap(*ant);
    EXPECT_EQ(ant->properties.health, 5);
    EXPECT_EQ(ant->properties.power, 2);
    const int witchHealth = witch->properties.health;
    battle().ProcessEnemyInTrap(*witch);
    EXPECT_EQ(witch->properties.health, witchHealth);
    EXPECT_EQ(witch->properties.power, -7) << "a trap's price may take the steps below 0";

    // A thrown attack takes attack minus defence and checks the target's death.
    w.parameters.health = 1;
    w.parameters.SetDefendBase(0);
    ant->properties.attack = 3;
    battle().ProcessRangeAttack(*ant, *w.walker);
    EXPECT_TRUE(w.parameters.isDead);
}

TEST_F(VorlinBattle, WhoMayFightWhom) {
    ITroll& w = Warrior();
    Sector& mine = Ground(6, 5);
    w.SetupPosition(&mine);
    // Sets both flags after creation, so that the checks rest on these values and not on what the
    // kind brings with it.
    auto enemy = [&](EnemyKinds kind, int x, int y, bool predator, bool slave) {
        Enemy* e = front().CreateEnemy(&Ground(x, y), kind);
        e->properties.isPredator = predator;
        e->properties.isSlave = slave;
        return e;
    };
    Enemy* wild = enemy(EnemyKinds::Ant, 6, 4, false, false);
    Enemy* predator = enemy(EnemyKinds::Spider, 5, 5, true, false);
    // Predator and slave at once, which shows that being tamed outweighs being a predator.
    Enemy* pet = enemy(EnemyKinds::Scorpion, 5, 4, true, true);
    Enemy* trader = enemy(EnemyKinds::Trader, 7, 5, false, false);
    Enemy* peasant = enemy(EnemyKinds::PeasantMale, 7, 4, false, false);
    Den* den = front().CreateDen(&Ground(4, 4), EnemyKinds::Ant);
    const IMapWalker& vorlin = *w.walker;

    // Read as "the row's walker may fight the occupant".
    EXPECT_TRUE(wild->walker.IsOpponentForWalker(vorlin)) << "a Vorlin may attack a wild enemy";
    // The walker asked is the target and the argument is the attacker, so swapping the two changes
    // the answer.
    EXPECT_FALSE(vorlin.IsOpponentForWalker(wild->walker)) << "a non-predator may not attack the Vorlin";
    EXPECT_TRUE(vorlin.IsOpponentForWalker(predator->walker));
    EXPECT_TRUE(wild->walker.IsOpponentForWalker(pet->walker)) << "a pet may attack a wild enemy";
    EXPECT_FALSE(pet->walker.IsOpponentForWalker(wild->walker)) << "a pet is fought by nobody, wild enemies included";
    // The casts give the braced list a single pointer type, which the loop needs.
    for (const IMapWalker* anyone : {&vorlin, static_cast<const IMapWalker*>(&wild->walker),
                                     static_cast<const IMapWalker*>(&predator->walker)}) {
        EXPECT_FALSE(trader->walker.IsOpponentForWalker(*anyone)) << "nobody fights the trader";
        EXPECT_FALSE(pet->walker.IsOpponentForWalker(*anyone)) << "a tamed enemy is fought by nobody";
    }
    EXPECT_TRUE(peasant->walker.IsOpponentForWalker(wild->walker)) << "a wild enemy may attack a peasant";
    EXPECT_FALSE(peasant->walker.IsOpponentForWalker(pet->walker));
    EXPECT_TRUE(den->walker.IsOpponentForWalker(vorlin));
    EXPECT_FALSE(den->walker.IsOpponentForWalker(wild->walker));
    den->properties.health = 0;
    EXPECT_FALSE(den->walker.IsOpponentForWalker(vorlin)) << "a dead den answers false";
    EXPECT_FALSE(den->walker.IsCanMove());
    EXPECT_TRUE(pet->walker.IsFogScout());
    EXPECT_FALSE(wild->walker.IsFogScout());
    EXPECT_TRUE(vorlin.IsFriendForPlayer());

    // The real enemies: free enemies plus witches; the trader, peasants and pets do not count.
    EXPECT_EQ(roster().GetRealEnemiesCount(), 2);
    front().CreateEnemy(&Ground(3, 3), EnemyKinds::Winterella);
    EXPECT_EQ(roster().GetRealEnemiesCount(), 3);
    DifficultManager::Instance->Select(DifKinds::Easy);  // at most 4
    EXPECT_TRUE(front().IsAllowedEnemyGeneration());
    // The fourth real enemy reaches the limit of 4, and generation is already refused at the
    // limit, not just past it.
    front().CreateEnemy(&Ground(3, 4), EnemyKinds::Bee);
    EXPECT_FALSE(front().IsAllowedEnemyGeneration());
}

TEST_F(VorlinBattle, RemovingAWalkerTwiceDoesNothingAndItLeavesAtTheFramesEnd) {
    Sector& s = Ground(6, 4);
    Enemy* peasant = front().CreateEnemy(&s, EnemyKinds::PeasantMale);
    EXPECT_EQ(s.walkPlace->GetEnemy(), peasant);
    EXPECT_TRUE(roster().DestroyEnemy(peasant));
    // The pointer can be used again here because no frame has ended since the first call.
    EXPECT_FALSE(roster().DestroyEnemy(peasant)) << "already off the roster";
    front().DestroyEnemy(peasant);  // nothing more happens
    EXPECT_TRUE(roster().GetEnemies().empty());
    EXPECT_EQ(s.walkPlace->walker.get(), nullptr) << "a removed enemy no longer holds its sector";
    EXPECT_TRUE(peasant->isRemoved) << "the object itself stays until the frame ends";
    engine.Step();

    Den* den = front().CreateDen(&s, EnemyKinds::Spider);
    den->properties.health = 0;
    den->walker.CheckDead();
    // The den is already off the roster, so this second check must change nothing.
    den->walker.CheckDead();
    EXPECT_TRUE(roster().GetDens().empty());
    engine.Step();
    EXPECT_EQ(s.walkPlace->walker.get(), nullptr);
}
