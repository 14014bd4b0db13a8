/*
 * Slides an icon from `startPos` to a target and hands over to the callback in `Land`, whether the
 * flight is finished, cut short by switching off, or never begun.
 */
#include "units/screens/TrollWalkerFind.h"

void TrollWalkerFind::Move(eng::Vec3 start, eng::Vec3 finish, std::function<void()> after) {
    gameObject()->SetLocalPosition(startPos);
    isMove = false;
    const eng::Vec3 d = finish - start;
    // Only the offset counts, measured from the parent: from (3, 1) to (5, 4) gives (2, 3), with
    // the icon's own depth kept.
    target = {d.x, d.y, gameObject()->localPosition().z};
    AfterAction = std::move(after);
    eng::GameObject* parent = gameObject()->parent();
    // A hidden figure has nothing to fly: the find lands at once.
    if (parent && !parent->activeInHierarchy()) {
        Land();
        return;
    }
    isMove = true;
    gameObject()->SetActive(true);
}

void TrollWalkerFind::Update(float dt) {
    if (!isMove) return;
    const eng::Vec3 next = eng::MoveTowards(gameObject()->localPosition(), target, speedMove * dt);
    gameObject()->SetLocalPosition(next);
    if ((next - target).Length() < 0.01f) Land();
}

void TrollWalkerFind::OnDisable() {
    if (isMove) Land();
}

void TrollWalkerFind::Land() {
    // Cleared before the object is switched off, so `OnDisable` does not land a second time.
    isMove = false;
    gameObject()->SetActive(false);
    auto after = std::move(AfterAction);
    AfterAction = nullptr;
    if (after) after();
}
