#pragma once
// A table from the keys of one enumeration to their texts. A key either has an entry (possibly the
// empty text) or none; an entry is added once and never changed.
#include <array>
#include <optional>
#include <stdexcept>
#include <string>

#include "localisation/kinds/LocalStrings.h"

template <class Key, int N>
class TextDictionary {
public:
    // A second entry for a key is a mistake in the table's code: it stops the table's construction.
    void Add(Key key, std::string text) {
        if (!IsValidKey(key)) throw std::out_of_range("text key out of range");
        auto& slot = texts_[KeyIndex(key)];
        if (slot) throw std::logic_error("text key added twice: " + std::string(KeyName(key)));
        slot = std::move(text);
        ++count_;
    }
    // The entry's text, or nullptr when the key has none.
    const std::string* Find(Key key) const {
        if (!IsValidKey(key)) return nullptr;
        const auto& slot = texts_[KeyIndex(key)];
        return slot ? &*slot : nullptr;
    }
    bool Contains(Key key) const { return Find(key) != nullptr; }
    int size() const { return count_; }

private:
    std::array<std::optional<std::string>, N> texts_{};
    int count_ = 0;
};
