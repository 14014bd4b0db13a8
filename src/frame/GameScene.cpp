/*
 * Builds two scenes in code and switches from the first to the second. BuildPreLoadScene makes a
 * camera and a canvas whose buttons call PreLoadScreen's start methods. BuildGameScene makes the
 * camera, managers and canvas, hands the screens to ScreenManager and leaves the three roots
 * switched off. ShowGameScene removes the first camera and switches those roots on, so it has to
 * run after BuildGameScene. The menu and village buttons look managers up through Instance when
 * pressed, not while the scene is being built.
 */
#include "frame/GameScene.h"

#include "campaign/LevelManager.h"
#include "engine/camera.h"
#include "engine/ui_builder.h"
#include "frame/AchivManager.h"
#include "frame/DialogManager.h"
#include "frame/DifficultManager.h"
#include "frame/DonateManager.h"
#include "frame/GameManager.h"
#include "frame/LoadingMessenger.h"
#include "frame/LoadingScreen.h"
#include "frame/MainMenuScreen.h"
#include "frame/PrefabManager.h"
#include "frame/PreLoadScreen.h"
#include "frame/ScreenManager.h"
#include "frame/ServicesManager.h"
#include "frame/SetupManager.h"
#include "frame/SoundManager.h"
#include "frame/StartLoader.h"
#include "items/CellsManager.h"
#include "items/FindsManager.h"
#include "localisation/LangManager.h"
#include "map/MapEventsManager.h"
#include "map/MapManager.h"
#include "map/MapScreen.h"
#include "map/QuestManager.h"
#include "map/WeatherManager.h"
#include "map/WorldManager.h"
#include "textquest/TQManager.h"
#include "textquest/TQScreen.h"
#include "units/TrollsManager.h"
#include "village/VillageScreen.h"

using namespace eng;

namespace {

// BuildGameScene and ShowGameScene find the roots by these names, so they must match the names the
// objects are created with. The order counts too: the managers come on before the canvas, whose
// loader is given them.
constexpr const char* kGameRootNames[] = {"Main Camera", "Managers", "Canvas"};
const Color kInk = Color::Hex(0x3b2410);

template <class M>
M* AddManager(GameObject* block, const char* name) {
    // Each manager gets a child object of its own; BuildGameScene finds ScreenManager again by
    // this name.
    return block->CreateChild(name)->AddComponent<M>();
}

// The scene's order of the managers is their start-up order. It meets every need of one
// manager's set-up on another: the dialogs before the levels; the map before the Vorlins and the
// difficulty; the cells, finds, texts, levels, map, sound, Vorlins and world before the screens.
void BuildManagers(Scene& scene) {
    GameObject* block = scene.CreateObject("Managers");
    AddManager<AchivManager>(block, "AchivManager");
    AddManager<ServicesManager>(block, "ServicesManager");
    AddManager<GameManager>(block, "GameManager");
    AddManager<SetupManager>(block, "SetupManager");
    AddManager<SoundManager>(block, "SoundManager");
    AddManager<LangManager>(block, "LangManager");
    PrefabManager::Build(block->scene(), block);
    AddManager<DonateManager>(block, "DonateManager");
    AddManager<DialogManager>(block, "DialogManager");
    AddManager<LevelManager>(block, "LevelManager");
    AddManager<FindsManager>(block, "FindsManager");
    AddManager<CellsManager>(block, "CellsManager");
    AddManager<MapManager>(block, "MapManager");
    AddManager<WeatherManager>(block, "WeatherManager");
    AddManager<MapEventsManager>(block, "MapEventsManager");
    AddManager<QuestManager>(block, "QuestManager");
    AddManager<WorldManager>(block, "WorldManager");
    AddManager<TrollsManager>(block, "TrollsManager");
    AddManager<DifficultManager>(block, "DifficultManager");
    AddManager<TQManager>(block, "TQManager");
    AddManager<ScreenManager>(block, "ScreenManager");
}

template <class S>
S* AddScreen(GameObject* canvas, const char* name, const char* title) {
    GameObject* o = ui::Node(canvas, name, {0, 0}, {1280, 720});
    ui::Picture(o, "Background", {0, 0}, {1280, 720}, "UI/Background");
    if (title) ui::Text(o, "Title", {0, 280}, {900, 80}, title, 44, Color::Hex(0xfff3d6));
    // A screen stays hidden until DialogScreen::Open switches its object on.
    o->SetActive(false);
    return o->AddComponent<S>();
}

// Built without AddScreen, which would leave it switched off: this is the current screen from the
// beginning and shows as soon as the canvas root comes on.
LoadingScreen* BuildLoadingScreen(GameObject* canvas, GameObject* managers) {
    GameObject* o = ui::Node(canvas, "LoadingScreen", {0, 0}, {1280, 720});
    auto* screen = o->AddComponent<LoadingScreen>();
    screen->bg = ui::Picture(o, "Bg", {0, 0}, {1280, 720}, "UI/Background")->gameObject();
    ui::Text(o, "Title", {0, 120}, {900, 100}, "Vorlins", 72, Color::Hex(0xfff3d6));
    Label* label = ui::Text(o, "LoadingLabel", {0, -220}, {900, 50}, "", 26, Color::Hex(0xfff3d6));
    auto* messenger = label->gameObject()->AddComponent<LoadingMessenger>();
    messenger->text = label;
    auto* loader = o->AddComponent<StartLoader>();
    // The loader needs the managers' root, so the managers have to be built before the canvas is
    // filled.
    loader->managersBlock = managers;
    return screen;
}

MainMenuScreen* BuildMainMenu(GameObject* canvas) {
    auto* menu = AddScreen<MainMenuScreen>(canvas, "MainMenu", "Vorlins");
    GameObject* o = menu->gameObject();
    ui::MakeButton(o, "ButtonNewGame", {0, 40}, {320, 96}, "UI/Button", "New game", 30, [] {
        GameManager::Instance->StartNewGame();
        auto* sm = ScreenManager::Instance;
        // The quest flag is read after StartNewGame, so a new game with an active text quest opens
        // on the quest screen, otherwise in the village.
        sm->OpenScreen(TQManager::Instance->isActiveQuest ? sm->tqScreen : sm->villageScreen);
    });
    ui::MakeButton(o, "ButtonContinue", {0, -80}, {320, 96}, "UI/Button", "Continue", 30, [menu] {
        auto* sm = ScreenManager::Instance;
        // With no game running the press does nothing.
        if (!GameManager::Instance->isActiveGame) return;
        // A menu opened from the map returns to the map; one opened from the loading screen, or
        // with no screen recorded, leads to the village. An active text quest overrides either
        // choice.
        DialogScreen* back = menu->dialogFrom && menu->dialogFrom != sm->loadingScreen ? menu->dialogFrom : sm->villageScreen;
        sm->OpenScreen(TQManager::Instance->isActiveQuest ? sm->tqScreen : back);
    });
    // Starts empty; ShowError fills it.
    menu->errorLabel = ui::Text(o, "ErrorLabel", {0, -300}, {1100, 60}, "", 20, Color::Hex(0xffb0a0));
    return menu;
}

VillageScreen* BuildVillageScreen(GameObject* canvas) {
    auto* village = AddScreen<VillageScreen>(canvas, "Village", "Village");
    ui::MakeButton(village->gameObject(), "ButtonMenu", {-520, 300}, {180, 64}, "UI/Button", "Menu", 24, [village] {
        auto* sm = ScreenManager::Instance;
        // Passing the village names it as the screen the menu was opened from, which Continue can
        // then return to.
        sm->OpenScreen(sm->mainMenuScreen, village);
    });
    return village;
}

}  // namespace

