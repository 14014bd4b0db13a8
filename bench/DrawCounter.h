#pragma once
// Counts the frames that will be drawn: those in which something changed. Put it on the scene's
// last object, so that it runs last in the frame's animation pass and sees every change the
// frame's updates, routines and animators made.
#include "engine/object.h"
#include "engine/scene.h"

namespace bench {

class DrawCounter : public eng::Component {
public:
    int drawn = 0;
    void Animate(float) override { drawn += scene().dirty(); }
};

}  // namespace bench
