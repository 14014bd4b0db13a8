// The unit panel on the open map: cards select and unselect, their feet, stats and marks, the
// dead card's house button, the status pictures' fades, the bag and the hand-over of finds.
#include "units/CellControllerTrollInventory.h"
#include "items/FindsDictionary.h"
#include "map/MapEventsManager.h"
#include "units/FiguresGame.h"
#include "units/screens/TrollPanel.h"
#include "units/screens/TrollPanelEnemy.h"
#include "units/screens/TrollPanelExchange.h"
#include "units/screens/TrollPanelTroll.h"
#include "units/actions/ActionExchange.h"
#include "village/screens/BuildingCitizenInventory.h"
#include "village/screens/BuildingLiveHouseDialog.h"
#include "village/screens/BuildingParameterView.h"
#include "village/screens/UiImageChanger.h"

namespace unitstest {
namespace {

using T = TrollTypes;
using F = FindKinds;

class UnitPanel : public FiguresGame {
public:
    TrollPanel& Panel() { return *Screen()->trollPanel; }
    // Finds the card by the Vorlin it holds and passes over cards that hold none. If there is no
    // match, it records a failure and returns the first card, so the caller still has a valid
    // reference and the test goes on; that needs at least one card in the panel.
    TrollPanelTroll& Card(T kind) {
        for (TrollPanelTroll* c : Panel().trolls->trolls)
            if (c->troll && c->troll->trollType == kind) return *c;
        ADD_FAILURE() << "no card";
        return *Panel().trolls->trolls.front();
    }
    // Clicks the button on the card's child object, so the selection passes through the same guard
    // as a player's tap. The test with a window in front depends on this.
    void Tap(T kind) { Card(kind).gameObject()->Find("Tap")->GetComponent<eng::Button>()->Click(); }
    // Full, empty and bare feet of a card.
    std::array<int, 3> Feet(TrollPanelTroll& c) {
        // Slot 0 counts full feet, slot 1 empty ones and slot 2 hidden ones. The braces set the
        // counts to zero first; a visible foot with a picture other than spriteFull counts as
        // empty.
        std::array<int, 3> n{};
        for (eng::Image* f : c.power->foots) {
            if (!f->gameObject()->activeSelf())
                ++n[2];
            else
                ++n[f->picture() == c.power->spriteFull ? 0 : 1];
        }
        return n;
    }
};

TEST_F(UnitPanel, FeetShowStepsLeftFullAndTheRestOfTheTurnEmpty) {
    // With 2 of 3 steps left the card shows 2 full feet and 1 empty. In the last case 3 steps are
    // left of a turn's 2: 3 full feet, and the empty count stays at 0 instead of going below it.
    const struct {
        int left, perTurn, full, empty;
    } cases[] = {{2, 3, 2, 1}, {0, 4, 0, 4}, {5, 5, 5, 0}, {0, 1, 0, 1}, {3, 2, 3, 0}};
    ITroll& t = Stand(T::SCOUT, Home());
    TrollPanelTroll& c = Card(T::SCOUT);
    // Taken from the card itself, so the check on hidden feet holds whatever number it has: the
    // feet that are neither full nor empty must be hidden.
    const int feet = static_cast<int>(c.power->foots.size());
    for (const auto& k : cases) {
        t.parameters.powerBase = k.perTurn;
        t.parameters.power = k.left;
        // The fields are written directly, so the card has to be told to redraw before its feet
        // are counted.
        t.UpdateView();
        const auto n = Feet(c);
        EXPECT_EQ(n[0], k.full) << k.left << "/" << k.perTurn;
        EXPECT_EQ(n[1], k.empty) << k.left << "/" << k.perTurn;
        EXPECT_EQ(n[2], feet - k.full - k.empty);
    }
}

TEST_F(UnitPanel, SelectingACardMakesItsVorlinCurrentAndItsPortraitADropTarget) {
    // Two Vorlins are placed so that the test can also see what must not change on the card that
    // wasn't tapped.
    ITroll& f = Stand(T::FINDER, Home());
    ITroll& s = Stand(T::SCOUT, Near(2));
    Tap(T::SCOUT);
    EXPECT_EQ(Screen()->GetCurTroll(), &s);
    EXPECT_TRUE(s.walker->isSelected);
    EXPECT_FALSE(f.walker->isSelected);
    // The state of the portrait's cell decides whether a find can be dropped on it: FREE for the
    // current Vorlin, BLOCKED for the other.
    EXPECT_EQ(Card(T::SCOUT).cell->state, CellStates::FREE);
    EXPECT_EQ(Card(T::FINDER).cell->state, CellStates::BLOCKED);
    EXPECT_TRUE(Card(T::SCOUT).properties->gameObject()->activeSelf());
    EXPECT_FALSE(Card(T::FINDER).properties->gameObject()->activeSelf());
    EXPECT_GT(SectorsWithButtons(), 0) << "its buttons are on the map";
    EXPECT_EQ(PlaysOf("TrollPanelSelect"), 1);

    // With a window in front, the HUD takes no taps: nothing changes.
    MapEventsManager::Instance->isDialog = true;
    // Makes sure that the guard is really on; without it, an unchanged selection after the tap
    // would prove little.
    ASSERT_FALSE(TrollPanel::IsHudActive());
    Tap(T::FINDER);
    EXPECT_EQ(Screen()->GetCurTroll(), &s);
    // The count is still 1, so the refused tap makes no sound either.
    EXPECT_EQ(PlaysOf("TrollPanelSelect"), 1);
    // The flag sits on the shared manager, so it is put back before the test ends.
    MapEventsManager::Instance->isDialog = false;
}

TEST_F(UnitPanel, ADeadVorlinsCardShowsItsHouseAndNoButtonsOnTheMap) {
    ITroll& w = Stand(T::WARRIOR, Near(4));
    Tap(T::WARRIOR);
    // Buttons must be there while the Warrior lives, or finding none after its death would show
    // nothing.
    ASSERT_GT(SectorsWithButtons(), 0);
    // Die is called directly here, without a blow, so the health is brought to 0 by hand first.
    w.parameters.health = 0;
    w.parameters.Die();
    engine->RunFor(3);
    // A dead Vorlin can still be selected. Its card then offers the house button in place of the
    // stats.
    Tap(T::WARRIOR);
    TrollPanelTroll& c = Card(T::WARRIOR);
    EXPECT_EQ(SectorsWithButtons(), 0);
    EXPECT_TRUE(c.buttonHouse->activeSelf());
    EXPECT_FALSE(c.properties->gameObject()->activeSelf());
    EXPECT_NE(c.face->shown.find("FaceDead"), std::string::npos);
    // Its house button opens the Vorlin's house.
    c.buttonHouse->GetComponent<eng::Button>()->Click();
    EXPECT_EQ(ScreenManager::Instance->currentScreen, static_cast<DialogScreen*>(ScreenManager::Instance->buildingWarriors));
    // The house has become the current screen, so the map's screen is opened again before the next
    // tap.
    ScreenManager::Instance->OpenScreen(Screen());
    // Unselected, it shows neither.
    Tap(T::FINDER);
    EXPECT_FALSE(c.buttonHouse->activeSelf());
    EXPECT_FALSE(c.properties->gameObject()->activeSelf());
}

TEST_F(UnitPanel, TheFindersQuartzBombIsItsAttackWithoutMarks) {
    ITroll& f = Stand(T::FINDER, Home(), 3);
    Give(f, F::QuartzBomb);
    f.UpdateBaseParameters();
    Tap(T::FINDER);
    f.UpdateView();
    BuildingParameterView& attack = *Card(T::FINDER).properties->attack;
    // The expected number is the bomb's explosion value from the dictionary, not the Finder's
    // attack as in the second half of the test.
    const int blast = FindsManager::Instance->dictionary->GetSFindWeapon(F::QuartzBomb)->explosion;
    EXPECT_EQ(attack.text->text(), std::to_string(blast));
    EXPECT_FALSE(attack.effectPicture->gameObject()->activeSelf());
    EXPECT_EQ(attack.text->color(), attack.colorNorm);

    // A potion marks the attack with its turns.
    f.inventory.Clear();
    // Works the values out again now that the bomb is gone. The bonus of 2 for 7 turns then shows
    // in two places: the label has the whole attack, and the small label beside it the 7 turns.
    f.UpdateBaseParameters();
    f.AddAttackBonus(2, 7);
    f.UpdateView();
    EXPECT_EQ(attack.text->text(), std::to_string(f.parameters.attack));
    EXPECT_TRUE(attack.effectPicture->gameObject()->activeSelf());
    EXPECT_EQ(attack.timeLostEffectView->text(), "7");
}

TEST_F(UnitPanel, APortraitFollowsTheMoodAndCrossFadesWhenItChanges) {
    ITroll& w = Stand(T::WARRIOR, Home());
    TrollPanelTroll& c = Card(T::WARRIOR);
    // A copy of the name, taken before the mood changes what the card shows.
    const std::string happy = c.face->shown;
    EXPECT_EQ(happy, "Vorlins/WARRIOR/Face");
    // 1 health of 10 is low enough for CalcMood to give mood 1, and the picture for that mood ends
    // in M1. The happy face has no such ending.
    w.parameters.healthMax = 10;
    w.parameters.health = 1;
    w.CalcMood();
    ASSERT_EQ(w.parameters.mood, 1);
    w.UpdateView();
    EXPECT_EQ(c.face->shown, "Vorlins/WARRIOR/FaceM1");
    EXPECT_TRUE(c.face->imageChanger->IsPlaying()) << "the change cross-fades";
    // A second refresh in the middle of the fade, with the mood unchanged. It must not keep the
    // fade going: after RunFor(2) the changer has stopped on the same picture.
    w.UpdateView();
    engine->RunFor(2);
    EXPECT_FALSE(c.face->imageChanger->IsPlaying());
    EXPECT_EQ(c.face->faceImage->picture(), "Vorlins/WARRIOR/FaceM1");
}

TEST_F(UnitPanel, TheOfferedEnemyCardShowsAnEnemyWhileItIsThere) {
    eng::GameObject* o = engine->scene().CreateObject("EnemyCard");
    auto* card = o->AddComponent<TrollPanelEnemy>();
    card->properties = o->AddComponent<TrollPanelEnemyProperties>();
    // Makes a named child with a parameter view and gives the view its label. The card writes its
    // numbers into that label, so it must be set before Show.
    auto stat = [&](const char* name) {
        auto* v = o->CreateChild(name)->AddComponent<BuildingParameterView>();
        v->text = v->gameObject()->AddComponent<eng::Label>();
        return v;
    };
    card->properties->health = stat("Health");
    card->properties->attack = stat("Attack");
    card->properties->tName = o->CreateChild("Name")->AddComponent<eng::Label>();
    Enemy* ant = Foe(Near(1), EnemyKinds::Ant, 9, 4);
    // Less than the maximum of 9, so that "6/9" shows which number comes first.
    ant->properties.health = 6;
    card->Show(*ant);
    EXPECT_TRUE(o->activeSelf());
    EXPECT_EQ(card->properties->health->text->text(), "6/9");
    EXPECT_EQ(card->properties->attack->text->text(), std::to_string(ant->properties.GetAttackWithBonus()));
    EXPECT_EQ(card->properties->tName->text(), LSM::S(LocalStrings::ENEMY_Ant_h));
    // The enemy is removed and one step is run before the card is refreshed. After this, ant must
    // not be read, and the card too has to manage without its enemy.
    MapManager::Instance->walkersManager->DestroyEnemy(ant);
    Step();
    card->UpdateView();
    EXPECT_EQ(card->properties->health->text->text(), "6/9") << "a card of an enemy gone stays as it was";
    card->Hide();
    EXPECT_FALSE(o->activeSelf());
}

TEST_F(UnitPanel, TheBagCountShowsSizeSixForSmallerBags) {
    // A size below six is written as 6, so 3 finds in a five-cell bag read "3/6". Sizes of 6, 7
    // and 12 are written as they are.
    EXPECT_EQ(TrollPanelBagIndicator::Text(3, 5), "3/6");
    EXPECT_EQ(TrollPanelBagIndicator::Text(0, 6), "0/6");
    EXPECT_EQ(TrollPanelBagIndicator::Text(7, 7), "7/7");
    EXPECT_EQ(TrollPanelBagIndicator::Text(2, 12), "2/12");
}

TEST_F(UnitPanel, AStatusPictureSwitchedOnTwiceFadesInOnce) {
    ITroll& t = Stand(T::SCOUT, Home());
    TrollInfographicImage& web = *Card(T::SCOUT).infographics->web;
    ASSERT_FALSE(web.gameObject()->activeSelf());
    // Sets the flag alone instead of calling Web(), as the picture needs nothing more.
    t.parameters.isWeb = true;
    t.UpdateView();
    EXPECT_TRUE(web.gameObject()->activeSelf());
    // Stops partway through the fade, which the two bounds confirm. With alpha still at 0, the
    // comparison below could not tell a fade left alone from one started over.
    engine->RunFor(0.2);
    const float midway = web.alpha;
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 1);
    t.UpdateView();
    EXPECT_FLOAT_EQ(web.alpha, midway) << "no second fade from the start";
    engine->RunFor(1);
    EXPECT_FLOAT_EQ(web.alpha, 1);
    t.parameters.isWeb = false;
    t.UpdateView();
    // The picture's object has to stay active while it fades, and is switched off once the fade is
    // done.
    EXPECT_TRUE(web.gameObject()->activeSelf()) << "fading out";
    engine->RunFor(1);
    EXPECT_FALSE(web.gameObject()->activeSelf());
    EXPECT_FALSE(Card(T::SCOUT).infographics->torch->gameObject()->activeSelf()) << "the torch never shows";
}

TEST_F(UnitPanel, TheBagOpensUnderTheCurrentCardAndFollowsTheSelection) {
    ITroll& f = Stand(T::FINDER, Home(), 3);
    // The finds go into cells 0 and 1 in this order, so the Stone is the one looked for in the
    // second cell.
    Give(f, F::Wood);
    Give(f, F::Stone);
    Stand(T::WARRIOR, Near(1));
    Tap(T::FINDER);
    Panel().OpenInventory();
    EXPECT_TRUE(Panel().isInventoryOpen);
    EXPECT_TRUE(Card(T::FINDER).inventory->gameObject()->activeSelf());
    EXPECT_FALSE(Card(T::FINDER).buttonBag->activeSelf());
    // Compares pointers: the open bag shows the Vorlin's own find, not a copy of it.
    EXPECT_EQ(Card(T::FINDER).inventory->cells[1]->GetFind(), f.inventory.GetFind(1));
    // The bag is still open when the other card is tapped, so it moves to that card instead of
    // closing.
    Tap(T::WARRIOR);
    EXPECT_FALSE(Card(T::FINDER).inventory->gameObject()->activeSelf());
    EXPECT_TRUE(Card(T::WARRIOR).inventory->gameObject()->activeSelf());
    EXPECT_EQ(Count(f, F::Stone), 1) << "the bag view let go of the finds, the bag keeps them";
    Screen()->Close();
    EXPECT_FALSE(Panel().isInventoryOpen) << "the map's close shuts the bag";
    // One closing sound in total, so moving the open bag from the Finder to the Warrior made none.
    EXPECT_EQ(PlaysOf("BagClose"), 1);
    // And so does the end of the player's turn.
    ScreenManager::Instance->OpenScreen(Screen());
    Panel().OpenInventory();
    ASSERT_TRUE(Panel().isInventoryOpen);
    EndTurn();
    EXPECT_FALSE(Panel().isInventoryOpen);
}

TEST_F(UnitPanel, HandingOverAtNoStepsStillHandsItOverAndAFullBagRefusesIt) {
    ITroll& f = Stand(T::FINDER, Home(), 1);
    Give(f, F::Wood);
    Give(f, F::Stone);
    ITroll& s = Stand(T::SCOUT, Near(1));
    Tap(T::FINDER);
    Press<ActionExchange>(Near(1), f);
    TrollPanelExchange& ex = *Card(T::FINDER).exchange;
    ASSERT_TRUE(ex.IsOpen()) << "the exchange action opens the bag in exchange mode";
    // The exchange was opened while the Finder could still act, and the steps go to 0 only
    // afterwards. The hand-over must still work, and the count must stay at 0 instead of going
    // below it.
    f.parameters.power = 0;
    // The argument is the giver's cell: 1 is the Stone and 0, used further down, the Wood.
    ex.HandOver(1);
    EXPECT_EQ(Count(s, F::Stone), 1);
    EXPECT_EQ(Count(f, F::Stone), 0);
    EXPECT_EQ(f.parameters.power, 0);
    EXPECT_TRUE(BoxShows(LocalStrings::MESSAGE_FindExchanged_h));
    EXPECT_FALSE(Panel().isInventoryOpen);
    // Closes the message, so the next check on a box can't be met by this one.
    ScreenManager::Instance->interfaceBlock->CloseAllModalDialogs();

    // The receiver's bag fills while the exchange is open: nothing moves, the box says why.
    f.parameters.power = 2;
    // Opened directly this time, while the Scout still has room; the loop below then fills its
    // bag.
    Panel().OpenExchangeInventory(f, s);
    while (!s.inventory.IsFull()) Give(s, F::Grass);
    ex.HandOver(0);
    EXPECT_EQ(Count(f, F::Wood), 1);
    // The refusal is free: both steps are still there.
    EXPECT_EQ(f.parameters.power, 2);
    EXPECT_TRUE(BoxShows(LocalStrings::MESSAGE_FullBag_h));
    ScreenManager::Instance->interfaceBlock->CloseAllModalDialogs();

    // The receiver walked off: no hand-over.
    s.inventory.Clear();
    // The Scout's bag has just been emptied, so a full bag can't be the reason for the refusal
    // that follows.
    Panel().OpenExchangeInventory(f, s);
    // The Scout moves after the exchange was opened next to the Finder, so HandOver has to look at
    // the place again itself.
    s.walker->SetSector(&SecondRing());
    ex.HandOver(0);
    // Both bags are checked, since a refused find must be neither lost nor doubled.
    EXPECT_EQ(Count(f, F::Wood), 1);
    EXPECT_EQ(Count(s, F::Wood), 0);
}

TEST_F(UnitPanel, AttentionIsTheVorlinsFlagAndSelectingClearsIt) {
    ITroll& s = Stand(T::SCOUT, Home());
    // Set through the panel and read back from the Vorlin: the panel, the card's marker and the
    // save record share this one flag, which is why the tap below clears the marker too.
    Panel().SwitchAttention(T::SCOUT, true);
    EXPECT_TRUE(s.isAttention) << "saved with the Vorlin";
    EXPECT_TRUE(Panel().IsAttention(T::SCOUT));
    EXPECT_TRUE(Card(T::SCOUT).attentionMarkerView->gameObject()->activeSelf());
    Tap(T::SCOUT);
    EXPECT_FALSE(s.isAttention);
    EXPECT_FALSE(Card(T::SCOUT).attentionMarkerView->gameObject()->activeSelf());
}

}  // namespace
}  // namespace unitstest
