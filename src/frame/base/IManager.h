#pragma once
// The base of every long-lived manager, and the per-class singleton slot each manager keeps.
#include <string>

#include "engine/log.h"
#include "engine/object.h"

// A manager component. It is built only by Initialize, never by its constructor.
class IManager : public eng::Component {
public:
    IManager() {}

    // False while the manager is being set up, true once Initialize has built it.
    bool isloaded = false;

    // The base's own slot. No manager fills it: each manager class has an Instance of its own type.
    static inline IManager* Instance = nullptr;

    // Makes the object the single instance of its class and builds its members.
    virtual void Initialize() = 0;

    // Answers for the base's own slot, which no manager fills, so it is always false: the start-up
    // loader's second 0.1 s wait before each manager rests on that.
    bool HasInstance() const { return Instance != nullptr && isloaded; }
};

// Every manager derives from ManagerInstance<itself> and gets a static `Instance` of its own type:
//
//     class SoundManager : public ManagerInstance<SoundManager> {
//         void Initialize() override { BecomeInstance(); ...build...; isloaded = true; }
//     };
//
// The slot empties itself when the component that filled it is destroyed, so an engine torn down
// and built again (as tests do) never leaves a dangling Instance behind. Set the slot only through
// BecomeInstance(): a plain `Instance = this` would not be cleared.
template <class T>
class ManagerInstance : public IManager {
public:
    static inline T* Instance = nullptr;

    // The instance, for a caller that needs it: when it is missing (a model run without the
    // game around it) the first such call logs it, naming `who`, and the caller goes on with
    // its stated fallback instead of a silent guess.
    static T* Required(const char* who) {
        if (!Instance && !missingLogged_) {
            missingLogged_ = true;
            eng::Log::Warning(std::string(who) + " is missing; what needs it falls back to a fresh start's value");
        }
        return Instance;
    }

protected:
    ManagerInstance() = default;
    ~ManagerInstance() override {
        if (owner_ == this) {
            Instance = nullptr;
            owner_ = nullptr;
        }
    }

    // The common start of every Initialize: not loaded yet, and this object is the instance.
    // Scene objects live for the whole run (there is one scene), so nothing is needed to keep
    // the manager's object alive.
    void BecomeInstance() {
        isloaded = false;
        Instance = static_cast<T*>(this);
        owner_ = this;
    }

private:
    // The base part of the instance, kept apart so the destructor never casts a half-destroyed object.
    static inline const ManagerInstance* owner_ = nullptr;
    static inline bool missingLogged_ = false;
};
