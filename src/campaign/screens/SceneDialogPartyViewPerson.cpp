/*
 * Moves one portrait between a hidden and a shown x. Show, HideSlow and ShowSlow set a target and
 * flags, and Update then steps the object toward that target until CheckStop finds it there. A
 * change of speaker is a round trip: arriving at the hidden end calls ChangeDir, which loads the
 * new picture and starts the way back.
 */
#include "campaign/screens/SceneDialogPartyViewPerson.h"

#include <cmath>

#include "campaign/SceneDialog.h"
#include "campaign/screens/SceneDialogView.h"
#include "frame/ui/SmoothlyShowControl.h"

void SceneDialogPartyViewPerson::Reset() {
    message.reset();
    isShow = isHide = isAutoHide = false;
    target = {xHide, y, 0};
    gameObject()->SetLocalPosition(target);
    if (image) image->SetPicture("");
    if (image) image->gameObject()->SetActive(false);
}

void SceneDialogPartyViewPerson::Show(const SceneDialogMessage& line) {
    const Pose pose{line.partyKind, line.emotion};
    if (!message) {
        // Reset also clears the pose, so the new one is stored after it, and before ShowSlow,
        // which picks the picture from it.
        Reset();
        message = pose;
        ShowSlow();
    } else if (!IsNeedToChangePerson(line.partyKind)) {
        message = pose;
        SetupImage();
        // A portrait that left for good (or is leaving) comes back for its speaker's next line.
        if (isHide || std::fabs(gameObject()->localPosition().x - xShow) > 0.01f) ShowSlow();
    } else {
        message = pose;
        // The picture stays the old speaker's until the turn at the hidden end. If the portrait is
        // already out, the next Update turns it round.
        HideSlow();
        isAutoHide = false;
    }
}

void SceneDialogPartyViewPerson::HideSlow() {
    target = {xHide, y, 0};
    isHide = true;
    isShow = false;
}

void SceneDialogPartyViewPerson::ShowSlow() {
    SetupImage();
    target = {xShow, y, 0};
    isShow = true;
    isHide = false;
    isAutoHide = false;
}

void SceneDialogPartyViewPerson::SetupImage() {
    if (!image) return;
    const std::string* picture = message && dialog ? dialog->GetPartySprite(message->partyKind, message->emotion) : nullptr;
    image->SetPicture(picture ? *picture : std::string());
    image->gameObject()->SetActive(picture != nullptr);
}

void SceneDialogPartyViewPerson::ChangeDir() { ShowSlow(); }

void SceneDialogPartyViewPerson::Update(float dt) {
    // The portrait goes with the window's own fade.
    if (image && dialog && dialog->smoothlyShowControl) image->SetAlpha(dialog->smoothlyShowControl->transparency);
    if (!isShow && !isHide) return;
    ProcessMove(dt);
    CheckStop();
}

void SceneDialogPartyViewPerson::ProcessMove(float dt) {
    const eng::Vec3 at = gameObject()->localPosition();
    const float dx = target.x - at.x;
    const float dy = target.y - at.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    const float step = speed * dt;
    // Snaps when the rest of the way fits into one step, so the portrait can't overshoot: at speed
    // 1000 and a dt of 0.016 a step is 16 units. The zero test guards the division below.
    if (distance <= step || distance == 0) {
        gameObject()->SetLocalPosition(target);
        return;
    }
    gameObject()->SetLocalPosition({at.x + dx / distance * step, at.y + dy / distance * step, target.z});
}

void SceneDialogPartyViewPerson::CheckStop() {
    const eng::Vec3 at = gameObject()->localPosition();
    if (std::fabs(at.x - target.x) > 0.01f || std::fabs(at.y - target.y) > 0.01f) return;
    if (isHide && !isAutoHide) {
        ChangeDir();
        return;
    }
    // A finished slide-in or a final slide-out ends here; with both flags down Update moves
    // nothing.
    isShow = isHide = isAutoHide = false;
}
