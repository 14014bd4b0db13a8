// The house dialog in the real game: the perk row of each kind (which perks, their pictures with
// and without tools, alive and dead, what a tap says, a tool dropped into the open bag switching
// its perk on at once), the attack the Finder shows with a quartz bomb, and the mood bubble.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "VillageGame.h"
#include "engine/ui.h"
#include "frame/base/Sounds.h"
#include "frame/services/DifficultManager.h"
#include "units/CellControllerTrollInventory.h"
#include "localisation/LSM.h"
#include "map/MapManager.h"
#include "map/WorldManager.h"
#include "map/SectorsStructure.h"
#include "units/ActionDictionary.h"
#include "units/TrollWalker.h"
#include "units/TrollsManager.h"
#include "village/screens/BuildingCitizenInventory.h"
#include "village/screens/BuildingInfo.h"
#include "village/screens/BuildingLiveHouseDialog.h"
#include "village/screens/BuildingParameterView.h"
#include "village/screens/BuildingView.h"
#include "village/screens/UiImageChanger.h"
#include "village/screens/VillageScreen.h"

namespace {

using villagetest::VillageGame;
using A = ActionTypes;
using K = FindKinds;
using L = LocalStrings;

// One row of test data for each kind of Vorlin, so that the same checks can run over the four
// houses.
struct House {
    TrollTypes kind;
    BuildingTypes building;
    // A pointer to a member of ScreenManager: it names which dialog to use, and is applied to the
    // live instance when the house is opened.
    BuildingLiveHouseDialog* ScreenManager::*dialog;
    // The kind's actions that are perks, in the kind's own order.
    std::vector<A> perks;
    // A tool and the perk it brings.
    K tool;
    // Must be one of perks, since a test searches that list for it without an end check.
    A toolPerk;
};

// Built on the first call and shared afterwards. Tests pick rows by index, so the order counts: 0
// is the Finder, 1 the Scout, 2 the Warrior and 3 the Princess.
const std::vector<House>& Houses() {
    static const std::vector<House> houses = {
        {TrollTypes::FINDER, BuildingTypes::FINDERS, &ScreenManager::buildingFinders,
         {A::Hack, A::Mine, A::Fish, A::Bomb, A::FinderArmor}, K::StoneAxe, A::Hack},
        {TrollTypes::SCOUT, BuildingTypes::SCOUTS, &ScreenManager::buildingScouts,
         {A::Research, A::RemWeb, A::Bow, A::Torch, A::UnTorch}, K::Bow, A::Bow},
        {TrollTypes::WARRIOR, BuildingTypes::BARRACKS, &ScreenManager::buildingWarriors,
         {A::Attack, A::Hill, A::Tame, A::HeavyArmor}, K::Cudgel, A::Attack},
        {TrollTypes::PRINCESS, BuildingTypes::PRINCESS, &ScreenManager::buildingPrincess,
         {A::Trap, A::Terramorph, A::Fireball, A::PrincessArmor}, K::MagicWand, A::Fireball},
    };
    return houses;
}

// Actions a Vorlin has without carrying anything: those no find grants.
bool NeedsNoTool(A a) { return a == A::Research || a == A::RemWeb || a == A::UnTorch; }

class HouseDialog : public VillageGame {
protected:
    ScreenManager& SM() { return *ScreenManager::Instance; }
    // The Vorlin alive, at home and carrying nothing; its house shown and already described.
    BuildingLiveHouseDialog& OpenHouse(const House& h) {
        Building& house = B(h.building);
        house.SwitchOn(true);
        // Marks the house as already described, so that opening it goes to the dialog itself.
        house.isLearnOpened = true;
        ITroll& t = Troll(h.kind);
        // The flag and the health are set together, since a Vorlin with one and not the other
        // would be half dead.
        t.parameters.isDead = false;
        t.parameters.health = t.parameters.healthMax;
        t.walker->GoToSector(MapManager::Instance->sectorsStructure->GetCentralSector());
        // Empties the bag, so a test that needs a tool has to add it after this call.
        t.inventory.Clear();
        BuildingLiveHouseDialog& dialog = *(SM().*h.dialog);
        SM().OpenScreen(SM().villageScreen);
        // The village screen is opened first and passed along as the screen the dialog belongs to.
        SM().OpenScreen(&dialog, SM().villageScreen);
        return dialog;
    }
    static std::vector<BuildingCitizenPerk*>& Slots(BuildingLiveHouseDialog& d) { return d.citizen->perks->perks; }
    static std::string Picture(A a, bool on) {
        const sAction& row = ActionDictionary::Row(a);
        // Gives the picture's name without an extension, the form picture() returns. The test that
        // looks for the files adds the extension itself.
        return "Actions/" + (on ? row.spriteOn : row.spriteBlock);
    }
};

}  // namespace

