/*
 * Remembers pointer offsets in a hash table keyed by the addresses of two class descriptors,
 * searched by linear probing.
 */
#include "engine/component_casts.h"

namespace eng {

size_t ComponentCasts::SlotOf(const std::type_info& cls, const std::type_info& kind) const {
    const auto a = reinterpret_cast<uintptr_t>(&cls), b = reinterpret_cast<uintptr_t>(&kind);
    uint64_t h = (a * 0x9E3779B97F4A7C15ull) ^ (b * 0xC2B2AE3D27D4EB4Full);
    h ^= h >> 29;
    // The mask acts as a modulo only for powers of two: 256 and its doublings.
    const size_t mask = slots_.size() - 1;
    size_t i = static_cast<size_t>(h) & mask;
    while (slots_[i].cls && (slots_[i].cls != &cls || slots_[i].kind != &kind)) i = (i + 1) & mask;
    return i;
}

const std::ptrdiff_t* ComponentCasts::Find(const std::type_info& cls, const std::type_info& kind) const {
    const Slot& s = slots_[SlotOf(cls, kind)];
    return s.cls ? &s.at : nullptr;
}

void ComponentCasts::Add(const std::type_info& cls, const std::type_info& kind, std::ptrdiff_t at) {
    // With 128 of 256 slots used the table doubles, so probing always meets an empty slot and
    // ends. Growth moves the slots, which invalidates pointers Find gave out.
    if (2 * (used_ + 1) > slots_.size()) {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        used_ = 0;
        for (const Slot& s : old)
            if (s.cls) Add(*s.cls, *s.kind, s.at);
    }
    Slot& s = slots_[SlotOf(cls, kind)];
    if (!s.cls) ++used_;
    s = {&cls, &kind, at};
}

}  // namespace eng
