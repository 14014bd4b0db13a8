/*
 * Assembles the object trees of both scenes and connects their parts by pointer. BuildGameScene
 * works in a fixed order: camera, managers, canvas, screens, loading screen, HUD, then the links
 * that need all of these to exist. Managers are only created here; their Initialize calls come
 * later from StartLoader, which sits on the loading screen and walks the Managers block. The
 * finished roots are switched off, and ShowGameScene switches them on when the first scene gives
 * way. Objects are looked up by name, so a renamed object must be renamed in every lookup too.
 */
#include "frame/flow/GameScene.h"

#include "campaign/LevelManager.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/ui_builder.h"
#include "frame/services/AchivManager.h"
#include "frame/ui/CanvasAutoScaleProcessor.h"
#include "frame/ui/CommonDialogBG.h"
#include "frame/services/DialogManager.h"
#include "frame/services/DifficultManager.h"
#include "frame/services/DonateManager.h"
#include "frame/flow/GameManager.h"
#include "frame/ui/LoadingMessenger.h"
#include "frame/ui/LoadingScreen.h"
#include "frame/ui/MainMenuScreen.h"
#include "frame/ui/PopUpMessagesManager.h"
#include "frame/ui/PrefabManager.h"
#include "frame/ui/PreLoadScreen.h"
#include "frame/ui/CameraController.h"
#include "frame/ui/ScreenManager.h"
#include "frame/ui/Shake.h"
#include "frame/flow/ServicesManager.h"
#include "frame/flow/SetupManager.h"
#include "frame/ui/ShellScene.h"
#include "frame/services/SoundManager.h"
#include "frame/flow/StartLoader.h"
#include "items/CellsManager.h"
#include "items/screens/BookOfRecipesDialog.h"
#include "items/screens/BookScene.h"
#include "items/FindsManager.h"
#include "localisation/LangManager.h"
#include "localisation/LangManagerViewLocalizator.h"
#include "map/MapEventsManager.h"
#include "map/MapManager.h"
#include "map/screens/MapScreen.h"
#include "map/QuestManager.h"
#include "map/WeatherManager.h"
#include "map/WorldManager.h"
#include "textquest/TQManager.h"
#include "textquest/screens/TQSceneBuild.h"
#include "textquest/screens/TQScreen.h"
#include "units/TrollsManager.h"
#include "village/screens/BuildingLiveHouseDialog.h"
#include "village/screens/BuildingFarmDialog.h"
#include "village/screens/BuildingMarketDialog.h"
#include "village/screens/BuildingWorkshopDialog.h"
#include "village/screens/BuildingScreenDialog.h"
#include "village/screens/BuildingTreeDialog.h"
#include "village/screens/BuildingWallDialog.h"
#include "village/screens/RoomsScene.h"
#include "village/screens/VillageScene.h"
#include "village/screens/VillageScreen.h"

using namespace eng;

