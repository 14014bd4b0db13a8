#pragma once
// Weak references to scene objects and components. A handle reads as empty once the thing it
// names has been destroyed (destruction happens at the end of the frame).
#include <memory>

namespace eng {

struct Anchor {
    bool alive = true;
};

// Base of everything a handle can point at.
class Tracked {
public:
    Tracked() : anchor_(std::make_shared<Anchor>()) {}
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { anchor_->alive = false; }
    const std::shared_ptr<Anchor>& anchor() const { return anchor_; }

private:
    std::shared_ptr<Anchor> anchor_;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* p) : ptr_(p) {
        if (p) anchor_ = p->anchor();
    }
    template <class U>
    Handle(const Handle<U>& o) : anchor_(o.anchor_), ptr_(o.ptr_) {}
    // A handle to an interface that `owner` implements: it reads as empty once `owner` is gone.
    Handle(T* p, const Tracked& owner) : ptr_(p) {
        if (p) anchor_ = owner.anchor();
    }

    T* get() const {
        auto a = anchor_.lock();
        return (a && a->alive) ? ptr_ : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() {
        anchor_.reset();
        ptr_ = nullptr;
    }

private:
    template <class U>
    friend class Handle;
    std::weak_ptr<Anchor> anchor_;
    T* ptr_ = nullptr;
};

}  // namespace eng
