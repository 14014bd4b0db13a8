#pragma once
// The HUD buttons that ask for attention: the recipe book, the map, the village and the scene
// dialog. Each answers its own attention question and keeps its badge and look in step.
#include "engine/handle.h"
#include "engine/object.h"
#include "frame/ui/AttentionMarkerView.h"
#include "frame/ui/ButtonStatesController.h"

class AttentionButtonController : public eng::Component, public IAttentionChecker {
public:
    eng::Handle<AttentionMarkerView> attetionMarker;
    eng::Handle<ButtonStatesController> buttonStatesController;
    // Asked for by a level script or a saved game, until the button is used.
    bool isShowUntilView = false;

    // Clears the wish; the badge and the look take this button as their checker.
    virtual void Initialize();
    virtual void UpdateView();
    void Setup(bool isActive, bool isVis) {
        if (buttonStatesController) buttonStatesController->Setup(isActive, isVis);
    }
    bool IsAttention() const override { return isShowUntilView; }

protected:
    void UpdateBadge() {
        if (attetionMarker) attetionMarker->UpdateView();
    }
    void UpdateLook() {
        if (buttonStatesController) buttonStatesController->UpdateView();
    }
};

class ButtonBookController : public AttentionButtonController {};

// Its look changes only when the HUD sets the screen's flags.
class ButtonMapController : public AttentionButtonController {
public:
    void UpdateView() override { UpdateBadge(); }
};

// Also asks for attention while some building has news.
class ButtonVillageConroller : public AttentionButtonController {
public:
    bool IsAttention() const override;
    void UpdateView() override { UpdateBadge(); }
};

// Asks for attention while the level's scene dialog is unseen and no scene dialog is open.
class ButtonSceneDialogController : public AttentionButtonController {
public:
    void Initialize() override;
    bool IsAttention() const override;
};