TEST_F(HouseDialog, EachHouseListsItsKindsPerksInOrderAndHidesTheSpareSlots) {
    for (const House& h : Houses()) {
        BuildingLiveHouseDialog& dialog = OpenHouse(h);
        auto& slots = Slots(dialog);
        // Stops the test before the loops below rely on a slot for each perk.
        ASSERT_GE(slots.size(), h.perks.size()) << "a slot for every perk of the kind";
        EXPECT_EQ(dialog.citizen->perks->actions, h.perks);
        for (size_t i = 0; i < slots.size(); ++i) {
            BuildingCitizenPerk& slot = *slots[i];
            // Slots past the end of the list have no perk to compare with, so they are checked for
            // being hidden and then skipped.
            if (i >= h.perks.size()) {
                EXPECT_FALSE(slot.gameObject()->activeSelf()) << "spare slot " << i;
                continue;
            }
            const A a = h.perks[i];
            // The bag is empty here, so the perks that are on must be exactly those that need no
            // tool.
            const bool on = NeedsNoTool(a);
            EXPECT_TRUE(slot.gameObject()->activeSelf());
            EXPECT_EQ(slot.action, a);
            EXPECT_EQ(slot.isAv, on) << static_cast<int>(a);
            EXPECT_EQ(slot.actionImage->picture(), Picture(a, on)) << static_cast<int>(a);
            // Every action is had from the first level: the level mark says so.
            EXPECT_EQ(slot.levelRequImage->picture(), "UI/Village/PerkLevel0");
        }
        dialog.CloseToVillage();
    }
}

// A picture name without a file would not show up in the tests that compare names, so this one
// looks for the files on disk, with both the on and the blocked picture of every perk.
TEST_F(HouseDialog, EveryPerkAndLevelPictureIsDrawn) {
    namespace fs = std::filesystem;
    const fs::path assets(VORLINS_ASSETS_DIR);
    BuildingLiveHouseDialog& dialog = OpenHouse(Houses()[0]);
    for (const std::string& level : Slots(dialog)[0]->spritesLevel)
        EXPECT_TRUE(fs::exists(assets / (level + ".svg"))) << level;
    EXPECT_EQ(Slots(dialog)[0]->spritesLevel.size(), 5u) << "levels 0 to 4";
    for (const House& h : Houses())
        for (A a : h.perks)
            for (bool on : {true, false}) EXPECT_TRUE(fs::exists(assets / (Picture(a, on) + ".svg"))) << Picture(a, on);
}

TEST_F(HouseDialog, ADeadVorlinsPerksAreAllBlocked) {
    for (const House& h : Houses()) {
        ITroll& t = Troll(h.kind);
        BuildingLiveHouseDialog& dialog = OpenHouse(h);
        // OpenHouse revives the Vorlin and empties his bag, so the tool and the death are set
        // after it. The dialog is then opened a second time to draw them.
        dialog.CloseToVillage();
        t.inventory.AddFind(0, Make(h.tool));
        t.parameters.isDead = true;
        t.parameters.health = 0;
        SM().OpenScreen(&dialog, SM().villageScreen);
        // The tool in the bag makes this stricter: neither a carried tool nor a perk that needs
        // none, such as Research, may stay on.
        for (size_t i = 0; i < h.perks.size(); ++i) {
            EXPECT_FALSE(Slots(dialog)[i]->isAv) << static_cast<int>(h.perks[i]);
            EXPECT_EQ(Slots(dialog)[i]->actionImage->picture(), Picture(h.perks[i], false));
        }
        dialog.CloseToVillage();
        t.parameters.isDead = false;
        t.parameters.health = t.parameters.healthMax;
    }
}

