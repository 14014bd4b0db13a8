#pragma once
// Reads and writes the main saved game's tree the way the game does (ciphered XML), so a test
// can look into the file or damage one record of it.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "save/SaveProcessor.h"
#include "save/SaveXml.h"
#include "save/lGameState.h"

namespace test {

// The file's XML, deciphered.
inline std::string ReadSaveXml(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return SaveProcessor::DecryptData(s.str());
}

inline lGameState ReadSaveTree(const std::filesystem::path& file) { return *GameStateFromXml(ReadSaveXml(file)); }

inline void WriteSaveTree(const std::filesystem::path& file, const lGameState& tree) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << SaveProcessor::EncryptData(GameStateToXml(tree));
}

}  // namespace test
