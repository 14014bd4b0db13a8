#include "save/lGameState.h"

#include "frame/base/Settings.h"

#include <memory>
#include <vector>

void lGameState::SetupFromCurrentGameState() {
    if (fillFromManagers) fillFromManagers(*this);
    lastVersion = Settings::curEdition;
}

namespace {

// Both operations walk the fields as the record describes them, so a new field needs no edit here.

// Every record a field points to becomes a copy of its own.
struct DeepCopier {
    template <class T>
    void Attr(const char*, T&) {}
    template <class T>
    void Elem(const char*, T&) {}
    template <class R>
    void Elem(const char*, std::shared_ptr<R>& record) {
        if (record) record = std::make_shared<R>(*record);
    }
    template <class T>
    void Array(const char*, const char*, T&) {}
};

// The address of each field, in the order the record describes them.
struct FieldAddresses {
    std::vector<const void*> at;
    template <class T>
    void Attr(const char*, const T& v) { at.push_back(&v); }
    template <class T>
    void Elem(const char*, const T& v) { at.push_back(&v); }
    template <class T>
    void Array(const char*, const char*, const T& v) { at.push_back(&v); }
};

// Compares each field with the same field of another record (walked in the same order, so the
// types match); pointed-to records are compared, not the pointers.
struct FieldsEqual {
    const std::vector<const void*>& other;
    size_t next = 0;
    bool same = true;

    template <class T>
    static bool Same(const T& a, const T& b) { return a == b; }
    template <class R>
    static bool Same(const std::shared_ptr<R>& a, const std::shared_ptr<R>& b) {
        if (!a || !b) return !a && !b;
        return *a == *b;
    }
    template <class T>
    void Compare(const T& v) {
        same = same && Same(v, *static_cast<const T*>(other[next]));
        ++next;
    }
    template <class T>
    void Attr(const char*, const T& v) { Compare(v); }
    template <class T>
    void Elem(const char*, const T& v) { Compare(v); }
    template <class T>
    void Array(const char*, const char*, const T& v) { Compare(v); }
};

}  // namespace

lGameState lGameState::DeepCopy() const {
    lGameState copy = *this;
    DeepCopier copier;
    Describe(copy, copier);
    return copy;
}

bool lGameState::operator==(const lGameState& o) const {
    FieldAddresses theirs;
    Describe(o, theirs);
    FieldsEqual equal{theirs.at};
    Describe(*this, equal);
    return equal.same;
}
