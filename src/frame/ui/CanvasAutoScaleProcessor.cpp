/*
 * Gives the listed canvases one match value taken from the main camera's aspect; without that
 * camera they stay unchanged.
 */
#include "frame/ui/CanvasAutoScaleProcessor.h"

#include "engine/camera.h"

void CanvasAutoScaleProcessor::Scale() {
    eng::Camera* camera = eng::Camera::Main(gameObject()->scene());
    if (!camera) return;
    // 16:9 is about 1.78 and gives 0; 2:1 gives 1.
    float match = MatchFor(camera->aspect());
    for (auto& canvas : scalers)
        if (canvas) canvas->match = match;
    gameObject()->scene().MarkDirty();
}