void BuildPreLoadScene(Scene& scene) {
    // ShowGameScene finds this object by its name to destroy it.
    GameObject* camera = scene.CreateObject("PreLoad Camera");
    camera->SetLocalPosition({0, 0, -10});
    camera->AddComponent<Camera>();
    Canvas* canvas = ui::MakeCanvas(scene, "PreLoad");
    GameObject* o = canvas->gameObject();
    auto* screen = o->AddComponent<PreLoadScreen>();
    ui::Picture(o, "Background", {0, 0}, {1280, 720}, "UI/Background");
    ui::Text(o, "Title", {0, 200}, {900, 100}, "Vorlins", 72, Color::Hex(0xfff3d6));
    // The handlers keep a plain pointer to the screen, which sits on the canvas object that is the
    // buttons' parent.
    ui::MakeButton(o, "ButtonHigh", {0, 40}, {320, 96}, "UI/Button", "High", 30, [screen] { screen->StartHigh(); });
    ui::MakeButton(o, "ButtonMid", {0, -70}, {320, 96}, "UI/Button", "Medium", 30, [screen] { screen->StartMid(); });
    ui::MakeButton(o, "ButtonLow", {0, -180}, {320, 96}, "UI/Button", "Low", 30, [screen] { screen->StartLow(); });
}

void BuildGameScene(Scene& scene) {
    GameObject* camera = scene.CreateObject("Main Camera");
    camera->SetLocalPosition({0, 0, -10});
    camera->AddComponent<Camera>();
    BuildManagers(scene);
    GameObject* managers = scene.Find("Managers");
    Canvas* canvas = ui::MakeCanvas(scene, "Canvas");
    GameObject* c = canvas->gameObject();
    // Taken from its object rather than through Instance, so the wiring does not depend on the
    // manager having been initialised.
    auto* sm = managers->Find("ScreenManager")->GetComponent<ScreenManager>();
    sm->villageScreen = BuildVillageScreen(c);
    sm->mapScreen = AddScreen<MapScreen>(c, "Map", "Map");
    sm->tqScreen = AddScreen<TQScreen>(c, "TextQuest", "Book");
    sm->mainMenuScreen = BuildMainMenu(c);
    sm->loadingScreen = BuildLoadingScreen(c, managers);
    sm->interfaceBlock = ui::Node(c, "Interface", {0, 0}, {1280, 720})->AddComponent<Interface>();
    // Switched off by itself, so the HUD stays hidden when the canvas root comes on.
    sm->interfaceBlock->gameObject()->SetActive(false);
    sm->currentScreen = sm->loadingScreen;
    // The roots go off only once the screens are wired, so ScreenManager already holds them when
    // ShowGameScene switches everything on.
    for (const char* name : kGameRootNames) scene.Find(name)->SetActive(false);
}

void ShowGameScene(Scene& scene) {
    // The first scene's camera goes with it; the game scene brings its own.
    if (GameObject* old = scene.Find("PreLoad Camera")) Destroy(old);
    // This relies on Find returning switched-off objects, as BuildGameScene left the roots
    // inactive.
    for (const char* name : kGameRootNames)
        if (GameObject* o = scene.Find(name)) o->SetActive(true);
}
