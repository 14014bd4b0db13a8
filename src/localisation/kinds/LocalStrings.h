#pragma once
// The text keys of the game (LocalStrings) and of the text quest (TQLocalStrings), and their
// names. Key numbers mean nothing outside the program: they are never saved or sent anywhere.
#include <optional>
#include <string_view>

#include "localisation/kinds/LocalStringsKeys.h"

#define VORLINS_KEY_ENUMERATOR(name) name,

enum class LocalStrings : int { VORLINS_LOCAL_STRINGS(VORLINS_KEY_ENUMERATOR) };
enum class TQLocalStrings : int { VORLINS_TQ_LOCAL_STRINGS(VORLINS_KEY_ENUMERATOR) };

#undef VORLINS_KEY_ENUMERATOR

#define VORLINS_KEY_COUNT(name) +1
inline constexpr int kLocalStringsCount = 0 VORLINS_LOCAL_STRINGS(VORLINS_KEY_COUNT);
inline constexpr int kTQLocalStringsCount = 0 VORLINS_TQ_LOCAL_STRINGS(VORLINS_KEY_COUNT);
#undef VORLINS_KEY_COUNT

static_assert(kLocalStringsCount == 1114);
static_assert(kTQLocalStringsCount == 150);

constexpr int KeyIndex(LocalStrings key) { return static_cast<int>(key); }
constexpr int KeyIndex(TQLocalStrings key) { return static_cast<int>(key); }
constexpr bool IsValidKey(LocalStrings key) { return KeyIndex(key) >= 0 && KeyIndex(key) < kLocalStringsCount; }
constexpr bool IsValidKey(TQLocalStrings key) {
    return KeyIndex(key) >= 0 && KeyIndex(key) < kTQLocalStringsCount;
}

// The key's name as written in the list ("MESSAGE_Task"); empty for a value outside the enumeration.
std::string_view KeyName(LocalStrings key);
std::string_view KeyName(TQLocalStrings key);

// The key of that exact name (case and spelling must match); nothing for any other text.
std::optional<LocalStrings> ParseLocalStrings(std::string_view name);
std::optional<TQLocalStrings> ParseTQLocalStrings(std::string_view name);
