#pragma once
// The camera's short shake when a fight cloud shows or a bomb explodes.
#include "engine/handle.h"
#include "engine/object.h"
#include "frame/ui/Shake.h"

class CameraController : public eng::Component {
public:
    // On the camera's object (set by the scene builder).
    eng::Handle<::Shake> shake;

    // Gives the shake its path.
    void Initialize();
    // Runs the path once; the camera ends exactly where it started.
    void Shake();
};
