// Placeholder until sound lands.
#include "engine/audio.h"
namespace eng {
Audio::Audio(bool) {}
Audio::~Audio() = default;
void Audio::Update(double) {}
}  // namespace eng