TEST_F(HouseDialog, ATapOnAPerkTellsWhatItDoesInTheColourOfItsAvailability) {
    const House& scout = Houses()[1];
    BuildingLiveHouseDialog& dialog = OpenHouse(scout);
    struct Case {
        size_t slot;
        L name, description;
        bool good;
    };
    // With an empty bag the Scout has Research in slot 0, which needs no tool, but not Bow in slot
    // 2. One tap therefore gives the good colour and the other does not.
    const Case cases[] = {{0, L::ACTIONS_Research_h, L::ACTIONS_Research_d, true},
                          {2, L::ACTIONS_Bow_h, L::ACTIONS_Bow_d, false}};
    for (const Case& c : cases) {
        Slots(dialog)[c.slot]->gameObject()->GetComponent<eng::Button>()->Click();
        ASSERT_TRUE(BoxShown()) << c.slot;
        EXPECT_EQ(BoxHeader(), LSM::S(c.name));
        EXPECT_EQ(BoxText(), LSM::S(c.description));
        EXPECT_EQ(Box().isGood, c.good) << c.slot;
        Box().Close();
        // Gives the closed box time to go away, so that the next BoxShown() answers for the new
        // tap.
        engine->RunFor(0.5);
    }
}

TEST_F(HouseDialog, DroppingAToolIntoTheOpenBagSwitchesItsPerkOnAtOnce) {
    for (const House& h : Houses()) {
        BuildingLiveHouseDialog& dialog = OpenHouse(h);
        // Finds the slot by the perk itself, because its place differs: slot 0 for the Finder and
        // the Warrior, slot 2 for the Scout and the Princess.
        size_t slot = 0;
        while (h.perks[slot] != h.toolPerk) ++slot;
        ASSERT_FALSE(Slots(dialog)[slot]->isAv);
        // Uses the cell shown in the dialog and not the Vorlin's inventory directly, so the drop
        // takes the path that has to redraw the perks.
        CellControllerTrollInventory& cell = *dialog.citizen->inventory->cells[1];
        ::Find* tool = Make(h.tool);
        ASSERT_TRUE(cell.IsAvailable(*tool));
        cell.PlaceFind(tool);
        // The engine is not stepped between the drop and this check, so the perk must switch
        // within the call itself.
        EXPECT_TRUE(Slots(dialog)[slot]->isAv) << static_cast<int>(h.kind);
        EXPECT_EQ(Slots(dialog)[slot]->actionImage->picture(), Picture(h.toolPerk, true));
        // Taken out again, the perk goes with it.
        cell.RemoveFind();
        EXPECT_FALSE(Slots(dialog)[slot]->isAv) << static_cast<int>(h.kind);
        EXPECT_EQ(Slots(dialog)[slot]->actionImage->picture(), Picture(h.toolPerk, false));
        dialog.CloseToVillage();
        // The tool is out of the cell and no longer needed, so it is taken out of the game before
        // the next house.
        tool->TakeOutOfPlay();
    }
}

TEST_F(HouseDialog, TheFinderWithAQuartzBombShowsTheBlastAsHisAttackAndNoOtherKindDoes) {
    struct Case {
        size_t house;
        std::string want;  // empty: the Vorlin's own attack
    };
    // The Finder must show 20 in place of his own attack. The Warrior carries the same bomb and
    // must still show his own number.
    const Case cases[] = {{0, "20"}, {2, ""}};
    for (const Case& c : cases) {
        const House& h = Houses()[c.house];
        ITroll& t = Troll(h.kind);
        BuildingLiveHouseDialog& dialog = OpenHouse(h);
        // The first opening brings the Vorlin home with an empty bag. The bomb is added while the
        // dialog is closed, and the second opening draws it.
        dialog.CloseToVillage();
        t.inventory.AddFind(2, Make(K::QuartzBomb));
        SM().OpenScreen(&dialog, SM().villageScreen);
        BuildingParameterView& attack = *dialog.citizen->properties->attack;
        const std::string want = c.want.empty() ? std::to_string(t.parameters.attack) : c.want;
        EXPECT_EQ(attack.text->text(), want) << static_cast<int>(h.kind);
        // The blast replaces the number outright, so nothing around it may look like a bonus:
        // plain colour, no effect picture and no count of turns.
        if (!c.want.empty()) {
            EXPECT_EQ(attack.text->color(), attack.colorNorm) << "no bonus colour";
            EXPECT_FALSE(attack.effectPicture->gameObject()->activeSelf());
            EXPECT_EQ(attack.timeLostEffectView->text(), "") << "no turns";
        }
        dialog.CloseToVillage();
    }
}

