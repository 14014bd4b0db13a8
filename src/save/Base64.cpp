/*
 * Turns bytes into Base64 text and back with OpenSSL's block functions, adding the strictness and
 * exact lengths they lack. Encoding sizes the buffer, then cuts off the closing NUL. Decoding
 * checks length, padding and every letter before OpenSSL sees the text, and afterwards drops the
 * bytes that stand for padding.
 */
#include "save/Base64.h"

#include <openssl/evp.h>

#include <climits>

#include "save/SaveDamaged.h"

namespace {

// A table rather than comparisons: the check runs over every character of a save.
struct Alphabet {
    // Indexed by unsigned char, as a plain char may be negative. "=" is not a letter here, so
    // padding is counted separately.
    bool letter[256] = {};
    constexpr Alphabet() {
        for (char c = 'A'; c <= 'Z'; ++c) letter[static_cast<unsigned char>(c)] = true;
        for (char c = 'a'; c <= 'z'; ++c) letter[static_cast<unsigned char>(c)] = true;
        for (char c = '0'; c <= '9'; ++c) letter[static_cast<unsigned char>(c)] = true;
        letter[static_cast<unsigned char>('+')] = true;
        letter[static_cast<unsigned char>('/')] = true;
    }
};
constexpr Alphabet kAlphabet;

bool IsBase64Letter(char c) { return kAlphabet.letter[static_cast<unsigned char>(c)]; }

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
    // Keeps the encoded length within the int that EVP_EncodeBlock returns: the largest input,
    // 1610612730 bytes, gives 2147483640 characters.
    if (bytes.size() > static_cast<size_t>(INT_MAX / 4 * 3 - 3)) throw std::length_error("too much data for Base64");
    // Every started group of three bytes takes four characters: 5 bytes need 8, plus one for the
    // NUL.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');  // EVP_EncodeBlock ends with a NUL
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    text.resize(static_cast<size_t>(written));
    return text;
}

std::string DecodeBase64(std::string_view text) {
    if (text.size() % 4 != 0) throw SaveDamaged("the Base64 text has " + std::to_string(text.size()) + " characters, not a multiple of 4");
    if (text.size() > static_cast<size_t>(INT_MAX)) throw SaveDamaged("the Base64 text is too long");
    size_t padding = 0;
    // Looking two back from the end is in range, since a non-empty text has at least four
    // characters by now.
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    const size_t letters = text.size() - padding;
    bool allLetters = true;
    // Goes through all letters without stopping early; the position is searched for only after a
    // failure. An "=" before the counted padding fails here too: in "A===" the one at index 1 is
    // rejected.
    for (size_t i = 0; i < letters; ++i) allLetters &= IsBase64Letter(text[i]);
    if (!allLetters)
        for (size_t i = 0; i < letters; ++i)
            if (!IsBase64Letter(text[i]))
                throw SaveDamaged("bad Base64 character " + std::to_string(static_cast<unsigned char>(text[i])) +
                                  " at " + std::to_string(i));

    std::string bytes(text.size() / 4 * 3, '\0');
    const int decoded = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (decoded < 0) throw SaveDamaged("bad Base64 text");
    // EVP_DecodeBlock counts the bytes the padding stands for as well.
    bytes.resize(static_cast<size_t>(decoded) - padding);
    return bytes;
}
