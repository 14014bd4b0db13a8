// The sector views' templates: the ordinary sector and the village, each part at its depth in
// the stack (smaller z lies in front): ground, find, web, torch, trap, walkers, storm, fog,
// surface-change countdown, selection mark, action buttons and pickers.
#include "map/screens/MapTemplates.h"

#include <string>

#include "engine/collider.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/templates.h"
#include "frame/base/PrefabLoader.h"
#include "frame/ui/SmoothlyShowControl.h"
#include "map/screens/SectorActionsView.h"
#include "map/screens/SectorSelectionView.h"
#include "map/screens/SectorStormView.h"
#include "map/screens/MapEventView.h"
#include "map/MapEventsManager.h"
#include "map/QuestManager.h"
#include "map/screens/QuestSectorDialog.h"
#include "map/screens/SectorQuestView.h"
#include "map/screens/SectorTerramorphingView.h"
#include "map/screens/SectorView.h"
#include "map/screens/SectorViewFind.h"
#include "map/screens/SectorViewFog.h"
#include "map/screens/SectorViewTorch.h"
#include "map/screens/SectorViewWalkPlace.h"
#include "map/screens/SectorViewWeb.h"
#include "map/screens/TrapView.h"

using eng::GameObject;
using eng::SpriteRenderer;
using eng::Vec2;
using eng::Vec3;

namespace {
// A hex tile is 1.73 units across and 2 high.
constexpr Vec2 kHex{1.73f, 2.0f};
// A view is drawn a hair larger than the grid's spacing (which the ground picture's own size
// sets): the neighbours' grounds overlap by a pixel or two, so no seam shows the fog sea beneath.
// Its walk place undoes it, so the figures keep the map's own size and speeds.
constexpr float kSeamScale = 1.012f;

GameObject* Part(GameObject* parent, const char* name, Vec3 at) {
    GameObject* o = parent->CreateChild(name);
    o->SetLocalPosition(at);
    return o;
}

void AddFog(SectorView* v, GameObject* o) {
    GameObject* fogObject = Part(o, "Fog", {0, 0, -0.6f});
    v->fog = fogObject->AddComponent<SectorViewFog>();
    v->fog->animations = fogObject->AddComponent<SectorViewFogAnimations>();
    // Three clouds, the hex's top, middle and bottom bands (tools/art/fog_art.py), that together
    // cover it and reach only a few pixels past its edge; each drifts outwards as it fades. The
    // upper ones lie in front, so every band's shaded rim shows over the one below.
    const Vec3 fogged[3] = {{0, 0.485f, -0.02f}, {0, -0.035f, -0.01f}, {0, -0.575f, 0}};
    const Vec3 clear[3] = {{-0.4f, 0.9f, -0.02f}, {0.6f, -0.035f, -0.01f}, {-0.4f, -0.98f, 0}};
    const Vec2 sizes[3] = {{1.93f, 1.19f}, {1.93f, 1.27f}, {1.93f, 1.13f}};
    for (int i = 0; i < 3; ++i) {
        GameObject* c = Part(fogObject, ("Cloud" + std::to_string(i)).c_str(), fogged[i]);
        auto* cloud = c->AddComponent<FogViewCloud>();
        cloud->image = c->AddComponent<SpriteRenderer>("Map/Fog/Cloud" + std::to_string(i), sizes[i]);
        cloud->posFog = fogged[i];
        cloud->posNoFog = clear[i];
        v->fog->animations->clouds.push_back(cloud);
    }
}

void AddCommonParts(SectorView* v, GameObject* o) {
    o->SetLocalScale({kSeamScale, kSeamScale, 1});
    GameObject* bg = Part(o, "BG", {0, 0, 0});
    v->bg = bg->AddComponent<SectorViewBG>();
    v->bg->image = bg->AddComponent<SpriteRenderer>("Map/Forest0", kHex);

    GameObject* findObject = Part(o, "Find", {0.38f, -0.42f, -0.1f});
    v->find = findObject->AddComponent<SectorViewFind>();
    GameObject* image = Part(findObject, "Image", {0, 0, 0});
    image->SetLocalScale({0.6f, 0.6f, 1});
    v->find->image = image->AddComponent<SpriteRenderer>("", Vec2{0.9f, 0.9f});
    image->AddComponent<eng::BoxCollider2D>(Vec2{0.9f, 0.9f});
    v->find->animation = findObject->AddComponent<SectorNewFindAnimation>();
    v->find->animation->_transform = image;
    v->find->smoothlyShowControl = findObject->AddComponent<SmoothlyShowControl>();
    image->AddComponent<SectorViewFindPressProcessor>()->find = v->find;

    GameObject* torchObject = Part(o, "Torch", {-0.46f, 0.5f, -0.25f});
    v->torch = torchObject->AddComponent<SectorViewTorch>();
    v->torch->BG = torchObject->AddComponent<SpriteRenderer>("Map/Torch/Bg");
    GameObject* flame = Part(torchObject, "Flame", {0, 0, -0.01f});
    v->torch->Image = flame->AddComponent<SpriteRenderer>("Map/Torch/Flame");
    torchObject->SetActive(false);

    GameObject* stormObject = Part(o, "Storm", {0, 0, -0.5f});
    v->storm = stormObject->AddComponent<SectorStormView>();
    v->storm->prefabPath = kStormTemplate;
    stormObject->SetActive(false);

    AddFog(v, o);

    GameObject* selectionObject = Part(o, "Selection", {0, 0, -0.7f});
    v->selection = selectionObject->AddComponent<SectorSelectionView>();
    selectionObject->SetActive(false);

    GameObject* actionsObject = Part(o, "Actions", {0, 0, -0.9f});
    v->actions = actionsObject->AddComponent<SectorActionsView>();
    v->actions->isNeedToFreePrefab = true;

    GameObject* torchSelect = Part(o, "TorchSelect", {0, 0, -0.95f});
    v->torchSelect = torchSelect->AddComponent<SectorTorchView>();
    v->torchSelect->pathSelectPrefab = kSelectTorchTemplate;
    torchSelect->SetActive(false);

    v->smoothlyShowControl = o->AddComponent<SmoothlyShowControl>();
}

GameObject* MakeSectorView(eng::Scene& scene, GameObject* parent) {
    GameObject* o = scene.CreateObject("SectorView", parent);
    auto* v = o->AddComponent<SectorView>();
    AddCommonParts(v, o);

    GameObject* webObject = Part(o, "Web", {0, 0, -0.2f});
    v->web = webObject->AddComponent<SectorViewWeb>();
    webObject->SetActive(false);

    GameObject* trapObject = Part(o, "Trap", {-0.36f, -0.5f, -0.3f});
    v->trap = trapObject->AddComponent<TrapView>();
    v->trap->prefabPath = kTrapTemplate;
    trapObject->SetActive(false);

    GameObject* walk = Part(o, "WalkPlace", {-0.12f, 0.12f, -0.4f});
    walk->SetLocalScale({1 / kSeamScale, 1 / kSeamScale, 1});
    v->walkPlace = walk->AddComponent<SectorViewWalkPlace>();

    GameObject* questObject = Part(o, "Quest", {0, 0, -0.05f});
    v->quest = questObject->AddComponent<SectorQuestView>();
    questObject->SetActive(false);

    GameObject* change = Part(o, "Terraform", {0, -0.62f, -0.8f});
    v->terrmorphView = change->AddComponent<SectorTerramorphingView>();
    v->terrmorphView->pathSelectPrefab = kSelectSurfaceTemplate;
    v->terrmorphView->pathChangingPrefab = kTerraformCountdownTemplate;
    change->SetActive(false);
    return o;
}

GameObject* MakeVillageView(eng::Scene& scene, GameObject* parent) {
    GameObject* o = scene.CreateObject("VillageView", parent);
    auto* v = o->AddComponent<SectorView>();
    AddCommonParts(v, o);
    // The village never fogs: its clouds start cleared away.
    for (FogViewCloud* c : v->fog->animations->clouds) {
        c->gameObject()->SetLocalPosition(c->posNoFog);
        c->image->SetAlpha(0);
    }
    // The top places stand the figures' heads over the neighbours' edges, so the village's
    // walkers are drawn in front of the fog around it (an ordinary sector's stay behind its own
    // fog, which hides what walks there).
    GameObject* walk = Part(o, "WalkPlace", {0, 0, -0.65f});
    walk->SetLocalScale({1 / kSeamScale, 1 / kSeamScale, 1});
    auto* place = walk->AddComponent<SectorViewVillageWalkPlace>();
    place->placeForWarrior = Part(walk, "Warrior", {0, 0.1f, 0});
    place->placeForFinder = Part(walk, "Finder", {-0.48f, 0.52f, 0});
    place->placeForScout = Part(walk, "Scout", {0.48f, 0.52f, 0});
    place->placeForPrincess = Part(walk, "Princess", {0.0f, -0.62f, 0});
    v->walkPlace = place;
    return o;
}
}  // namespace

