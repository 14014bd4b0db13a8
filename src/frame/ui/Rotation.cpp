/*
 * Adds speed * dt to the local z angle at each update.
 */
#include "frame/ui/Rotation.h"

void Rotation::Update(float dt) {
    eng::Vec3 angles = gameObject()->localEulerAngles();
    angles.z += speed * dt;
    gameObject()->SetLocalEulerAngles(angles);
}
