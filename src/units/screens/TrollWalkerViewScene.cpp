/*
 * Builds the object trees for a Vorlin's figure and for the fight cloud, and wires their
 * components together. The figure's root carries the view, the collider and the movements; a body
 * below it holds the pictures that rock, while cocoon, find icon and bomb hang on the root beside
 * it. Every reference is filled in before the view's Initialize runs, then the walker is given its
 * handle to the figure. The figure is returned switched off, so the caller has to activate it.
 */
#include "units/screens/TrollWalkerViewScene.h"

#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/collider.h"
#include "engine/sprite.h"
#include "units/screens/FightCloud.h"
#include "units/ITroll.h"
#include "units/screens/TrollWalkerFind.h"
#include "units/screens/TrollWalkerView.h"
#include "units/screens/TrollWalkerViewAnimationWiggle.h"
#include "units/screens/TrollWalkerViewAnimations.h"
#include "units/screens/TrollWalkerViewCocoon.h"
#include "units/screens/TrollWalkerViewMoves.h"
#include "units/screens/VorlinBomb.h"
#include "village/screens/VorlinFaces.h"

using eng::GameObject;
using eng::SpriteRenderer;
using eng::Vec2;

namespace {
// A figure's box in world units: 120 pixels of art at the map's scale, a little smaller so four
// fit the village.
constexpr float kFigure = 0.9f;
// Seconds per picture: the four death frames last 0.64 seconds together.
constexpr float kDeathFrame = 0.16f;
constexpr float kCloudFrame = 0.16f;

// Numbers start at 1, as the picture names do: a base of "Death" and a count of 2 give "Death1"
// and "Death2".
std::vector<std::string> Numbered(const std::string& base, int count) {
    std::vector<std::string> out;
    for (int i = 1; i <= count; ++i) out.push_back(base + std::to_string(i));
    return out;
}

GameObject* Sprite(GameObject* parent, const char* name, const std::string& picture, float size, eng::Vec3 at = {}) {
    GameObject* o = parent->CreateChild(name);
    o->SetLocalPosition(at);
    o->AddComponent<SpriteRenderer>(picture, Vec2{size, size});
    return o;
}

// Added disabled, so its Update does not run until a Play switches it on.
template <class T>
T* Animation(GameObject* o) {
    T* a = o->AddComponent<T>();
    a->SetEnabled(false);
    return a;
}

FightCloudAnimation* CloudLook(GameObject* cloud, const char* name, const std::string& base) {
    GameObject* o = Sprite(cloud, name, base + "1", 1.3f);
    auto* animator = o->AddComponent<eng::Animator>();
    // The default state has an empty clip, so nothing plays until the cloud's own state is
    // entered. When its frames run out the transition leads back here, and the look is ready to
    // play again.
    animator->AddState("Idle", eng::Clip{});
    animator->AddState(FightCloudAnimation::kState, eng::Clip::Frames(Numbered(base, 4), kCloudFrame));
    animator->SetDefaultState("Idle");
    animator->AddTransition(FightCloudAnimation::kState, "Idle").AtClipEnd();
    auto* a = o->AddComponent<FightCloudAnimation>();
    o->SetActive(false);
    return a;
}
}  // namespace

