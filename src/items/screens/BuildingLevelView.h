#pragma once
// Shows a building's level as one picture of a list; a level past the list shows the last
// picture. PlayUpgrade turns the badge about its vertical axis and swaps the picture edge-on.
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/ui.h"

class BuildingLevelView : public eng::Component {
public:
    // Shows the level at once; a running turn is put back to rest.
    void Setup(int newLevel) {
        level = newLevel;
        flipLeft = 0;
        if (image) image->gameObject()->SetLocalScale({1, 1, 1});
        if (image && !pictures.empty()) image->SetPicture(GetPicture(newLevel));
    }
    void PlayUpgrade(int newLevel) {
        if (!image || pictures.empty()) return Setup(newLevel);
        level = newLevel;
        flipLeft = flipTime;
        swapped = false;
    }
    bool IsFlipping() const { return flipLeft > 0; }
    std::string GetPicture(int at) const {
        if (pictures.empty()) return {};
        int i = at < 0 ? 0 : at >= static_cast<int>(pictures.size()) ? static_cast<int>(pictures.size()) - 1 : at;
        return pictures[static_cast<size_t>(i)];
    }

    void Animate(float dt) override {
        if (flipLeft <= 0 || !image) return;
        flipLeft -= dt;
        const float half = flipTime * 0.5f;
        if (!swapped && flipLeft <= half) {
            image->SetPicture(GetPicture(level));
            swapped = true;
        }
        if (flipLeft <= 0) {
            flipLeft = 0;
            image->gameObject()->SetLocalScale({1, 1, 1});
            return;
        }
        // Edge-on at the half: the width shrinks to nothing and grows back.
        const float x = swapped ? 1 - flipLeft / half : (flipLeft - half) / half;
        image->gameObject()->SetLocalScale({x < 0.02f ? 0.02f : x, 1, 1});
    }

    eng::Image* image = nullptr;
    std::vector<std::string> pictures;
    int level = 0;
    // Seconds for the whole turn.
    float flipTime = 0.5f;

private:
    float flipLeft = 0;
    bool swapped = false;
};
