/*
 * Passes loading texts through the engine's events, so the sender needs no pointer to the label.
 */
#include "frame/ui/LoadingMessenger.h"

#include "engine/engine.h"

void LoadingMessenger::Notify(const std::string& message) {
    eng::Engine::Current().events().Emit<std::string>(kEvent, message);
}

void LoadingMessenger::OnEnable() {
    if (listener_) return;
    listener_ = eng::Engine::Current().events().On<std::string>(kEvent, [this](const std::string& m) { ShowMessage(m); });
}

void LoadingMessenger::OnDisable() {
    // OnDestroy comes through here as well: after a normal OnDisable the id is 0 and nothing is
    // removed twice.
    if (!listener_ || !eng::Engine::HasCurrent()) return;
    eng::Engine::Current().events().Off(listener_);
    listener_ = 0;
}

void LoadingMessenger::ShowMessage(const std::string& message) {
    if (text) text->SetText(message);
}
