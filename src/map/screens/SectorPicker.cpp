/*
 * Lets one choice or cancel through for each showing of a picker: Show clears isDone and Take sets
 * it. An owner acts inside Take and then calls FadeOut, while Cancel does both in one go.
 */
#include "map/screens/SectorPicker.h"

#include "engine/collider.h"
#include "engine/sprite.h"
#include "frame/ui/SmoothlyShowControl.h"

void SectorPicker::Initialize() {
    if (!smoothlyShowControl) smoothlyShowControl = gameObject()->GetComponent<SmoothlyShowControl>();
    if (smoothlyShowControl) smoothlyShowControl->Initialize();
}

void SectorPicker::Show() {
    isDone = false;
    gameObject()->SetActive(true);
    if (smoothlyShowControl) smoothlyShowControl->Show();
}

bool SectorPicker::Take(const std::function<void()>& choice) {
    if (isDone) return false;
    // Set before the choice runs, so a tap that comes from within the choice is refused too.
    isDone = true;
    if (choice) choice();
    return true;
}

void SectorPicker::Cancel(std::function<void()> closed) {
    // Capturing by reference holds because Take runs the lambda before Cancel returns. If a choice
    // was already taken, `closed` is dropped without being run.
    Take([&] { FadeOut(std::move(closed)); });
}

PickerChoice* PickerChoice::Make(eng::GameObject* picker, const std::string& name, eng::Vec3 at, const std::string& picture,
                                 eng::Vec2 size) {
    eng::GameObject* o = picker->CreateChild(name);
    o->SetLocalPosition(at);
    o->AddComponent<eng::SpriteRenderer>(picture, size);
    o->AddComponent<eng::BoxCollider2D>(size);
    return o->AddComponent<PickerChoice>();
}

void SectorPicker::FadeOut(std::function<void()> after) {
    if (!smoothlyShowControl || !gameObject()->activeInHierarchy()) {
        if (after) after();
        return;
    }
    smoothlyShowControl->Hide(std::move(after));
}
