#pragma once
// What a component of one class is as another, found once per pair of classes. A walk of the
// scene asks each component whether it is of some kind; dynamic_cast answers by comparing class
// names up the hierarchy, which was much of what such walks cost.
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace eng {

class ComponentCasts {
public:
    // Where the part of kind `kind` of an object of class `cls` lies from its component part
    // (kNotA: it has none); nullptr while not known yet.
    static constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;
    const std::ptrdiff_t* Find(const std::type_info& cls, const std::type_info& kind) const;
    void Add(const std::type_info& cls, const std::type_info& kind, std::ptrdiff_t at);

private:
    struct Slot {
        const std::type_info* cls = nullptr;
        const std::type_info* kind = nullptr;
        std::ptrdiff_t at = 0;
    };
    size_t SlotOf(const std::type_info& cls, const std::type_info& kind) const;
    // Open addressing by the two classes' addresses, never more than half full.
    std::vector<Slot> slots_ = std::vector<Slot>(256);
    size_t used_ = 0;
};

}  // namespace eng
