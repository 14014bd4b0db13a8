/*
 * Builds the drawn figures of enemies and dens in code, as child objects and components on the
 * model's own object. AddEnemyFigure lays out the picture, badge, marks and touch areas and then
 * picks the animation hub by kind; AddDenFigure does the same with fewer parts. Both look up the
 * model on the object, so it has to be added before the figure. The parts are wired through plain
 * pointers here, and marks that show only at times start switched off.
 */
#include "enemies/screens/EnemyFigureTemplates.h"

#include "engine/collider.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "enemies/Den.h"
#include "enemies/screens/DenWalkerView.h"
#include "enemies/Enemy.h"
#include "enemies/screens/EnemyAnimations.h"
#include "enemies/screens/EnemyBadgeNumber.h"
#include "enemies/screens/EnemyGrenade.h"
#include "enemies/screens/EnemyImageAnimationController.h"
#include "enemies/EnemyLocalAssets.h"
#include "enemies/screens/EnemyMoveAnimations.h"
#include "enemies/screens/EnemyView.h"
#include "enemies/screens/EnemyViewChain.h"
#include "enemies/screens/EnemyViewMarks.h"
#include "frame/ui/Boom.h"
#include "frame/ui/SmoothlyShowControl.h"
#include "village/screens/BuildingParameterView.h"

using eng::GameObject;
using eng::SpriteRenderer;
using eng::Vec2;
using eng::Vec3;

namespace {
// A figure's box: 120 px art at 100 px a unit.
constexpr Vec2 kFigure{1.2f, 1.2f};
constexpr Vec2 kDen{1.4f, 1.2f};
constexpr int kFigureOrder = 30;
// The draw orders build on this one: plate 44, digits 45, chain 46, the chain's master 47, grenade
// 48 and blast flash 49, all over the figures at 30. A new mark has to fit into this row.
constexpr int kBadgeOrder = 44;

// Frames per list: moves, deaths, wins and throws.
constexpr int kMoveFrames = 4;
// The counts have to match the pictures that exist, since the names are made from them without a
// check.
constexpr int kDieFrames = 4;
constexpr int kWinFrames = 3;
constexpr int kRangeFrames = 3;

GameObject* Part(GameObject* parent, const char* name, Vec3 at) {
    GameObject* o = parent->CreateChild(name);
    o->SetLocalPosition(at);
    return o;
}

std::vector<std::string> Frames(const std::string& name, const char* frame, int count) {
    std::vector<std::string> out;
    // Pictures are numbered from 1: "Stump", "Range" and 3 give "Enemies/Stump/Range1" to
    // "Enemies/Stump/Range3".
    for (int i = 1; i <= count; ++i) out.push_back(EnemyPicture(name, frame + std::to_string(i)));
    return out;
}

EnemyBadgeNumber* Number(GameObject* parent, const char* name, Vec3 at) {
    GameObject* o = Part(parent, name, at);
    auto* n = o->AddComponent<EnemyBadgeNumber>();
    // The stat rule sits on the same object as the digits and gives them their colour; without it
    // they would stay white.
    n->parameter = o->AddComponent<BuildingParameterView>();
    n->order = kBadgeOrder + 1;
    n->digitHeight = 0.18f;
    return n;
}

// Attack on the left, health on the right, over the figure's head.
void AddBadge(GameObject* info, EnemyBadgeNumber*& attack, EnemyBadgeNumber*& health) {
    GameObject* plate = Part(info, "Plate", {0, 0, 0});
    plate->AddComponent<SpriteRenderer>("Enemies/Marks/Badge", Vec2{0.96f, 0.32f})->SetOrder(kBadgeOrder);
    // Three digits of height 0.18 take about 0.35 units, so the attack reaches from -0.37 to -0.03
    // and the health from 0.02 to 0.36, clear of each other on the 0.96 wide plate. Four digits
    // each would overlap in the middle.
    attack = Number(info, "Attack", {-0.2f, 0.005f, -0.01f});
    health = Number(info, "Health", {0.19f, 0.005f, -0.01f});
}

bool IsPeasant(EnemyKinds k) { return k == EnemyKinds::PeasantMale || k == EnemyKinds::PeasantFemale; }
bool IsWitch(EnemyKinds k) { return k == EnemyKinds::Winterella || k == EnemyKinds::WinterellaDead; }

// The chain object is the one switched on and off, while the pulse under it holds the picture and,
// for a peasant, the master's picture and the touch area. Switching the outer object off therefore
// hides all of them.
EnemyViewChain* AddChain(GameObject* info, EnemyKinds kind) {
    GameObject* chainObject = Part(info, "Chain", {-0.5f, -0.02f, -0.02f});
    GameObject* pulse = Part(chainObject, "Pulse", {0, 0, 0});
    pulse->AddComponent<SpriteRenderer>("Enemies/Marks/Chain", Vec2{0.34f, 0.34f})->SetOrder(kBadgeOrder + 2);
    EnemyViewChain* chain = nullptr;
    if (IsPeasant(kind)) {
        auto* p = chainObject->AddComponent<EnemyViewChainPeasant>();
        GameObject* master = Part(pulse, "Master", {0.02f, 0.3f, -0.01f});
        p->masterImage = master->AddComponent<SpriteRenderer>(p->sFinder, Vec2{0.3f, 0.35f});
        p->masterImage->SetOrder(kBadgeOrder + 3);
        // Covers both pictures: the chain ends at -0.17 below and the master's picture at 0.475
        // above, and the box runs from -0.2 to 0.5.
        pulse->AddComponent<eng::BoxCollider2D>(Vec2{0.4f, 0.7f}, Vec2{0, 0.15f});
        chain = p;
    } else {
        chain = chainObject->AddComponent<EnemyViewChain>();
    }
    chain->_transform = pulse;
    chainObject->SetActive(false);
    return chain;
}

// A tap on the peasant's chain asks whether to let it go.
class ChainTap : public eng::Component, public eng::PointerHandler {
public:
    EnemyViewChainPeasant* chain = nullptr;
    void OnTap(const eng::PointerEvent&) override {
        if (chain && EnemyTaps::IsTapAccepted()) chain->AskForFree();
    }
};
}  // namespace