GameObject* MakeFogSea(GameObject* world) {
    GameObject* sea = world->CreateChild("FogSea");
    // Behind the sectors, and wider than the camera's borders let it see.
    sea->SetLocalPosition({0, 0, 1});
    auto* fill = sea->AddComponent<SpriteRenderer>("", Vec2{100, 100});
    fill->SetColor(eng::Color::Hex(0xd5dee6));
    return sea;
}

GameObject* MakeOverlay(const char* path, GameObject* holder) {
    GameObject* made = PrefabLoader::GetPrefab(path);
    if (!made) return nullptr;
    made->SetParent(holder, false);
    made->SetLocalPosition({0, 0, 0});
    made->SetLocalScale({1, 1, 1});
    return made;
}

void RegisterMapTemplates(eng::Templates& templates) {
    templates.Register(kSectorViewTemplate, &MakeSectorView);
    templates.Register(kVillageViewTemplate, &MakeVillageView);
    templates.Register(kWebViewTemplate, &WebView::MakeTemplate);
    templates.Register(kStormTemplate, &StormViewPrefab::MakeTemplate);
    templates.Register(kTrapTemplate, &TrapViewAnimPrefab::MakeTemplate);
    templates.Register(kSelectTorchTemplate, &SectorTorchView::MakeTemplate);
    templates.Register(kSelectSurfaceTemplate, &SectorTerramorphingView::MakeSelectTemplate);
    templates.Register(kTerraformCountdownTemplate, &SectorTerramorphingViewChangingPrefab::MakeTemplate);
    templates.Register(SectorQuestView::kSelectionTemplate, &SectorQuestView::MakeSelectionTemplate);
    templates.Register(MapEventsManager::kDialogTemplate, &MapEventView::MakeTemplate);
    templates.Register(QuestManager::kDialogTemplate, &QuestSectorDialog::MakeTemplate);
}