TEST_F(HouseDialog, TheBubbleTakesOneMoodAFrameOnlyWhileItsHouseIsOpen) {
    const House& h = Houses()[2];
    ITroll& t = Troll(h.kind);
    // Drops moods left from the start of the game, so the counts below begin at zero.
    t.messageProcessor.Clear();
    BuildingLiveHouseDialog& dialog = OpenHouse(h);
    BuildingCitizenMessageView& bubble = *dialog.citizen->properties->message;
    // The house is closed before the moods are added, so that none of them is taken before the
    // first check.
    dialog.CloseToVillage();
    for (MessageTypes m : {MessageTypes::GOOD, MessageTypes::GARBAGE, MessageTypes::BAD}) t.messageProcessor.Add(m);
    // Many frames pass here, and an open bubble would have used up the three moods in that time.
    engine->RunFor(0.5);
    EXPECT_EQ(t.messageProcessor.messages.size(), 3u) << "a closed house leaves the moods waiting";
    SM().OpenScreen(&dialog, SM().villageScreen);
    engine->Step();
    EXPECT_EQ(t.messageProcessor.messages.size(), 2u) << "one a frame";
    // Two more frames take the remaining two moods, one each: 3, 2, 1, 0.
    engine->Step();
    engine->Step();
    EXPECT_FALSE(t.messageProcessor.IsMessage());
    EXPECT_TRUE(bubble.isShow);
    EXPECT_EQ(bubble.messageImage->picture(), "UI/House/MoodBad") << "the last one stays";
    // The two checks stand on either side of the end of the showing time: 0.2 before it the bubble
    // is still up, and after another 0.4, which is 0.2 past it, the bubble is gone.
    engine->RunFor(bubble.showTimeBase - 0.2);
    EXPECT_TRUE(bubble.isShow);
    engine->RunFor(0.4);
    EXPECT_FALSE(bubble.isShow);
    EXPECT_FALSE(bubble.bgImage->gameObject()->activeSelf());
}

TEST_F(HouseDialog, AfterAHardRevivalTheHeaderFadesToTheLowerHouseAndThePageRedrawsForTheLivingVorlin) {
    const House& h = Houses()[1];
    ITroll& scout = Troll(h.kind);
    // The preset is chosen before the dialog opens, because the button that revives a dead Vorlin
    // in his house is offered on the hard one.
    DifficultManager::Instance->difLevel = &DifficultManager::Instance->lHard;
    BuildingLiveHouseDialog& dialog = OpenHouse(h);
    dialog.CloseToVillage();
    // Level 2 leaves a level to pay with and tells one revival from two: one ends at level 1, two
    // would go lower.
    V().SetupBuilding(h.building, 2, false);
    scout.parameters.isDead = true;
    scout.parameters.health = 0;
    SM().OpenScreen(&dialog, SM().villageScreen);
    BuildingImage& header = *dialog.info->mainImage;
    // Asks the building's own view for the level 1 picture, so the test does not depend on a file
    // name.
    const std::string level1 = dynamic_cast<BuildingView*>(B(h.building).buildingView.get())->GetUpgradeSpriteByLevel(1);
    // Clears the list of played sounds, so that the count below covers the two taps and nothing
    // before them.
    engine->audio().ClearPlayed();
    dialog.citizen->trollIsOut->buttonResTroll->Click();
    // The second tap comes at once, while the button is still fading out, and must not pay for
    // another revival.
    dialog.citizen->trollIsOut->buttonResTroll->Click();
    const std::string healing(SoundClipName(Sounds::ActionHealth));
    int heard = 0;
    // Music is left out, so only a sound effect with the healing clip is counted.
    for (const auto& p : engine->audio().Played()) heard += !p.music && p.clip == healing;
    EXPECT_EQ(heard, 1) << "one revival, however often the fading button is tapped";
    EXPECT_EQ(B(h.building).level, 1);
    EXPECT_TRUE(header.imageChanger->IsPlaying()) << "the picture cross-fades";
    // The main image already holds the new picture while the fade is running, and it must still
    // hold it after the fade ends.
    EXPECT_EQ(header.imageMain->picture(), level1);
    engine->RunFor(1.5);
    EXPECT_FALSE(header.imageChanger->IsPlaying());
    EXPECT_EQ(header.imageMain->picture(), level1);
    EXPECT_TRUE(dialog.citizen->inventory->gameObject()->activeSelf());
    EXPECT_FALSE(dialog.citizen->trollIsOut->gameObject()->activeSelf());
    EXPECT_TRUE(dialog.info->upgradeBlock->buttonUpgrade->gameObject()->activeSelf()) << "upgrading is offered again";
    EXPECT_EQ(dialog.citizen->properties->trollCell->state, CellStates::FREE) << "the portrait takes food again";
    // Slot 0 is Research, which needs no tool, so it comes back with the Vorlin's life even though
    // his bag is empty.
    EXPECT_TRUE(Slots(dialog)[0]->isAv) << "its own perks are back";
    EXPECT_EQ(dialog.citizen->properties->health->text->text(),
              std::to_string(scout.parameters.health) + "/" + std::to_string(scout.parameters.healthMax));
}

