#pragma once
// The surface change of a sector: the picker of the new ground, the countdown scale that fills up
// over the turns of the change (the summer scale on snow, the winter one elsewhere), and its end:
// an explosion, the sector fading out, the new ground, and the sector fading back in.
#include <functional>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/pointer.h"
#include "engine/routine.h"
#include "map/kinds/SurfaceTypes.h"

class ActionTransform;
class Sector;
class SectorPicker;
class SectorView;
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
    // The end of the change: the countdown goes, the map turns to the sector, it explodes and
    // fades out; `After` (the ground swapped, the outcome settled, then the turn going on) runs
    // once when the fade ends, and the sector fades back in. False when the sector's view is not
    // on screen: the caller makes the change at once.
    bool ChangeSector(std::function<void()> After);

    // The picker: the five living grounds and a cancel.
    static eng::GameObject* MakeSelectTemplate(eng::Scene& scene, eng::GameObject* parent);

private:
    void CloseSelect();
};

// The end of one change, kept on an object of its own: the change is made, once, when the
// sector's fade-out ends, or as soon as the view can no longer end it (closed with the map,
// destroyed by a rebuild, its fade stopped or replaced), so the enemies' turn never waits on it.
class SectorChangeEnd : public eng::Component {
public:
    std::function<void()> AfterChangeSector;
    eng::Handle<SectorView> view;
    eng::Handle<SmoothlyShowControl> fade;
    // A fade-out still running this long after the start is taken as one that never ends.
    float longestFade = 3;

    static SectorChangeEnd* Start(SectorView& view, std::function<void()> change);
    // The find fades in, the change runs, and the sector fades back in after a fade-out that
    // ended (`faded`); otherwise it shows at once.
    void SetNewSurface(bool faded);

private:
    eng::Routine Watch();
    bool done_ = false;
};
