#pragma once
// The selection mark of a sector: a background and a slowly turning frame, in the look of the
// selected Vorlin's own sector, a sector it may enter, or a target. The map's selection pool makes
// these and lends them out.
#include <string>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "engine/sprite.h"

class SmoothlyShowControl;

enum class SectorViewSelectionTypes : int { Troll = 0, Go = 1, Enemy = 2 };

class SectorSelectionViewBG : public eng::Component {
public:
    eng::Handle<eng::SpriteRenderer> image;
    std::string spriteGo = "Map/Selection/GoBg", spriteEnemy = "Map/Selection/EnemyBg",
                spriteTroll = "Map/Selection/TrollBg";

    const std::string* GetSprite(SectorViewSelectionTypes type) const;
    void Setup(SectorViewSelectionTypes type);
};

class SectorSelectionViewFrame : public eng::Component {
public:
    eng::Handle<eng::SpriteRenderer> image;
    std::string spriteGo = "Map/Selection/GoFrame", spriteEnemy = "Map/Selection/EnemyFrame",
                spriteTroll = "Map/Selection/TrollFrame";
    eng::GameObject* _transform = nullptr;
    float speed = 10;
    // Never reset: the frame goes on turning from where it stopped.
    float zRot = 0;
    bool isMove = false;

    const std::string* GetSprite(SectorViewSelectionTypes type) const;
    void Setup(SectorViewSelectionTypes type);
    void Update(float dt) override;
};

class SelectionView : public eng::Component {
public:
    SectorSelectionViewBG* bg = nullptr;
    SectorSelectionViewFrame* frame = nullptr;
    SmoothlyShowControl* smoothControl = nullptr;

    // Run once, when the pool makes the view.
    void Initialize();
    void Show(SectorViewSelectionTypes type);
    void Hide(std::function<void()> After);

    // The object template the pool makes its marks from.
    static eng::GameObject* MakeTemplate(eng::Scene& scene, eng::GameObject* parent);
};
