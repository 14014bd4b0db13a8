#pragma once
// The attention badge on a button: shown while its checker asks for attention.
#include "engine/handle.h"
#include "engine/object.h"

class IAttentionChecker {
public:
    virtual ~IAttentionChecker() = default;
    virtual bool IsAttention() const = 0;
};

class AttentionMarkerView : public eng::Component {
public:
    // The badge picture's object (this object when unset).
    eng::Handle<eng::GameObject> marker;
    IAttentionChecker* checker = nullptr;

    // Takes `c` as its checker and switches itself on.
    void Initialize(IAttentionChecker* c) {
        checker = c;
        SetEnabled(true);
        UpdateView();
    }
    void UpdateView() {
        eng::GameObject* badge = marker ? marker.get() : gameObject();
        badge->SetActive(checker && checker->IsAttention());
    }
};
