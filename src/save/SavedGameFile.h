#pragma once
// The contents of the saved-game files: the ciphered form (one line of Base64 and a line break)
// and the plain XML. Reading is all-or-nothing: the whole tree is parsed and checked before the
// caller sees it.
#include <memory>
#include <string>
#include <string_view>

struct lGameState;

// Files larger than this are not read as saved games.
constexpr size_t kMaxSaveFileBytes = 16 * 1024 * 1024;

// Throw std::runtime_error when the tree fails its checks (nothing is written then), and
// SaveKeyTooShort for a short key.
std::string CipheredSaveFile(const lGameState& state, std::string_view keyText);
std::string PlainSaveFile(const lGameState& state);

// Throw SaveDamaged (or SaveKeyTooShort) saying what is wrong.
std::unique_ptr<lGameState> ReadCipheredSaveFile(std::string_view content, std::string_view keyText);
std::unique_ptr<lGameState> ReadPlainSaveFile(std::string_view content);
