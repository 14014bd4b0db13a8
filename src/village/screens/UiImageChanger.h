#pragma once
// A cross-fade between two stacked interface pictures: the old picture stays behind while the
// new one fades in on top, then the new one is all that shows.
#include <functional>
#include <string>

#include "engine/object.h"
#include "engine/ui.h"

class UiImageChanger;

// Two stacked pictures of `size` under a new object `name` at `at`, and their changer; `front` gets
// the picture in front.
UiImageChanger* MakeCrossFade(eng::GameObject* parent, const std::string& name, eng::Vec2 at, eng::Vec2 size,
                              eng::Image** front);

class UiImageChanger : public eng::Component {
public:
    // Fades from the picture shown now to `picture`, then runs `after` (when given).
    void Play(const std::string& picture, std::function<void()> after);
    // The fade ended at once: the front picture opaque, the back one hidden.
    void Reset();
    void ChangeNow(const std::string& picture);
    bool IsPlaying() const { return isMove; }
    void Animate(float dt) override;

    eng::Image* back = nullptr;
    eng::Image* front = nullptr;
    // Opacity per second.
    float speed = 2;

private:
    bool isMove = false;
    float alpha = 1;
    std::function<void()> afterChange;
};
