#include "localisation/TextCase.h"

#include <cstdint>

namespace {

uint32_t LowerOf(uint32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;  // Latin-1 capitals, not the sign ×
    if (c >= 0x410 && c <= 0x42F) return c + 32;              // А to Я
    if (c >= 0x400 && c <= 0x40F) return c + 80;              // Ѐ to Џ, Ё among them
    return c;
}

void AppendUtf8(std::string& out, uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string LowerCase(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        auto b = static_cast<unsigned char>(text[i]);
        // Every letter this changes is one or two bytes long; longer sequences pass through.
        if (b < 0x80) {
            out += static_cast<char>(LowerOf(b));
            ++i;
        } else if ((b >> 5) == 0x6 && i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) >> 6) == 0x2) {
            uint32_t c = ((b & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
            if (c >= 0x80) {
                AppendUtf8(out, LowerOf(c));
            } else {
                out.append(text.substr(i, 2));  // an overlong form is not a letter: keep its bytes
            }
            i += 2;
        } else {
            out += text[i];
            ++i;
        }
    }
    return out;
}