std::string EnemyPicture(const std::string& name, const std::string& frame) { return "Enemies/" + name + "/" + frame; }

// Expects the Enemy and its EnemyLocalAssets on `o` already, as both are looked up and not added.
// `name` chooses the pictures, while `kind` decides the extra parts: the peasant's master, the
// wizard's wish, the witch's blast, the sways and the stump's grenade.
void AddEnemyFigure(GameObject* o, EnemyKinds kind, const std::string& name) {
    auto* assets = o->GetComponent<EnemyLocalAssets>();
    if (assets) {
        assets->mainSprite = EnemyPicture(name, "Main");
        assets->move = Frames(name, "Move", kMoveFrames);
        assets->die = Frames(name, "Die", kDieFrames);
        assets->win = Frames(name, "Win", kWinFrames);
        // Only the stump throws, so the other kinds get no throwing frames here.
        if (kind == EnemyKinds::Stump) assets->range = Frames(name, "Range", kRangeFrames);
    }
    auto* view = o->AddComponent<EnemyView>();
    // The figure's fade covers the picture and the badge.
    auto* fade = o->AddComponent<SmoothlyShowControl>();
    fade->speed = 2;

    GameObject* imageObject = Part(o, "Image", {0, 0.3f, 0});
    auto* sprite = imageObject->AddComponent<SpriteRenderer>(assets ? assets->mainSprite : std::string(), kFigure);
    sprite->SetOrder(kFigureOrder);
    view->image = imageObject->AddComponent<EnemyViewImage>();
    view->image->image = sprite;
    auto* frames = imageObject->AddComponent<EnemyImageAnimationController>();
    // The frames share the fade of the whole figure, so a fade they start takes the badge with it.
    frames->smoothlyShowControl = fade;

    GameObject* infoObject = Part(o, "Info", {0, 0.98f, -0.05f});
    view->info = infoObject->AddComponent<EnemyInfo>();
    // A second fade, on the badge object alone, lets the badge fade apart from the picture.
    view->info->smoothlyShowControl = infoObject->AddComponent<SmoothlyShowControl>();
    view->info->smoothlyShowControl->speed = 3;
    AddBadge(infoObject, view->info->attack, view->info->health);
    view->info->chain = AddChain(infoObject, kind);
    // The tap handler goes on the pulse because that object holds the touch area. Other kinds have
    // the plain chain, so the cast gives null and they get no handler.
    if (auto* peasant = dynamic_cast<EnemyViewChainPeasant*>(view->info->chain))
        peasant->_transform->AddComponent<ChainTap>()->chain = peasant;

    GameObject* frozen = Part(o, "Frozen", {0.42f, 0.2f, -0.06f});
    frozen->AddComponent<SpriteRenderer>("Enemies/Marks/Frozen", Vec2{0.4f, 0.4f})->SetOrder(kBadgeOrder);
    frozen->AddComponent<EnemyViewFrozen>();
    frozen->AddComponent<eng::BoxCollider2D>(Vec2{0.4f, 0.4f});
    frozen->SetActive(false);
    view->info->isStopped = frozen;

    if (kind == EnemyKinds::WizardEvil) {
        GameObject* bubble = Part(o, "Wish", {0.55f, 1.5f, -0.07f});
        bubble->AddComponent<SpriteRenderer>("Enemies/Marks/Wish", Vec2{0.7f, 0.6f})->SetOrder(kBadgeOrder);
        auto* wish = bubble->AddComponent<EnemyViewWish>();
        GameObject* find = Part(bubble, "Find", {0, 0.04f, -0.01f});
        // Starts with no picture; the wished find is not known while the template is built.
        wish->findImage = find->AddComponent<SpriteRenderer>("", Vec2{0.4f, 0.4f});
        wish->findImage->SetOrder(kBadgeOrder + 1);
        bubble->AddComponent<eng::BoxCollider2D>(Vec2{0.7f, 0.6f});
        bubble->SetActive(false);
        view->info->wish = wish;
    }

    auto* touch = o->AddComponent<EnemyViewTouchController>();
    touch->enemy = o->GetComponent<Enemy>();
    // Raised by 0.3 to lie over the picture, which stands at the same height.
    o->AddComponent<eng::BoxCollider2D>(Vec2{0.9f, 0.9f}, Vec2{0, 0.3f});

    // One hub per figure, chosen by kind; the shared parts are attached below through the base
    // pointer. The sway sits on the picture's object, not on the root, so the badge stays level
    // while the figure rocks.
    EnemyAnimations* hub = nullptr;
    if (IsWitch(kind)) {
        auto* w = o->AddComponent<WinterellaAnimations>();
        w->wiggle = imageObject->AddComponent<EnemyWiggle>();
        GameObject* blast = Part(o, "Blast", {0, 0.3f, -0.3f});
        w->boom = o->AddComponent<EnemyAnimationBoom>();
        w->boom->boom = blast->AddComponent<Boom>();
        w->boom->boom->time = 3;
        GameObject* flash = Part(blast, "Flash", {0, 0, 0});
        flash->AddComponent<SpriteRenderer>("Effects/Boom/Flash", Vec2{2.4f, 2.4f})->SetOrder(kBadgeOrder + 5);
        flash->SetActive(false);
        // Three things named alike are chained here: the animation part on the root, the Boom
        // component on the blast object and, as its target, the flash. Only the flash starts
        // switched off, so the object holding the Boom stays active.
        w->boom->boom->boom = flash;
        hub = w;
    } else if (kind == EnemyKinds::Trader) {
        auto* t = o->AddComponent<TraderAnimations>();
        t->wiggle = imageObject->AddComponent<EnemyWiggle>();
        hub = t;
    } else {
        hub = o->AddComponent<EnemyAnimations>();
    }
    // These three are given to every kind. The grenade stays null except on the stump, so on
    // another kind ThrowGrenade runs its callback at once.
    hub->goToSector = o->AddComponent<EnemyAnimationGoToSector>();
    hub->attackTroll = o->AddComponent<EnemyAnimationAttackTroll>();
    hub->attackVillage = o->AddComponent<EnemyAnimationAttackVillage>();
    hub->imageAnimations = frames;
    if (kind == EnemyKinds::Stump) {
        hub->grenade = o->AddComponent<EnemyAnimationGrenade>();
        GameObject* g = Part(o, "Grenade", {0.1f, 0.6f, -0.08f});
        g->AddComponent<SpriteRenderer>("Enemies/Stump/Grenade", Vec2{0.36f, 0.36f})->SetOrder(kBadgeOrder + 4);
        g->AddComponent<GrenadeView>();
        g->SetActive(false);
    }
}

