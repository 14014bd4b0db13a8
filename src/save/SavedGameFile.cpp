/*
 * Joins the XML layer, the checks and the cipher into whole file contents. Both writers go through
 * CheckedXml, which checks the tree before making text, and both readers through ParseAndValidate;
 * the ciphered pair adds only the encryption step around them.
 */
#include "save/SavedGameFile.h"

#include "save/SaveCipher.h"
#include "save/SaveDamaged.h"
#include "save/SaveValidation.h"
#include "save/SaveXml.h"
#include "save/lGameState.h"

namespace {

// A good file must never be replaced by one that cannot be read back.
std::string CheckedXml(const lGameState& state, XmlLayout layout) {
    try {
        CheckGameState(state);
    } catch (const SaveDamaged& e) {
        throw std::runtime_error(std::string("the game state cannot be saved: ") + e.what());
    }
    return GameStateToXml(state, layout);
}

std::unique_ptr<lGameState> ParseAndValidate(std::string_view xml) {
    std::unique_ptr<lGameState> state = GameStateFromXml(xml);
    // Parsing only proves that the values have the right types, so the ranges are checked here; if
    // this throws, the half-accepted tree is freed with the pointer.
    ValidateLoadedGameState(*state);
    return state;
}

}  // namespace

std::string CipheredSaveFile(const lGameState& state, std::string_view keyText) {
    return EncryptSaveText(CheckedXml(state, XmlLayout::Compact), keyText) + "\n";
}

std::string PlainSaveFile(const lGameState& state) { return CheckedXml(state, XmlLayout::Indented); }

std::unique_ptr<lGameState> ReadCipheredSaveFile(std::string_view content, std::string_view keyText) {
    return ParseAndValidate(DecryptSaveText(content, keyText));
}

std::unique_ptr<lGameState> ReadPlainSaveFile(std::string_view content) {
    return ParseAndValidate(content);
}