namespace {

// The roots that BuildGameScene hides and ShowGameScene reveals, in this order. Each name must
// match the one its object is created with, because the hiding loop uses the result of Find
// without a check.
constexpr const char* kGameRootNames[] = {"Main Camera", "Managers", "Canvas"};
const Color kInk = Color::Hex(0x3b2410);

// The object name given here is also the lookup key: WorldManager, MapManager, ScreenManager,
// TQManager and LangManager are found by it further down.
template <class M>
M* AddManager(GameObject* block, const char* name) {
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
    SoundManager::Build(block);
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

// Which HUD parts a screen shows.
struct HudFlags {
    bool clock = false, invCells = false, menu = false, village = false, map = false, book = false, sceneDialog = false,
         counter = false, center = false, weather = false, magicShop = false;
};

// Writes every flag, not just the ones that are on, so whatever the screen held before is
// replaced. A part left out of the initialiser ends up false.
void SetFlags(DialogScreen* s, const HudFlags& f) {
    s->isAvClock = f.clock;
    s->isAvInvCells = f.invCells;
    s->isAvMenuButton = f.menu;
    s->isAvVillageButton = f.village;
    s->isAvMapButton = f.map;
    s->isAvBookButton = f.book;
    s->isAvSceneDialogButton = f.sceneDialog;
    s->isAvCounter = f.counter;
    s->isAvCenterButton = f.center;
    s->isAvWeather = f.weather;
    s->isAvMagicShopButton = f.magicShop;
}

// A screen whose own content comes later: its background and its title.
template <class S>
S* AddScreen(GameObject* canvas, const char* name, const char* title) {
    GameObject* o = ui::Node(canvas, name, {0, 0}, {1280, 720});
    ui::Picture(o, "Background", {0, 0}, {1712, 963}, "UI/Menu/Background");
    if (title) ui::Text(o, "Title", {0, 280}, {900, 80}, title, 44, Color::Hex(0xfff3d6));
    o->SetActive(false);
    return o->AddComponent<S>();
}

LoadingScreen* BuildLoadingScreen(GameObject* canvas, GameObject* managers) {
    GameObject* o = ui::Node(canvas, "LoadingScreen", {0, 0}, {1280, 720});
    auto* screen = o->AddComponent<LoadingScreen>();
    // The picture is 1712 by 963 on a 1280 by 720 node, so it reaches 216 units past each side and
    // 121.5 past the top and bottom. That margin keeps the edges covered when the view is wider or
    // taller than the node.
    screen->bg = ui::Picture(o, "Bg", {0, 0}, {1712, 963}, "UI/Menu/Background")->gameObject();
    // The texts are loaded by this very screen, so its title follows the device's language itself.
    bool ru = eng::Engine::Current().platform().SystemLanguage() == "ru";
    Label* title = ui::Text(o, "Title", {0, 160}, {900, 110}, ru ? "Ворлины" : "Vorlins", 84, Color::Hex(0xfff3d6));
    title->SetBold(true);
    // Starts empty; the messenger added below receives the label as its text target.
    Label* label = ui::Text(o, "LoadingLabel", {0, -220}, {900, 50}, "", 26, Color::Hex(0xfff3d6));
    auto* messenger = label->gameObject()->AddComponent<LoadingMessenger>();
    messenger->text = label;
    auto* loader = o->AddComponent<StartLoader>();
    // StartLoader collects the managers from this block, so the block must already be filled when
    // loading starts.
    loader->managersBlock = managers;
    return screen;
}

// Every full screen, in drawing order (later ones lie over earlier ones), with its HUD flags.
void BuildScreens(ScreenManager* sm, GameObject* c) {
    // The full set, from which the village and map screens each take away what they do not need.
    const HudFlags play{.clock = true, .invCells = true, .menu = true, .village = true, .map = true, .book = true,
                        .sceneDialog = true, .counter = true, .center = true, .weather = true, .magicShop = true};
    // Taken from the component in the scene tree, since the managers have not been initialised at
    // this point. BuildManagers must have run before, or Find has no WorldManager to return.
    Village& theVillage = c->scene().Find("Managers/WorldManager")->GetComponent<WorldManager>()->village;
    sm->villageScreen = BuildVillageScreen(c, theVillage);
    HudFlags village = play;
    // The village screen needs no button leading to itself, and it also drops the centre button,
    // which the map screen keeps.
    village.village = false;
    village.center = false;
    SetFlags(sm->villageScreen, village);
    sm->mapScreen = MapScreen::Build(c);
    HudFlags map = play;
    map.map = false;
    SetFlags(sm->mapScreen, map);
    sm->tqScreen = BuildTextQuestScreen(c);
    // Only the menu button is named, so the other ten parts stay off during a text quest.
    SetFlags(sm->tqScreen, {.menu = true});

    // Created after the village, map and text quest screens but before the building dialogs, so it
    // dims the former and lies beneath the latter. At 2400 by 1400 it reaches 560 units past each
    // side of a 1280 by 720 screen and 340 past the top and bottom. It starts hidden, and the
    // building dialogs all receive the same one.
    GameObject* backdrop = ui::Picture(c, "DialogBG", {0, 0}, {2400, 1400}, "UI/Box/Dim")->gameObject();
    backdrop->SetActive(false);
    auto* bg = backdrop->AddComponent<CommonDialogBG>();
    // Shared by the nine building dialogs: bag cells, menu, village, map and book. The clock,
    // counter, weather and the remaining buttons stay off.
    const HudFlags room{.invCells = true, .menu = true, .village = true, .map = true, .book = true};
    using BT = BuildingTypes;
    sm->buildingFinders = BuildHouseDialog(c, "BuildingFinders", theVillage.GetBuilding(BT::FINDERS), bg);
    sm->buildingWarriors = BuildHouseDialog(c, "BuildingWarriors", theVillage.GetBuilding(BT::BARRACKS), bg);
    sm->buildingScouts = BuildHouseDialog(c, "BuildingScouts", theVillage.GetBuilding(BT::SCOUTS), bg);
    sm->buildingMarket = BuildMarketDialog(c, theVillage.GetBuilding(BT::MARKET), bg);
    sm->buildingTree = BuildTreeDialog(c, theVillage.GetBuilding(BT::TREE), bg);
    sm->buildingWall = BuildWallDialog(c, theVillage.GetBuilding(BT::WALL), bg);
    sm->buildingWorkshop = BuildWorkshopDialog(c, theVillage.GetBuilding(BT::WORKSHOP), bg);
    sm->buildingFarm = BuildFarmDialog(c, theVillage.GetBuilding(BT::FARM), bg);
    sm->buildingPrincess = BuildHouseDialog(c, "BuildingPrincess", theVillage.GetBuilding(BT::PRINCESS), bg);
    // Placed after the nine dialog pointers are filled in, because the screen manager is handed
    // over here as the place to find them.
    LinkBuildingTouches(*sm->villageScreen, *sm);
    // The explicit element type turns each pointer into its DialogScreen base, which lets one loop
    // set the flags. A new building dialog has to be added to this list as well, or it keeps its
    // default flags.
    for (DialogScreen* d : std::initializer_list<DialogScreen*>{sm->buildingFinders, sm->buildingWarriors, sm->buildingScouts,
                                                                 sm->buildingMarket, sm->buildingTree, sm->buildingWall,
                                                                 sm->buildingWorkshop, sm->buildingFarm, sm->buildingPrincess})
        SetFlags(d, room);
    sm->bookOfRecipes = BuildBookOfRecipes(c);
    // The book button is left out, as the book is already open on this screen.
    SetFlags(sm->bookOfRecipes, {.menu = true, .village = true, .map = true});

    // Built last in this function, so the menu draws over the screens and dialogs above. It gets
    // no HUD flags here.
    sm->mainMenuScreen = BuildMainMenu(c);
}

}  // namespace

void BuildPreLoadScene(Scene& scene) {
    GameObject* camera = scene.CreateObject("PreLoad Camera");
    camera->SetLocalPosition({0, 0, -10});
    camera->AddComponent<Camera>();
    Canvas* canvas = ui::MakeCanvas(scene, "PreLoad");
    GameObject* o = canvas->gameObject();
    auto* screen = o->AddComponent<PreLoadScreen>();
    // The text tables are not loaded yet on this screen: it speaks the device's language itself.
    bool ru = eng::Engine::Current().platform().SystemLanguage() == "ru";
    ui::Picture(o, "Background", {0, 0}, {1712, 963}, "UI/Menu/Background");
    Label* title = ui::Text(o, "Title", {0, 210}, {900, 110}, ru ? "Ворлины" : "Vorlins", 84, Color::Hex(0xfff3d6));
    title->SetBold(true);
    ui::Text(o, "Hint", {0, 130}, {900, 40}, ru ? "Выберите качество картинки" : "Choose the picture quality", 26,
             Color::Hex(0xfff3d6));
    const Vec2 size{360, 92};
    // The button centres lie 110 units apart, at 30, -80 and -190, and each button is 92 high,
    // which leaves a gap of 18. The handlers keep a raw pointer to the screen component, which
    // lives on the same canvas object that holds the buttons.
    ui::MakeButton(o, "ButtonHigh", {0, 30}, size, "UI/Buttons/Wood", ru ? "Лучшее" : "Best", 32, [screen] { screen->StartHigh(); });
    ui::MakeButton(o, "ButtonMid", {0, -80}, size, "UI/Buttons/Wood", ru ? "Среднее" : "Balanced", 32, [screen] { screen->StartMid(); });
    ui::MakeButton(o, "ButtonLow", {0, -190}, size, "UI/Buttons/Wood", ru ? "Быстрое" : "Fastest", 32, [screen] { screen->StartLow(); });
}

void BuildGameScene(Scene& scene) {
    GameObject* cameraObject = scene.CreateObject("Main Camera");
    cameraObject->SetLocalPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    // Must come before the screens: BuildScreens reads the village from WorldManager, and the
    // lookups below expect the manager objects to exist.
    BuildManagers(scene);
    GameObject* managers = scene.Find("Managers");
    PopUpMessagesManager::Install(managers->Find("MapManager"));
    Canvas* canvas = ui::MakeCanvas(scene, "Canvas");
    GameObject* c = canvas->gameObject();
    auto* sm = managers->Find("ScreenManager")->GetComponent<ScreenManager>();
    sm->mainCanvas = canvas;
    auto* scaler = c->AddComponent<CanvasAutoScaleProcessor>();
    scaler->scalers.emplace_back(canvas);
    sm->scaleProcessor = scaler;
    BuildScreens(sm, c);
    // The loading screen and then the HUD are added after the other screens, so they lie above
    // them in drawing order.
    sm->loadingScreen = BuildLoadingScreen(c, managers);
    sm->interfaceBlock = BuildInterface(c);
    BuildTextQuestLinks(c, managers->Find("TQManager")->GetComponent<TQManager>());
    auto* cameraController = cameraObject->AddComponent<CameraController>();
    cameraController->shake = cameraObject->AddComponent<Shake>();
    sm->cameraController = cameraController;
    // Runs once all screens hang under the canvas, because the search cannot see a screen that is
    // added later.
    for (DialogScreen* s : c->GetComponentsInChildren<DialogScreen>()) s->camera = camera;
    // The loading screen counts as the open one from the start, so currentScreen is already set
    // before any other screen is opened.
    sm->currentScreen = sm->loadingScreen;
    // The language manager refreshes every fixed text of the screens and the HUD.
    auto* texts = c->AddComponent<LangManagerViewLocalizator>();
    texts->parents.emplace_back(c);
    managers->Find("LangManager")->GetComponent<LangManager>()->viewLocalizator = texts;
    // Hiding comes last, after all the links are made. The camera goes off with the rest, so the
    // first scene's camera stays in charge until ShowGameScene.
    for (const char* name : kGameRootNames) scene.Find(name)->SetActive(false);
}

void ShowGameScene(Scene& scene) {
    // The first scene's camera goes with it; the game scene brings its own.
    if (GameObject* old = scene.Find("PreLoad Camera")) Destroy(old);
    // Switches on the camera first, then the managers, then the canvas. A root that is not found
    // is skipped.
    for (const char* name : kGameRootNames)
        if (GameObject* o = scene.Find(name)) o->SetActive(true);
}