// Expects the Den on `o` already. The figure has one fade, on the root, for both the picture and
// the badge; DenWalkerView waits for it when the den ends.
void AddDenFigure(GameObject* o) {
    auto* view = o->AddComponent<DenWalkerView>();
    view->smoothlyShowControl = o->AddComponent<SmoothlyShowControl>();
    view->smoothlyShowControl->speed = 1.5f;
    GameObject* imageObject = Part(o, "Image", {0, 0.2f, 0});
    view->image = imageObject->AddComponent<DenWalkerViewImage>();
    view->image->image = imageObject->AddComponent<SpriteRenderer>("", kDen);
    // One below the enemies' order, so an enemy on the same sector is drawn over the den.
    view->image->image->SetOrder(kFigureOrder - 1);
    GameObject* infoObject = Part(o, "Info", {0, 0.86f, -0.05f});
    view->info = infoObject->AddComponent<DenWalkerViewInfo>();
    AddBadge(infoObject, view->info->attack, view->info->health);
    // Null if the Den were added after the figure, since the pointer is read only once, here.
    o->AddComponent<DenViewTouchController>()->den = o->GetComponent<Den>();
    o->AddComponent<eng::BoxCollider2D>(Vec2{1.1f, 0.9f}, Vec2{0, 0.2f});
}
