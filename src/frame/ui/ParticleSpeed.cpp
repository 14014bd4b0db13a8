/*
 * Applies the speed once, when Initialize runs; an object without an emitter only gets a warning
 * in the log.
 */
#include "frame/ui/ParticleSpeed.h"

#include "engine/log.h"
#include "engine/particles.h"

void ParticleSpeed::Initialize() {
    if (auto* emitter = gameObject()->GetComponent<eng::ParticleEmitter>())
        emitter->SetPlaybackSpeed(speed);
    else
        eng::Log::Warning("ParticleSpeed on " + gameObject()->Path() + " has no particle effect");
}