namespace {

// The same game in Russian, where a name changes its ending after "возродит" and "призвать".
class HouseDialogRu : public test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The language is passed in at launch, so the labels and names are Russian from the start.
        Launch(eng::Backend::Headless, 1280, 720, "ru");
        StartToNewGame();
        // Lets the opening of the new game play out before the test starts to open screens.
        engine->RunFor(1.5);
    }
};

}  // namespace

// Goes through the four houses twice over: first with the Vorlin away on the map, then with him
// dead on the normal and the hard preset.
TEST_F(HouseDialogRu, EachHouseSaysItsOwnVorlinIsOutAndNamesTheDeadInTheAccusative) {
    struct Case {
        size_t house;
        // The form of the name expected inside the sentence about the dead Vorlin, written out
        // here so that the test does not take it from the code it checks.
        const char* accusative;
        L out;
    };
    const Case cases[] = {{0, "Мякиша", L::LABEL_FinderIsOut},
                          {1, "Крадича", L::LABEL_ScoutIsOut},
                          {2, "Крокси", L::LABEL_WarriorIsOut},
                          {3, "Горди", L::LABEL_PrincessIsOut}};
    auto& sm = *ScreenManager::Instance;
    auto& dif = *DifficultManager::Instance;
    Village& v = WorldManager::Instance->village;
    for (const Case& c : cases) {
        const House& h = Houses()[c.house];
        Building& house = v.GetBuilding(h.building);
        house.SwitchOn(true);
        house.isLearnOpened = true;
        ITroll& t = *TrollsManager::Instance->GetTroll(h.kind);
        BuildingLiveHouseDialog& dialog = *(sm.*h.dialog);
        BuildingLiveHouseTrollIsOut& panel = *dialog.citizen->trollIsOut;
        // Away on the map: the house's own words for its Vorlin.
        t.walker->GoToSector(MapManager::Instance->sectorsStructure->GetSector(6, 7));
        sm.OpenScreen(sm.villageScreen);
        sm.OpenScreen(&dialog, sm.villageScreen);
        // Looks at the whole chain of parents, so the label also has to sit in a panel that is
        // itself shown.
        ASSERT_TRUE(panel.textTrollIsOut->gameObject()->activeInHierarchy()) << c.accusative;
        EXPECT_EQ(panel.textTrollIsOut->text(), LSM::S(c.out));
        // Dead, on each preset.
        t.parameters.isDead = true;
        t.parameters.health = 0;
        // The dialog stays open between the presets, so UpdateView has to redraw both the sentence
        // and the buttons for the new one.
        for (bool hard : {false, true}) {
            // The two presets are objects of different types, so one side is cast to the common
            // base to give the conditional a single type.
            dif.difLevel = hard ? static_cast<const IDifLevel*>(&dif.lHard) : &dif.lNorm;
            dialog.UpdateView();
            // The sentence is built from a beginning, the name and an ending. For the Finder on
            // the hard preset that is Hard1, then "Мякиша", then Hard2.
            const std::string want = hard ? LSM::S(L::LABEL_VorlinIsDeadHard1) + c.accusative + LSM::S(L::LABEL_VorlinIsDeadHard2)
                                          : LSM::S(L::LABEL_VorlinIsDead1) + c.accusative + LSM::S(L::LABEL_VorlinIsDead2);
            EXPECT_EQ(panel.textTrollIsDead->text(), want);
            EXPECT_EQ(panel.buttonResTroll->gameObject()->activeSelf(), hard) << c.accusative;
            // A dead Vorlin is not out on the map, so the button for finding him must stay hidden
            // on both presets.
            EXPECT_FALSE(panel.buttonFindTroll->gameObject()->activeSelf());
        }
        dialog.CloseToVillage();
        // Brings the Vorlin back to full health, so one house's death is not carried into the
        // checks of the next.
        t.parameters.isDead = false;
        t.parameters.health = t.parameters.healthMax;
    }
}
