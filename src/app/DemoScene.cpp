#include "app/DemoScene.h"

#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/sprite.h"
#include "engine/synth.h"
#include "engine/ui_builder.h"
#include "frame/ui/SmoothlyShowControl.h"

namespace vorlins {
namespace {

using namespace eng;

// A chirp that rises, with a soft click at its start.
PcmClip Chirp() {
    synth::Recipe r;
    r.name = "Demo/Chirp";
    synth::Part tone;
    tone.wave = synth::Wave::Triangle;
    tone.startHz = 520;
    tone.endHz = 1040;
    tone.length = 0.25;
    r.parts.push_back(tone);
    synth::Part click;
    click.wave = synth::Wave::Noise;
    click.startHz = 0;
    click.length = 0.03;
    click.volume = 0.3;
    r.parts.push_back(click);
    return synth::Render(r);
}

// Seven hexagons around the middle, with a Vorlin and a tree standing on them.
void BuildWorld(Scene& scene) {
    GameObject* camera = scene.CreateObject("Main Camera");
    camera->SetLocalPosition({0, 0, -10});
    camera->AddComponent<Camera>();
    GameObject* map = scene.CreateObject("Map");
    // Flat-topped hexagons: neighbours sit 0.96 across and 0.56 up or down, or 1.12 straight up.
    const Vec2 cells[] = {{0, 0}, {0, 1.12f}, {0, -1.12f}, {0.96f, 0.56f}, {0.96f, -0.56f}, {-0.96f, 0.56f}, {-0.96f, -0.56f}};
    int i = 0;
    for (Vec2 c : cells) {
        GameObject* hex = map->CreateChild("Hex" + std::to_string(i++));
        hex->SetLocalPosition({c.x, c.y - 0.2f, 1});
        hex->AddComponent<SpriteRenderer>("Demo/Hex", Vec2{1.28f, 1.12f});
        hex->AddComponent<BoxCollider2D>(Vec2{1.0f, 0.9f});
    }
    GameObject* tree = map->CreateChild("Tree");
    tree->SetLocalPosition({-0.96f, 0.55f, 0});
    tree->AddComponent<SpriteRenderer>("Demo/Tree", Vec2{0.9f, 1.2f});
    GameObject* vorlin = map->CreateChild("Vorlin");
    vorlin->SetLocalPosition({0, 0.1f, 0});
    vorlin->AddComponent<SpriteRenderer>("Demo/Vorlin", Vec2{1.0f, 1.0f});
}

}  // namespace

void BuildDemoScene(Engine& engine) {
    Scene& scene = engine.scene();
    BuildWorld(scene);
    int chirp = engine.audio().AddClip(Chirp());

    Canvas* canvas = ui::MakeCanvas(scene, "Demo");
    GameObject* c = canvas->gameObject();
    ui::Text(c, "Title", {0, 300}, {1000, 70}, "Vorlins — Ворлины", 48, Color::Hex(0xfff3d6));
    ui::Text(c, "Hint", {0, 250}, {1000, 40}, "Click the buttons; F12 saves a screenshot into the data folder", 20,
             Color::Hex(0xd8e8d0));

    // A panel that fades out and in.
    Image* panel = ui::Picture(c, "Panel", {430, -40}, {300, 300}, "UI/Panel");
    ui::Text(panel->gameObject(), "Text", {0, 0}, {240, 200}, "Панель тает и возвращается.\nA panel fades away and back.", 22,
             Color::Hex(0x3b2410));
    // The fade takes texts, sprites and button pictures; the panel's picture is a button's.
    panel->gameObject()->AddComponent<Button>()->interactable = false;
    auto* fade = panel->gameObject()->AddComponent<SmoothlyShowControl>();
    fade->Initialize();

    ui::MakeButton(c, "ButtonSound", {-430, -260}, {320, 96}, "UI/Button", "Play a sound", 28,
                   [&engine, chirp] { engine.audio().PlayEffect(chirp); });
    ui::MakeButton(c, "ButtonFade", {430, -260}, {320, 96}, "UI/Button", "Fade", 28, [fade] {
        fade->Hide([fade] { fade->Show(); });
    });
}

}  // namespace vorlins
