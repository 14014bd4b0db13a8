#pragma once
// One input of the saved-game fuzz target: the first byte picks the reading path, the rest is
// what that path reads.
//   'C'  the content of a ciphered file: Base64, decipher, parse, check
//   'P'  the content of the plain file: parse, check
//   'X'  XML that is ciphered here first and then read as a ciphered file, so that mutations
//        of the XML reach the parser through the whole ciphered path
// Shared by the fuzz target and the test that keeps its seed corpus current.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "save/SaveCipher.h"
#include "save/SaveDamaged.h"
#include "save/SavedGameFile.h"
#include "save/lGameState.h"

inline constexpr std::string_view kSaveFuzzDeviceId = "4f1c-9a2e-b7d3-0e58-c6a1";

// A valid tree must survive writing and reading back unchanged; it aborts otherwise, for the
// fuzzer to find.
inline void CheckSaveRoundTrip(const lGameState& state, const std::string& key) {
    std::unique_ptr<lGameState> again = ReadCipheredSaveFile(CipheredSaveFile(state, key), key);
    if (!(*again == state)) __builtin_trap();
}

// True when the input is a valid saved game. A damaged one is expected and gives false; any
// other exception escapes, and a valid tree that does not survive writing and reading back
// aborts: both are what the fuzzer looks for.
inline bool ReadSaveFuzzInput(const uint8_t* data, size_t size) {
    if (size == 0) return false;
    const std::string key = SaveKeyText(kSaveFuzzDeviceId);
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::unique_ptr<lGameState> state;
    try {
        switch (data[0]) {
            case 'C': state = ReadCipheredSaveFile(rest, key); break;
            case 'P': state = ReadPlainSaveFile(rest); break;
            case 'X': state = ReadCipheredSaveFile(EncryptSaveText(rest, key) + "\n", key); break;
            default: return false;
        }
    } catch (const SaveDamaged&) {
        return false;
    }
    CheckSaveRoundTrip(*state, key);
    return true;
}

// The XML as it stands after deciphering, with no leading byte and no cipher: every mutation
// reaches the parser and the checks. The same contract as ReadSaveFuzzInput.
inline bool ReadSaveXmlFuzzInput(const uint8_t* data, size_t size) {
    std::unique_ptr<lGameState> state;
    try {
        state = ReadPlainSaveFile(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const SaveDamaged&) {
        return false;
    }
    CheckSaveRoundTrip(*state, SaveKeyText(kSaveFuzzDeviceId));
    return true;
}
