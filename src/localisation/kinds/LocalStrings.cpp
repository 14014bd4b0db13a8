/*
 * Turns key numbers into names by array index, and names back into keys through a hash map made
 * from the same arrays.
 */
#include "localisation/kinds/LocalStrings.h"

#include <array>
#include <unordered_map>

namespace {

#define VORLINS_KEY_NAME(name) std::string_view(#name),
// Expanded from the same list as the enumeration, so position n holds the name of key n.
constexpr std::array<std::string_view, kLocalStringsCount> kLocalNames{VORLINS_LOCAL_STRINGS(VORLINS_KEY_NAME)};
constexpr std::array<std::string_view, kTQLocalStringsCount> kQuestNames{VORLINS_TQ_LOCAL_STRINGS(VORLINS_KEY_NAME)};
#undef VORLINS_KEY_NAME

// Each key type gets its own map, which matters for names found in both lists: "prologue" is 1107
// in LocalStrings and 144 in TQLocalStrings.
template <class Key, size_t N>
std::optional<Key> Parse(const std::array<std::string_view, N>& names, std::string_view name) {
    // Built on first use; the views point at the literals above, which live for the whole run.
    static const auto byName = [&] {
        std::unordered_map<std::string_view, Key> map;
        map.reserve(N);
        for (size_t i = 0; i < N; ++i) map.emplace(names[i], static_cast<Key>(i));
        return map;
    }();
    auto it = byName.find(name);
    if (it == byName.end()) return std::nullopt;
    return it->second;
}

}  // namespace

// The range check comes before the array access, so a number cast from outside the enumeration
// yields an empty view.
std::string_view KeyName(LocalStrings key) { return IsValidKey(key) ? kLocalNames[KeyIndex(key)] : std::string_view(); }
std::string_view KeyName(TQLocalStrings key) { return IsValidKey(key) ? kQuestNames[KeyIndex(key)] : std::string_view(); }

std::optional<LocalStrings> ParseLocalStrings(std::string_view name) { return Parse<LocalStrings>(kLocalNames, name); }
std::optional<TQLocalStrings> ParseTQLocalStrings(std::string_view name) {
    return Parse<TQLocalStrings>(kQuestNames, name);
}
