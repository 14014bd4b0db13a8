/*
 * Runs the language choice in a whole LangWorld, with its engine, scene and manager, and reads the
 * outcome off labels, pictures and static lookups. Views and their localiser are set up before
 * Started(), which picks the language from the device and fills the keyed labels. Later changes go
 * through ChoseLocal, SelectEng or a button click, and each must reach what is already open. The
 * manager is shared through LangManager::Instance, so a world has to be gone before the next one
 * starts.
 */
#include <gtest/gtest.h>

#include "engine/canvas.h"
#include "engine/graphics.h"
#include "engine/text.h"
#include "engine/ui.h"
#include "lang_world.h"
#include "localisation/screens/LangButton.h"
#include "localisation/LSM.h"
#include "localisation/LangManagerViewLocalizator.h"

namespace {

// Only stores the key: the label shows no translated text until a localiser has run over it. An
// empty key marks a label whose text is set by code.
eng::Label* KeyedLabel(eng::GameObject* parent, const char* name, const char* key) {
    auto* o = parent->scene().CreateObject(name, parent);
    o->AddComponent<eng::RectTransform>(eng::Vec2{400, 40});
    auto* label = o->AddComponent<eng::Label>();
    label->localisationKey = key;
    return label;
}

}  // namespace

TEST(LangSwitch, ReLocalisesEveryOpenViewAndDropsTheTextCache) {
    LangWorld world("en", eng::Backend::Software);
    eng::Scene& scene = world.engine.scene();
    auto* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<eng::Canvas>();
    auto* screens = scene.CreateObject("Screens", canvas);
    auto* menu = scene.CreateObject("MainMenu", screens);
    eng::Label* newGame = KeyedLabel(menu, "NewGame", "BUTTON_NEW_GAME");
    eng::Label* misspelt = KeyedLabel(menu, "Princess", "BUTTON_PRINCES");
    eng::Label* byCode = KeyedLabel(menu, "Counter", "");
    // Without a key this text belongs to the code, so the start and both switches must leave it
    // alone.
    byCode->SetText("3 / 15");
    auto* village = scene.CreateObject("Village", screens);
    // The screen is switched off to show that hidden views are translated as well; otherwise they
    // would open in the old language.
    village->SetActive(false);
    eng::Label* hidden = KeyedLabel(village, "Title", "LABEL_Vorlins");
    auto* own = world.managerObject->AddComponent<LangManagerViewLocalizator>();
    own->parents = {screens};
    world.manager->viewLocalizator = own;

    world.Started();
    EXPECT_EQ(newGame->text(), "New Game");
    EXPECT_EQ(hidden->text(), "Vorlins");
    EXPECT_EQ(misspelt->text(), "N_T");
    EXPECT_EQ(byCode->text(), "3 / 15");

    // A window built later fills its own texts with its own localiser.
    auto* window = scene.CreateObject("DifficultyDialog", canvas);
    auto* windowLocalizer = window->AddComponent<LangManagerViewLocalizator>();
    // The window hangs under the canvas and not under Screens, so the manager's own localiser does
    // not cover it. It is filled by hand here, but the later switches must reach it too.
    windowLocalizer->parents = {window};
    eng::Label* casual = KeyedLabel(window, "Casual", "LABEL_DifChose_Casual");
    windowLocalizer->LocalizeViews();
    EXPECT_EQ(casual->text(), "Casual");

    // One step draws the labels and fills the cache. Without it the zero after the switch would
    // prove nothing.
    world.engine.Step();
    EXPECT_GT(world.engine.graphics().text().cachedCount(), 0u);

    world.manager->ChoseLocal(Locals::Rus);
    EXPECT_EQ(world.engine.graphics().text().cachedCount(), 0u);
    EXPECT_EQ(newGame->text(), "Новая игра");
    EXPECT_EQ(hidden->text(), "Ворлины");
    EXPECT_EQ(casual->text(), "Просто");
    EXPECT_EQ(misspelt->text(), "N_T");
    EXPECT_EQ(byCode->text(), "3 / 15");

    // Switching back shows that labels are refilled from their keys, not from the text they last
    // showed.
    world.manager->ChoseLocal(Locals::Eng);
    EXPECT_EQ(newGame->text(), "New Game");
    EXPECT_EQ(hidden->text(), "Vorlins");
    EXPECT_EQ(casual->text(), "Casual");
}

TEST(LangSwitch, EveryStartFollowsTheDevicesLanguage) {
    struct Case { const char* device; Locals expected; };
    const Case cases[] = {
        {"ru", Locals::Rus}, {"ru_RU.UTF-8", Locals::Rus}, {"en_GB", Locals::Eng},
        {"uk", Locals::Eng}, {"be", Locals::Eng}, {"de", Locals::Eng},
    };
    for (const Case& c : cases) {
        LangWorld world(c.device);
        EXPECT_EQ(world.Started().local, c.expected) << c.device;
    }
    {
        // A choice made by hand lasts only as long as its world. The closing brace destroys it,
        // which clears Instance, and the next start follows the device again.
        LangWorld first("ru");
        first.Started().SelectEng();
        EXPECT_EQ(LSM::S(LocalStrings::MESSAGE_Task), "Task");
    }
    EXPECT_EQ(LangManager::Instance, nullptr);
    LangWorld again("ru");
    EXPECT_EQ(again.Started().local, Locals::Rus);
    EXPECT_EQ(LSM::S(LocalStrings::MESSAGE_Task), "Задача");
}

TEST(LangSwitch, TheLanguageButtonSwitchesAndShowsTheLanguageInUse) {
    LangWorld world("ru");
    auto* menuLabels = world.engine.scene().CreateObject("Menu");
    eng::Label* label = KeyedLabel(menuLabels, "Continue", "BUTTON_CONTINUE");
    auto* own = world.managerObject->AddComponent<LangManagerViewLocalizator>();
    own->parents = {menuLabels};
    world.manager->viewLocalizator = own;
    LangManager& m = world.Started();

    auto* buttonObject = world.engine.scene().CreateObject("LangButton");
    auto* button = buttonObject->AddComponent<eng::Button>();
    auto* image = buttonObject->AddComponent<eng::Image>();
    auto* lang = buttonObject->AddComponent<LangButton>();
    lang->image = image;
    lang->iEng = "Menu/FlagEng";
    lang->iRus = "Menu/FlagRus";
    // The flag is that of the language in use, not of the one a click would switch to.
    lang->UpdateView();
    EXPECT_EQ(image->picture(), "Menu/FlagRus");
    EXPECT_EQ(label->text(), "Далее");

    button->Click();
    EXPECT_EQ(m.local, Locals::Eng);
    EXPECT_EQ(image->picture(), "Menu/FlagEng");
    EXPECT_EQ(label->text(), "Run");

    button->Click();
    EXPECT_EQ(m.local, Locals::Rus);
    EXPECT_EQ(image->picture(), "Menu/FlagRus");
    EXPECT_EQ(label->text(), "Далее");
}

TEST(LangSwitch, TheOpenTextQuestRedrawsAfterASwitch) {
    LangWorld world("en");
    LangManager& m = world.Started();
    std::vector<std::string> redrawn;
    // The text is read inside the callback, so the new language must already be in force when it
    // is called.
    m.onLocalChanged = [&] { redrawn.push_back(LSMTQ::S(TQLocalStrings::chapter)); };
    m.ChoseLocal(Locals::Rus);
    m.SelectEng();
    EXPECT_EQ(redrawn, (std::vector<std::string>{"Глава ", "Chapter "}));
}
