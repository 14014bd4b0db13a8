#pragma once
// The pointer on a find in a cell: a short press is a tap that opens the find's menu; a press held
// on the find for 0.2 s becomes a drag that lights the cells that would take it, and its release
// over a cell hands the find to the cells manager's drop rule. A second touch cancels.
#include "engine/math.h"
#include "engine/object.h"
#include "items/IFindView.h"
#include "engine/pointer.h"

class Find;

enum class DragStates : int { Touch = 0, Drag = 1, Release = 2, CenterAtObject = 3 };

class FindDrag : public IFindDrag, public eng::PointerHandler {
public:
    // Binds the find, idles, and puts the find at its place's origin.
    void Initialize(Find* owner) override;
    void ResetPosition();
    // Ends a press or drag: cells restored, find back where it was pressed. A release that follows
    // opens the menu only when `menuOnRelease` (a second touch); a screen change or a new game
    // passes false.
    void Cancel(bool menuOnRelease) override;

    void OnPointerDown(const eng::PointerEvent& e) override;
    void OnPointerDrag(const eng::PointerEvent& e) override;
    void OnPointerUp(const eng::PointerEvent& e) override;
    // Hold: counts the time the pointer stays on the find while it is pressed.
    void Update(float dt) override;
    void OnDisable() override;

    Find* find = nullptr;
    DragStates dragState = DragStates::Release;
    eng::Vec3 startPosition{0, 0, 0};
    float zUp = -60;
    float cashedZ = 0;
    float timeTillDrag = 0;
    static constexpr float dragMinTime = 0.2f;
    // Layer of the cells' colliders, which the drop ray looks for.
    static constexpr int kCellLayer = 8;

private:
    void Follow(eng::Vec2 screen);
    void Lift();
    bool IsPointerOnFind() const;
    // The press is still owed its release handling.
    bool pressed_ = false;
};
