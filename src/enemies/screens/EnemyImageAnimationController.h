#pragma once
// Flips an enemy's picture through the frames of its local assets (walking, striking, throwing,
// celebrating) and plays its death: the frames, the fade, then its removal. A frame list that is
// empty, or a figure that cannot play (switched off, or its frames stopped), calls back at once,
// so no step of the enemies' turn waits on a picture.
#include <functional>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/routine.h"
#include "units/kinds/TrollTypes.h"

class Enemy;
class SmoothlyShowControl;

class EnemyImageAnimationController : public eng::Component {
public:
    using Done = std::function<void()>;

    Enemy* enemy = nullptr;
    SmoothlyShowControl* smoothlyShowControl = nullptr;
    // The Vorlin current on the map when the enemy died in the player's turn; NONE otherwise.
    TrollTypes ciller = TrollTypes::NONE;
    // Seconds per frame of walking and striking.
    float speedVisMove = 0.06f;
    // Seconds per frame of throwing, celebrating and dying.
    float speedVisSlow = 0.1f;
    float deathSoundDelay = 0.7f;

    void Initialize(Enemy& owner);
    // A bee flaps its move frames once, every other kind walks them twice.
    void PlayMove();
    void PlayAttack();
    void PlayRange();
    void PlayWin();
    // The win frames, then the walk back to its place.
    void PlayWinAfterAttack(Done AfterAttack);
    // The death frames and the fade; `fadedOut` runs once when the figure is gone.
    void PlayDie(Done fadedOut);
    // Stops the frames (their callback runs) and redraws the main picture; a death under way
    // ends at once.
    void Stop();
    bool IsDying() const { return static_cast<bool>(dieDone_); }
    bool IsPlaying() const { return IsRoutineRunning("Frames"); }
    // Shown and on the map's views.
    bool CanShow() const;

    // `frames` in order, `cycles` times, one every `timeBetweenFrames` seconds, then `after`.
    // The frames of a figure that is off, or an empty list, end at once.
    void Show(int cycles, float timeBetweenFrames, const std::vector<std::string>& frames, Done after);

    void OnDisable() override;
    void OnDestroy() override;

private:
    eng::Routine Frames(int cycles, float timeBetweenFrames, std::vector<std::string> frames);
    void EndFrames();
    void AfterDie();
    void DestroyEnemy();
    void SetPicture(const std::string& picture);
    Done framesDone_;
    Done dieDone_;
};
