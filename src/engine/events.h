#pragma once
// Named events: a broadcaster keyed by name with typed listeners, delivering synchronously.
// Emitting an event nobody listens to is fine.
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/guard.h"

namespace eng {

class Events {
public:
    template <class T>
    uint64_t On(const std::string& name, std::function<void(const T&)> listener) {
        uint64_t id = nextId_++;
        listeners_[name].push_back({id, [fn = std::move(listener)](const std::any& v) {
                                        if (auto* p = std::any_cast<T>(&v)) fn(*p);
                                    }});
        return id;
    }
    void Off(uint64_t id) {
        for (auto& [n, list] : listeners_)
            std::erase_if(list, [&](const Entry& e) { return e.id == id; });
    }
    template <class T>
    void Emit(const std::string& name, const T& value) {
        auto it = listeners_.find(name);
        if (it == listeners_.end()) return;
        auto copy = it->second;  // a listener may add or remove listeners
        std::any v = value;
        for (auto& e : copy) Guard("event '" + name + "'", [&] { e.fn(v); });
    }
    void Clear() { listeners_.clear(); }

private:
    struct Entry {
        uint64_t id;
        std::function<void(const std::any&)> fn;
    };
    std::unordered_map<std::string, std::vector<Entry>> listeners_;
    uint64_t nextId_ = 1;
};

}  // namespace eng
