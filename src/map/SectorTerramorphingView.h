#pragma once
// The surface change of a sector: the picker of the new ground, and the countdown scale that
// fills up over the turns of the change (the summer scale on snow, the winter one elsewhere).
#include <functional>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/pointer.h"
#include "map/SurfaceTypes.h"

class ActionTransform;
class Sector;
class SectorPicker;
class SmoothlyShowControl;

class TerraformScale : public eng::Component, public eng::PointerHandler {
public:
    Sector* sector = nullptr;
    std::vector<eng::GameObject*> scales;

    // With n marks and s steps left the first n - s marks are lit (none from n on, all at 0 or
    // below).
    void UpdateState();
    static int LitMarks(int marks, int stepsLeft);
    void OnBatteryClick();
    void OnTap(const eng::PointerEvent&) override { OnBatteryClick(); }
};

class SectorTerramorphingViewChangingPrefab : public eng::Component {
public:
    Sector* sector = nullptr;
    SmoothlyShowControl* smoothlyShowControl = nullptr;
    TerraformScale *scaleSummer = nullptr, *scaleWinter = nullptr, *curScale = nullptr;

    void Initialize(Sector* s);
    void Show();
    void UpdateView();
    void Hide(std::function<void()> after);

    static eng::GameObject* MakeTemplate(eng::Scene& scene, eng::GameObject* parent);
};

class SectorTerramorphingView : public eng::Component {
public:
    eng::Handle<SectorPicker> selectPrefab;
    std::string pathSelectPrefab;
    eng::Handle<SectorTerramorphingViewChangingPrefab> changingPrefab;
    std::string pathChangingPrefab;
    Sector* sector = nullptr;
    std::function<void()> AfterSelect;
    // The surface-change action whose open choice the picker makes.
    eng::Handle<ActionTransform> chooser;

    void Setup(Sector* s) { sector = s; }
    void ShowSelectDialog(std::function<void()> after);
    // The choice goes to the sector's surface-change action, which tests again that its Vorlin
    // stands on the snowy sector and pays.
    void OnSelectSurface(SurfaceTypes surface);
    void CancelSelect();
    void UpdateView();
    void ShowChangingView();
    void HideChangingView();

    // The picker: the five living grounds and a cancel.
    static eng::GameObject* MakeSelectTemplate(eng::Scene& scene, eng::GameObject* parent);

private:
    void CloseSelect();
};
