#pragma once
// A plain picture button of a scene: a press darkens it a little, and the release calls the
// operation `actionName` on `objectForNotification` by name.
#include <string>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/pointer.h"
#include "engine/sprite.h"
#include "engine/ui.h"

class SimpleButton : public eng::Component, public eng::PointerHandler {
public:
    bool isClick = false;
    std::string actionName;
    eng::Handle<eng::GameObject> objectForNotification;
    eng::Handle<eng::SpriteRenderer> image;
    eng::Handle<eng::Image> _image;

    void Press();
    void Release();
    virtual void ProcessClick();

    void OnPointerDown(const eng::PointerEvent&) override { Press(); }
    void OnPointerUp(const eng::PointerEvent&) override { Release(); }

    static constexpr eng::Color kPressed{0.9f, 0.9f, 0.9f, 1};
};
