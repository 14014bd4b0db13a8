#pragma once
// The action buttons' picture slots: three per drawn action (`<X>`, `<X>Off`, `<X>Block`) and one
// `None`, 64 in all. A slot holds the name of the picture drawn for it, which starts as the slot's
// own name; the buttons that draw them come later. The `Mate` slots are used by no row.
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/object.h"

class ActionAssets : public eng::Component {
public:
    static constexpr int kSlotsCount = 64;
    static const std::array<std::string_view, kSlotsCount>& SlotNames();

    // Nothing to set up: the slots are filled when the component is made.
    void Initialize() {}
    // The picture of a slot; the `None` picture for a name that is no slot.
    const std::string& GetSprite(std::string_view slot) const;

    ActionAssets();

private:
    std::unordered_map<std::string, std::string> sprites_;
};
