#pragma once
// A building's figure on the village screen and its parts: the picture by level, the face of the
// house's Vorlin while it stands in the village, the attention badge, the decorations shown by
// level and while the Vorlin is at home, the tap that opens the building's dialog, and the
// header picture the dialogs show.
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/ui.h"
#include "village/screens/AttentionMarkerView.h"
#include "village/IBuildingView.h"
#include "village/screens/UiImageChanger.h"

class Building;
class DialogScreen;
class ITroll;

// A level's entry of a picture list; a level past the list shows its last picture.
const std::string& PictureForLevel(const std::vector<std::string>& pictures, int level);

class TrollAtHomeView : public eng::Component {
public:
    // Shown while switched on and the Vorlin stands in the village: dead face at 0 health too.
    void UpdateView();
    void Switch(bool on);

    // The house's Vorlin, asked at each redraw (the Vorlins are made after the scene).
    ITroll* Troll() const;

    eng::Image* face = nullptr;
    std::string faceAlive, faceDead;
    Building* house = nullptr;
    bool isOn = false;
};

class BuildingView : public IBuildingView {
public:
    void Initialize() override;
    void UpdateView() override;
    bool HasTrollAtHomeMarker() const override { return trollAtHomeView != nullptr; }
    void SwitchTrollAtHomeMarker(bool on) override;
    void SwitchAttentionMarker(bool on);
    bool IsAvTrollAtHomeMarker() const { return trollAtHomeView && trollAtHomeView->isOn; }
    std::string GetSprite() const override;
    std::string GetSpriteByLevel(int level) const { return PictureForLevel(spritesForLevels, level); }
    std::string GetUpgradeSprite() const override;
    std::string GetUpgradeSpriteByLevel(int level) const override {
        return PictureForLevel(spritesUpgradeForLevels, level);
    }

    eng::Image* mainImage = nullptr;
    TrollAtHomeView* trollAtHomeView = nullptr;
    AttentionMarkerView* attentionMarker = nullptr;
    std::vector<std::string> spritesForLevels;
    std::vector<std::string> spritesUpgradeForLevels;
    Building* building = nullptr;
};

// One decoration, shown for a range of levels and, when asked, only while the Vorlin is home.
class BuildingAnimation : public eng::Component {
public:
    bool isNeedTrollAtHome = false;
    int minLevel = 0;
    int maxLevel = 0;
};

class BuildingAnimationController : public IBuildingView {
public:
    void Initialize() override;
    void UpdateView() override;
    bool IsTrollCondition(const BuildingAnimation& a) const;
    bool IsLevelCondition(const BuildingAnimation& a) const;

    Building* building = nullptr;
    std::vector<BuildingAnimation*> animations;
};

// The building's figure takes a tap in any game state and opens its dialog over the village.
class BuildingTouch : public eng::Component {
public:
    void OnTouch();

    DialogScreen* dialog = nullptr;
};

// The dialogs' larger picture of the building, cross-faded on a level change.
class BuildingImage : public eng::Component {
public:
    void Initialize(Building* b) { building = b; }
    void UpdateView();
    void PlayUpgrade(std::function<void()> afterChange);

    eng::Image* imageMain = nullptr;
    UiImageChanger* imageChanger = nullptr;
    Building* building = nullptr;
};

// The dialogs' picture of a building at a level: its view's larger picture.
std::string UpgradeSpriteOf(const Building& building, int level);