TrollWalkerView* BuildTrollFigure(GameObject* parent, ITroll& troll) {
    const std::string kind = VorlinKindFolder(troll.trollType);
    GameObject* o = parent->CreateChild("Figure" + kind);
    // Narrower than the picture, 0.72 by 0.9, so a tap near its side edges misses the figure.
    o->AddComponent<eng::BoxCollider2D>(Vec2{kFigure * 0.8f, kFigure});
    auto* view = o->AddComponent<TrollWalkerView>();
    auto* assets = o->AddComponent<WalkerAssets>();
    assets->imageMain = "Vorlins/" + kind + "/Figure";

    // The rocked body holds the picture and the death's frames.
    GameObject* body = o->CreateChild("Body");
    // Picture and death frames share the body as parent, so the wiggle, which is given the body as
    // its object, rocks both alike and leaves the root free for the movements.
    GameObject* picture = Sprite(body, "Image", assets->imageMain, kFigure);
    GameObject* death = Sprite(body, "Death", "Vorlins/" + kind + "/Death1", kFigure);
    auto* image = o->AddComponent<TrollWalkerViewImage>();
    image->image = picture->GetComponent<SpriteRenderer>();
    image->deathTransform = death;
    image->assets = assets;
    view->image = image;

    auto* animations = o->AddComponent<TrollWalkerViewAnimations>();
    animations->goToSector = Animation<TrollWalkerViewAnimationGoToSector>(o);
    animations->moveToCenter = Animation<TrollWalkerViewAnimationMoveToCenter>(o);
    animations->attackEnemy = Animation<TrollWalkerViewAnimationAttackEnemy>(o);
    animations->attackEnemyBow = Animation<TrollWalkerViewAnimationAttackEnemyBow>(o);
    animations->attackEnemyWand = Animation<TrollWalkerViewAnimationAttackEnemyWand>(o);
    animations->wiggle = Animation<TrollWalkerViewAnimationWiggle>(o);
    animations->wiggle->transformObject = body;
    animations->death = o->AddComponent<TrollWalkerViewAnimationDeath>();
    animations->death->figureImage = image->image;
    animations->death->walker = view;
    animations->death->deathObject = death;
    auto* animator = death->AddComponent<eng::Animator>();
    animator->AddState("Idle", eng::Clip{});
    animator->AddState(TrollWalkerViewAnimationDeath::kState,
                       eng::Clip::Frames(Numbered("Vorlins/" + kind + "/Death", 4), kDeathFrame));
    animator->SetDefaultState("Idle");
    // The way back to Idle at the clip's end is what ends the death: leaving the death state calls
    // its Stop, which the caller's continuation waits for. Without this transition the death would
    // have no end of its own.
    animator->AddTransition(TrollWalkerViewAnimationDeath::kState, "Idle").AtClipEnd();
    animations->death->animator = animator;
    view->animations = animations;

    // The cocoon over the body, from the feet up.
    auto* cocoon = o->AddComponent<TrollWalkerViewCocoon>();
    // A child of the root and not of the body, so it does not rock with the picture. The small
    // negative depth draws it just in front of the figure.
    cocoon->mask = Sprite(o, "Cocoon", "Vorlins/Cocoon/Web", kFigure, {0, 0, -0.05f});
    cocoon->image = cocoon->mask->GetComponent<SpriteRenderer>();
    cocoon->webImage = "Vorlins/Cocoon/Web";
    cocoon->iceImage = "Vorlins/Cocoon/Ice";
    // Has to equal the size the cocoon's picture was made with, because the offset that keeps its
    // feet in place is worked out from it.
    cocoon->fullSize = kFigure;
    view->cocoon = cocoon;

    GameObject* findIcon = Sprite(o, "Find", "Vorlins/FindIcon", 0.5f, {0, 0, -2});
    view->find = findIcon->AddComponent<TrollWalkerFind>();
    findIcon->SetActive(false);

    // The bomb has an object of its own because a throw moves that object out from under the
    // figure and turns it; the flying picture is its child and goes along.
    GameObject* bombObject = o->CreateChild("Bomb");
    auto* bomb = bombObject->AddComponent<VorlinBomb>();
    bomb->effect = Sprite(bombObject, "Effect", "Effects/VorlinBomb/Flight", 1.6f);
    bomb->effect->SetActive(false);
    animations->bomb = bomb;

    // Comes after all the wiring above, so Initialize finds every part in place. The Vorlin must
    // already have its walker, which is dereferenced here.
    view->Initialize(*troll.walker, troll);
    troll.walker->figure = eng::Handle<ITrollFigure>(view, *view);
    // Switched off only when everything is built and attached.
    o->SetActive(false);
    return view;
}

FightCloud* BuildFightCloud(GameObject* parent) {
    GameObject* o = parent->CreateChild("FightCloud");
    // Among the sector views (which stand at depth -1): in front of every figure, the village's
    // too, behind the sectors' marks and buttons.
    o->SetLocalPosition({0, 0, -1.68f});
    auto* cloud = o->AddComponent<FightCloud>();
    cloud->sword = CloudLook(o, "Sword", "Effects/FightCloud/Swords");
    cloud->bow = CloudLook(o, "Bow", "Effects/FightCloud/Bow");
    cloud->wand = CloudLook(o, "Wand", "Effects/FightCloud/Wand");
    // The three looks have to be set before this call.
    cloud->Initialize();
    return cloud;
}
