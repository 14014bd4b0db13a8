/*
 * Shows which torch burns on a sector and lets the player choose between the two kinds. The marker
 * is redrawn from the walk place's flags alone. The picker is built when shown, wired by the names
 * of its child objects, and destroyed by Close after a choice or a cancel. A choice goes to the
 * chooser action, after which the sector redraws.
 */
#include "map/screens/SectorViewTorch.h"

#include "engine/collider.h"
#include "engine/scene.h"
#include "frame/services/SoundManager.h"
#include "frame/ui/SmoothlyShowControl.h"
#include "items/FindsManager.h"
#include "map/IWalkPlace.h"
#include "map/Sector.h"
#include "map/screens/MapTemplates.h"
#include "map/screens/SectorPicker.h"
#include "map/screens/SectorView.h"
#include "units/actions/ActionTorch.h"

void SectorViewTorch::UpdateView() {
    if (!sector) return;
    const IWalkPlace& w = *sector->walkPlace;
    // If both flags are set, the ordinary torch's pictures win.
    if (!w.isTorch && !w.isTorchCrystal) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    if (BG) BG->SetPicture(w.isTorch ? BGSpriteTorchUsual : BGSpriteTorchCrystal);
    if (Image) Image->SetPicture(w.isTorch ? ImageTorchUsual : ImageSpriteTorchCrystal);
}

void SectorTorchView::Show() {
    // Close clears this handle, so each opening after it builds a new picker and wires its buttons
    // again.
    if (!selectPrefab) {
        eng::GameObject* made = MakeOverlay(pathSelectPrefab, gameObject());
        if (!made) return;
        selectPrefab = made->GetComponent<SectorPicker>();
        if (!selectPrefab) return;
        selectPrefab->Initialize();
        for (const char* name : {"Torch", "TorchCrystal"})
            if (auto* c = made->Find(name) ? made->Find(name)->GetComponent<PickerChoice>() : nullptr) {
                // Compared as a std::string, since comparing the bare pointers would compare
                // addresses and not text.
                FindKinds kind = std::string(name) == "Torch" ? FindKinds::Torch : FindKinds::TorchCrystal;
                c->OnClick = [this, kind] { OnSelect(kind); };
            }
        if (auto* c = made->Find("Cancel") ? made->Find("Cancel")->GetComponent<PickerChoice>() : nullptr)
            c->OnClick = [this] { CancelSelect(); };
    }
    gameObject()->SetActive(true);
    selectPrefab->Show();
}

void SectorTorchView::OnSelect(FindKinds find) {
    if (!selectPrefab || !sector) return;
    selectPrefab->Take([&] {
        PlaySound(Sounds::ActionClearFog);
        // Without a chooser nothing is chosen, but the picker still fades out and the sector is
        // redrawn.
        if (ActionTorch* torch = chooser.get()) torch->ChooseTorch(find == FindKinds::TorchCrystal);
        selectPrefab->FadeOut([this] { Close(); });
        sector->UpdateView();
    });
}

void SectorTorchView::CancelSelect() {
    if (!selectPrefab) return;
    selectPrefab->Cancel([this] { Close(); });
}

void SectorTorchView::Close() {
    if (selectPrefab) eng::Destroy(selectPrefab->gameObject());
    // Destruction takes effect only at the frame's end; clearing the handle keeps a Show before
    // then from reusing the dying picker.
    selectPrefab = nullptr;
    gameObject()->SetActive(false);
}

// The child names must match those Show looks up, because a choice it cannot find is skipped and
// gets no click handler. The two torches sit 0.36 to either side, with the cancel below them.
eng::GameObject* SectorTorchView::MakeTemplate(eng::Scene& scene, eng::GameObject* parent) {
    eng::GameObject* o = scene.CreateObject("SelectTorch", parent);
    o->AddComponent<eng::SpriteRenderer>("Map/Picker2");
    PickerChoice::Make(o, "Torch", {-0.36f, 0.05f, -0.01f}, "Finds/Torch", {0.56f, 0.56f});
    PickerChoice::Make(o, "TorchCrystal", {0.36f, 0.05f, -0.01f}, "Finds/TorchCrystal", {0.56f, 0.56f});
    PickerChoice::Make(o, "Cancel", {0.0f, -0.5f, -0.01f}, "Map/Cancel", {0.32f, 0.32f});
    o->AddComponent<SmoothlyShowControl>();
    o->AddComponent<SectorPicker>();
    return o;
}
