// The action buttons on the open map: refused presses, an allowed press and its wobble.
#include "map/MapScreenGame.h"

namespace maptest {
namespace {

class ActionButtons : public MapScreenGame {};

TEST_F(ActionButtons, ANoPowerPressTiltsClicksExplainsAndStraightens) {
    // The last argument is the Vorlin's power; 0 leaves it unable to pay for a step.
    ITroll& t = Place(TrollTypes::FINDER, Home(), 0);
    Show(t);
    ActionView* go = Button(Near(1), ActionTypes::Go);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->image->picture(), "Actions/GoBlock");
    // Counted beforehand, so that only the click of this press is measured.
    const int clicks = PlaysOf("ButtonClick");
    go->DoAction();
    EXPECT_EQ(PlaysOf("ButtonClick"), clicks + 1);
    EXPECT_TRUE(BoxShows(LocalStrings::MESSAGE_Tired_h));
    EXPECT_FALSE(BoxIsGood());
    EXPECT_EQ(go->gameObject()->localEulerAngles().z, 0) << "straightened once explained";
    EXPECT_EQ(t.walker->GetSector(), &Home());
}

TEST_F(ActionButtons, ATorchPressAtTheLimitTellsOfTooManyTorches) {
    int placed = 0;
    // Sets 15 plain torches and then 4 crystal ones, 19 in all. Home is left free, so the limit
    // and not a torch already standing there is what refuses the press.
    for (Sector* s : Map().GetAllSectors())
        if (s != &Home() && s->surface.surfaceType != SurfaceTypes::Village && placed < 19) {
            (placed < 15 ? s->walkPlace->isTorch : s->walkPlace->isTorchCrystal) = true;
            ++placed;
        }
    // The scout has power and carries a torch, which leaves the count on the map as the reason for
    // the refusal.
    ITroll& t = Place(TrollTypes::SCOUT, Home(), 5, {FindKinds::Torch});
    Show(t);
    ActionView* torch = Button(Home(), ActionTypes::Torch);
    ASSERT_NE(torch, nullptr);
    EXPECT_EQ(torch->image->picture(), "Actions/TorchOff");
    torch->DoAction();
    EXPECT_TRUE(BoxShows(LocalStrings::MESSAGE_TooMuchTorches_h));
    EXPECT_EQ(torch->gameObject()->localEulerAngles().z, 0);
    EXPECT_FALSE(Home().walkPlace->isTorch);
}

TEST_F(ActionButtons, AnAllowedPressClosesTheOthersAndWobblesAwayOnce) {
    ITroll& t = Place(TrollTypes::FINDER, Home(), 5);
    Show(t);
    ActionView* go = Button(Near(1), ActionTypes::Go);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->image->picture(), "Actions/Go");
    go->DoAction();
    // The step and its cost, 5 down to 4, are settled inside the press, before any frame has run;
    // only the button's wobble takes time.
    EXPECT_EQ(t.walker->GetSector(), &Near(1));
    EXPECT_EQ(t.parameters.power, 4);
    // Every other button vanishes at once; this one wobbles on.
    int others = 0;
    // Looks over the whole map, since the buttons of one Vorlin are spread over several sectors.
    for (Sector* s : Map().GetAllSectors())
        for (ActionTypes a : ButtonsOn(*s)) others += !(s == &Near(1) && a == ActionTypes::Go);
    EXPECT_EQ(others, 0);
    EXPECT_TRUE(go->gameObject()->activeSelf());
    EXPECT_TRUE(go->IsWobbling());
    // A second press during the wobble does nothing.
    go->DoAction();
    // A second press taken as a new action would show as another sector or a power below 4.
    EXPECT_EQ(t.walker->GetSector(), &Near(1));
    EXPECT_EQ(t.parameters.power, 4);
    // The two looks fall 0.2 and 0.55 seconds after the press, one inside the wobble and one past
    // its end; a change to its length may have to move them.
    engine->RunFor(0.2);
    EXPECT_NE(go->gameObject()->localEulerAngles().z, 0);
    EXPECT_LT(go->image->color().a, 1);
    engine->RunFor(0.35);
    EXPECT_FALSE(go->IsWobbling());
    EXPECT_EQ(go->gameObject()->localEulerAngles().z, 0);
    // The Vorlin's buttons come back around its new sector.
    engine->RunFor(1);
    // Passes when at least one of the three sectors has buttons again.
    EXPECT_FALSE(ButtonsOn(Home()).empty() && ButtonsOn(Near(2)).empty() && ButtonsOn(Near(0)).empty());
}

TEST_F(ActionButtons, ExploringAFoggedSectorBringsTheButtonsBackAfterTheClearing) {
    ITroll& t = Place(TrollTypes::SCOUT, Home(), 5);
    Near(1).walkPlace->Fog();
    Near(1).UpdateView();
    // Lets the fog's drawing settle before the buttons are shown, so that the waits below time
    // only the clearing.
    engine->RunFor(1.5);
    Show(t);
    ActionView* research = Button(Near(1), ActionTypes::Research);
    ASSERT_NE(research, nullptr);
    research->DoAction();
    engine->RunFor(0.5);
    EXPECT_EQ(SectorsWithButtons(), 0) << "the fog is still lifting";
    // Two seconds after the press in all: the buttons must return later than 0.5 seconds and no
    // later than this.
    engine->RunFor(1.5);
    EXPECT_GT(SectorsWithButtons(), 0) << "back once the clouds are gone";
}

}  // namespace
}  // namespace maptest
