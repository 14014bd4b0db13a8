// Levels 1 to 9: scouting, the first finds, the workshop, the first dens, the scorpion, the houses,
// the wall and the farm.
#include "campaign/CampaignPlayer.h"
#include "units/ActionDictionary.h"
#include "units/actions/ActionTake.h"
#include "units/actions/ActionTame.h"

namespace test {

namespace {

using B = BuildingTypes;

// The Vorlin walks onto the nearest sector with the find and takes it, turn after turn, until the
// level ends. A way barred for now (a creature in it, a sector still fogged) is tried again on the
// next turn, toward whichever such sector is nearest then.
void WalkAndTake(CampaignPlayer& p, TrollTypes kind, FindKinds find, int level) {
    for (int tries = 0; tries < 4 && p.Current() == level && !p.HasFatalFailure(); ++tries) {
        SectorCoord at;
        ASSERT_TRUE(p.NearestFind(find, at)) << "level " << level << ": no " << FindKindName(find) << " on the map";
        // A fogged sector is searched by the Scout first: the others may not walk into fog.
        if (p.At(at)->walkPlace->IsFog() && !p.IsDown(TrollTypes::SCOUT)) {
            auto sector = [&p, at] { return p.At(at); };
            if (p.WalkNextTo(p.Of(TrollTypes::SCOUT), sector, 0)) p.PressIfAllowed<ActionResearch>(*p.At(at), p.Of(TrollTypes::SCOUT));
        }
        if (p.WalkOnto(p.Of(kind), *p.At(at))) {
            for (int turn = 0; turn < 6 && p.Current() == level && !p.Press<ActionTake>(at, kind); ++turn) p.EndTurnAndWait();
            return;
        }
        p.EndTurnAndWait();
    }
    ASSERT_NE(p.Current(), level) << "level " << level << ": no way onto a sector with " << FindKindName(find);
}

void Level1(CampaignPlayer& p) {
    // The Scout's steps spent on moves and scouting.
    for (int turn = 0; turn < 4 && p.Current() == 1; ++turn) {
        for (int moves = 0; p.Current() == 1 && moves < 40 && p.MoveOrScoutOnce(p.Of(TrollTypes::SCOUT));) ++moves;
        if (p.Current() == 1) p.EndTurnAndWait();
    }
}

void Level2(CampaignPlayer& p) {
    // The acorn the dialog showed.
    WalkAndTake(p, TrollTypes::FINDER, FindKinds::Acorn, 2);
}

void Level4(CampaignPlayer& p) {
    // Only the Finder hacks, with the stone axe the workshop makes: a stone and a cudgel, the
    // cudgel from one log bought at the market.
    const TrollTypes who = TrollTypes::FINDER;
    ASSERT_TRUE(p.EarnInto(who, ActionDictionary::Row(ActionTypes::Hack).instruments.front()));
    // The logs the dialog brought.
    WalkAndTake(p, who, FindKinds::Wood, 4);
}

void Level5(CampaignPlayer& p) {
    auto den = [&p] { return p.DenOf(EnemyKinds::Ant); };
    ASSERT_NE(den(), nullptr) << "the ant den after the dialog";
    // Rounds of the fight, the band healed between them.
    for (int round = 0; round < 4 && p.Current() == 5 && den() && !p.HasFatalFailure(); ++round) {
        p.HealBand();
        p.FightUntil(den, [&p] { return p.Current() != 5; });
    }
}

void Level6(CampaignPlayer& p) {
    auto scorpion = [&p] { return p.EnemyOf(EnemyKinds::Scorpion); };
    ASSERT_NE(scorpion(), nullptr) << "the dialog brought a scorpion";
    // Fish to tame it with when the band can catch one; tamed or beaten, no free scorpion may be left.
    for (FindKinds fish : ActionDictionary::Row(ActionTypes::Tame).instruments) p.EarnIfCan(TrollTypes::WARRIOR, fish);
    p.Heal(TrollTypes::WARRIOR);
    for (int turn = 0; turn < 10 && scorpion() && !p.HasFatalFailure(); ++turn) {
        if (!p.IsDown(TrollTypes::WARRIOR) && p.WalkNextTo(p.Of(TrollTypes::WARRIOR), scorpion, 0) &&
            p.PressIfAllowed<ActionTame>(*scorpion(), p.Of(TrollTypes::WARRIOR)))
            break;
        p.EndTurnAndWait();
    }
    if (scorpion()) p.FightUntil(scorpion, [&] { return !scorpion(); });
}

void Level8(CampaignPlayer& p) {
    // The bees first: the houses' iron and glass take weeks of gathering, which their den would
    // not leave in peace.
    p.HealBand();
    p.FightUntil([&p] { return p.DenOf(EnemyKinds::Bee); }, [&p] { return p.Current() != 8 || !p.DenOf(EnemyKinds::Bee); });
    for (B type : {B::BARRACKS, B::FINDERS, B::SCOUTS})
        while (p.Current() == 8 && p.Bld(type).GetLevel() < 2 && !p.HasFatalFailure()) p.Upgrade(type);
}

}  // namespace

void PlayLevels1To9(CampaignPlayer& p, int level) {
    switch (level) {
        case 1: Level1(p); break;
        case 2: Level2(p); break;
        case 3: p.Upgrade(B::WORKSHOP); break;
        case 4: Level4(p); break;
        case 5: Level5(p); break;
        case 6: Level6(p); break;
        case 7:
            for (B type : {B::BARRACKS, B::FINDERS, B::SCOUTS, B::WALL}) p.Upgrade(type);
            break;
        case 8: Level8(p); break;
        case 9: p.Upgrade(B::FARM); break;
        default: break;
    }
    // What the level judges at an end of turn.
    if (!p.HasFatalFailure()) p.EndTurnsUntil([&] { return p.IsOver() || p.Current() != level; }, 3);
}

}  // namespace test
