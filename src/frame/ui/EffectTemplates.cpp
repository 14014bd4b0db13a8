// The explosion and pop-up templates of the map.
#include "frame/ui/EffectTemplates.h"

#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/templates.h"
#include "frame/ui/Boom.h"
#include "frame/ui/BoomChangeSector.h"
#include "frame/ui/PopUpMessageBuilder.h"

using namespace eng;

namespace {

// The flash child, hidden until the effect plays; 2 units across covers a sector.
GameObject* Flash(GameObject* root, const std::string& picture, float across) {
    // The child is created under the effect's own root, so it moves and goes away with it. Sorting
    // order 40 is shared by all four explosions.
    GameObject* flash = root->CreateChild("Boom");
    auto* sprite = flash->AddComponent<SpriteRenderer>(picture, Vec2{across, across});
    sprite->SetOrder(40);
    flash->SetActive(false);
    return flash;
}

// Returns a builder that makes one explosion each time it runs. The lambda copies the two
// pointers, not their text, so pass strings that stay alive as long as the template does, as the
// literals below do.
Templates::Builder PlainBoom(const char* name, const char* picture, float across, float time) {
    return [=](Scene& scene, GameObject* parent) {
        GameObject* root = scene.CreateObject(name, parent);
        auto* boom = root->AddComponent<Boom>();
        boom->boom = Flash(root, picture, across);
        boom->time = time;
        return root;
    };
}

// Has its own builder because it carries a different component and sets no time. At 2.4 units the
// flash reaches 0.2 past each edge of a 2-unit sector.
GameObject* MakeBoomChangeSector(Scene& scene, GameObject* parent) {
    GameObject* root = scene.CreateObject("BoomChangeSector", parent);
    auto* boom = root->AddComponent<BoomChangeSector>();
    boom->boom = Flash(root, "Effects/BoomChangeSector/Flash", 2.4f);
    return root;
}

}  // namespace

// Only builders are handed over here; no object exists until one runs.
void RegisterEffectTemplates(Templates& templates) {
    templates.Register(kBoomTemplate, PlainBoom("Boom", "Effects/Boom/Flash", 2.0f, 1.2f));
    templates.Register(kBoomSummerTemplate, PlainBoom("BoomSummer", "Effects/BoomSummer/Flash", 2.0f, 1.2f));
    templates.Register(kBoomGrenadeTemplate, PlainBoom("BoomGrenade", "Effects/BoomGrenade/Flash", 1.4f, 0.9f));
    templates.Register(kBoomChangeSectorTemplate, &MakeBoomChangeSector);
    templates.Register(kPopUpMessageTemplate, &PopUpMessageBuilder::MakeTemplate);
}
