/*
 * Checks that the font can draw every text stored in the English and Russian tables, game and
 * quest keys alike. ExpectAllGlyphs walks a table by key number, CodePoints decodes each text, and
 * SDL_ttf is asked about each code point. The tables are built directly, without an engine.
 */
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "localisation/LangEng.h"
#include "localisation/LangRus.h"

namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Code points of a UTF-8 text; an ill-formed sequence yields U+FFFD, which then fails the check
// unless the font has it (a broken text should fail anyway).
std::vector<uint32_t> CodePoints(const std::string& s) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        // Catches a stray continuation byte and a sequence cut off by the end of the text;
        // stepping one byte lets decoding pick up at the next lead byte.
        if (len == 0 || i + len > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload bits: for "З" (D0 97), 0xD0 & 0x1F is 0x10, and
        // the next byte's 0x17 makes it U+0417.
        uint32_t cp = len == 1 ? c : c & (0xFF >> (len + 1));
        for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += len;
    }
    return out;
}

template <class Key, int N>
void ExpectAllGlyphs(TTF_Font* font, const char* table, const TextDictionary<Key, N>& dictionary) {
    for (int v = 0; v < N; ++v) {
        auto key = static_cast<Key>(v);
        const std::string* text = dictionary.Find(key);
        // A key without a stored text is passed over, so this test says nothing about missing
        // translations.
        if (!text) continue;
        for (uint32_t cp : CodePoints(*text)) {
            if (cp == '\n') continue;  // a line break is layout, not a glyph
            EXPECT_TRUE(TTF_GlyphIsProvided32(font, cp))
                << table << " " << KeyName(key) << ": no glyph for U+" << std::hex << cp;
        }
    }
}

}  // namespace

TEST(LangGlyphs, EveryTextOfBothTablesHasItsGlyphsInTheGameFont) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    TTF_Font* font = TTF_OpenFont(kFont, 24);
    ASSERT_NE(font, nullptr) << TTF_GetError();
    LangEng eng;
    LangRus rus;
    ExpectAllGlyphs(font, "English", eng.Dictionary());
    ExpectAllGlyphs(font, "English", eng.DictionaryQuests());
    ExpectAllGlyphs(font, "Russian", rus.Dictionary());
    ExpectAllGlyphs(font, "Russian", rus.DictionaryQuests());
    TTF_CloseFont(font);
    TTF_Quit();
}
