#pragma once
// Which font files the text is drawn with: VORLINS_FONT / VORLINS_FONT_BOLD when set, else what
// fontconfig picks for DejaVu Sans with Cyrillic (one font must cover both alphabets: SDL_ttf has
// no fallback). Looked up once per process.
#include <string>

namespace eng {

struct FontFiles {
    std::string regular;
    std::string bold;
};

// Throws StartupError naming the setting or the package to install when no usable file is found.
FontFiles FindGameFonts();
// FindGameFonts, once per process: every engine a test starts would look again.
const FontFiles& GameFonts();

// fontconfig's file for a pattern such as "DejaVu Sans:bold"; empty when it knows none.
std::string MatchFontFile(const std::string& pattern);

}  // namespace eng
