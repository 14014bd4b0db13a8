/*
 * Dresses a sector's mark for one of three selection types and shows or hides it. SelectionView
 * passes the type to its background and frame, each of which looks up its own picture, and then
 * leaves the appearing and vanishing to the smooth control. The frame also turns a little on every
 * update while it has a picture to show.
 */
#include "map/screens/SelectionView.h"

#include "frame/ui/SmoothlyShowControl.h"

namespace {
// Serves both parts because they name their sprite fields alike. The pointer leads into the part
// itself, so it is valid only as long as the part; a value outside the enum gives null, which
// switches the picture off.
template <class Part>
const std::string* SpriteOf(const Part& p, SectorViewSelectionTypes type) {
    switch (type) {
        case SectorViewSelectionTypes::Troll: return &p.spriteTroll;
        case SectorViewSelectionTypes::Go: return &p.spriteGo;
        case SectorViewSelectionTypes::Enemy: return &p.spriteEnemy;
    }
    return nullptr;
}
}  // namespace

const std::string* SectorSelectionViewBG::GetSprite(SectorViewSelectionTypes type) const { return SpriteOf(*this, type); }

void SectorSelectionViewBG::Setup(SectorViewSelectionTypes type) {
    const std::string* s = GetSprite(type);
    if (!image) return;
    image->SetPicture(s ? *s : std::string());
    image->SetEnabled(s != nullptr);
}

const std::string* SectorSelectionViewFrame::GetSprite(SectorViewSelectionTypes type) const {
    return SpriteOf(*this, type);
}

void SectorSelectionViewFrame::Setup(SectorViewSelectionTypes type) {
    const std::string* s = GetSprite(type);
    // Set before the image check, so turning depends on the type alone.
    isMove = s != nullptr;
    if (!image) return;
    image->SetPicture(s ? *s : std::string());
    image->SetEnabled(s != nullptr);
}

void SectorSelectionViewFrame::Update(float dt) {
    if (!isMove || !_transform) return;
    // Scaled by dt to turn evenly at any frame rate: speed 10 and a dt of 0.5 add 5 to the angle.
    zRot += speed * dt;
    _transform->SetLocalEulerAngles({0, 0, zRot});
}

void SelectionView::Initialize() {
    if (smoothControl) smoothControl->Initialize();
}

void SelectionView::Show(SectorViewSelectionTypes type) {
    if (bg) bg->Setup(type);
    if (frame) frame->Setup(type);
    gameObject()->SetActive(true);
    if (smoothControl) smoothControl->Show();
}

// After runs at once when there is no control or the mark is not active in the hierarchy;
// otherwise it is handed to the control with the hide.
void SelectionView::Hide(std::function<void()> After) {
    if (!smoothControl || !gameObject()->activeInHierarchy()) {
        if (After) After();
        return;
    }
    smoothControl->Hide(std::move(After));
}

eng::GameObject* SelectionView::MakeTemplate(eng::Scene& scene, eng::GameObject* parent) {
    eng::GameObject* view = scene.CreateObject("SelectionView", parent);
    auto* v = view->AddComponent<SelectionView>();
    eng::GameObject* bgObject = view->CreateChild("Bg");
    v->bg = bgObject->AddComponent<SectorSelectionViewBG>();
    v->bg->image = bgObject->AddComponent<eng::SpriteRenderer>("Map/Selection/GoBg");
    eng::GameObject* frameObject = view->CreateChild("Frame");
    // The small depth offset keeps the frame out of the background's plane.
    frameObject->SetLocalPosition({0, 0, -0.01f});
    v->frame = frameObject->AddComponent<SectorSelectionViewFrame>();
    v->frame->image = frameObject->AddComponent<eng::SpriteRenderer>("Map/Selection/GoFrame");
    v->frame->_transform = frameObject;
    v->smoothControl = view->AddComponent<SmoothlyShowControl>();
    return view;
}
