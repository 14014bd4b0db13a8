#pragma once
// The torch on a sector: its marker (ordinary or crystal) and the picker between the two kinds
// when the Vorlin carries both.
#include <string>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "items/kinds/FindKinds.h"

class ActionTorch;
class Sector;
class SectorPicker;

class SectorViewTorch : public eng::Component {
public:
    std::string BGSpriteTorchUsual = "Map/Torch/Bg", BGSpriteTorchCrystal = "Map/Torch/CrystalBg";
    std::string ImageTorchUsual = "Map/Torch/Flame", ImageSpriteTorchCrystal = "Map/Torch/CrystalFlame";
    eng::Handle<eng::SpriteRenderer> BG, Image;
    Sector* sector = nullptr;

    void Setup(Sector* s) { sector = s; }
    void UpdateView();
};

class SectorTorchView : public eng::Component {
public:
    eng::Handle<SectorPicker> selectPrefab;
    std::string pathSelectPrefab;
    Sector* sector = nullptr;
    // The torch action whose open choice the picker makes.
    eng::Handle<ActionTorch> chooser;

    void Setup(Sector* s) { sector = s; }
    void Show();
    // The choice: the torch action tests again that its Vorlin stands here, carries the find and
    // that the map takes one more torch of that kind.
    void OnSelect(FindKinds find);
    void CancelSelect();
    void Close();

    // The picker: two choices and a cancel.
    static eng::GameObject* MakeTemplate(eng::Scene& scene, eng::GameObject* parent);
};
