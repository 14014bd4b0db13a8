/*
 * Turns saved text into Base64 cipher text and back through one routine, RunCipher, whose flag
 * picks the direction. Both directions build the key first, so a short key text throws before the
 * input is looked at. Deciphering reports bad input as SaveDamaged, while a failure to encipher is
 * a plain runtime error.
 */
#include "save/SaveCipher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <climits>
#include <memory>

#include "save/Base64.h"
#include "save/SaveDamaged.h"

namespace {

constexpr size_t kKeyBytes = 16;
constexpr size_t kBlockBytes = 16;

class SaveKey {
public:
    explicit SaveKey(std::string_view keyText) {
        // The size counts bytes, and those past the sixteenth are ignored: two key texts that
        // share their first 16 bytes give the same key.
        if (keyText.size() < kKeyBytes) throw SaveKeyTooShort();
        for (size_t i = 0; i < kKeyBytes; ++i) bytes_[i] = static_cast<unsigned char>(keyText[i]);
    }
    SaveKey(const SaveKey&) = delete;
    SaveKey& operator=(const SaveKey&) = delete;
    // A plain memset just before the object dies may be optimized away; OPENSSL_cleanse is not.
    ~SaveKey() { OPENSSL_cleanse(bytes_, sizeof bytes_); }
    const unsigned char* bytes() const { return bytes_; }

private:
    unsigned char bytes_[kKeyBytes] = {};
};

struct ContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextFree>;

// Runs the whole cipher over `input`; false when OpenSSL refuses (for deciphering: bad padding).
bool RunCipher(bool encrypt, const SaveKey& key, std::string_view input, std::string& output) {
    Context context(EVP_CIPHER_CTX_new());
    if (!context) throw std::bad_alloc();
    if (EVP_CipherInit_ex(context.get(), EVP_aes_128_ecb(), nullptr, key.bytes(), nullptr, encrypt ? 1 : 0) != 1)
        return false;
    // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes of text get 36 here, of
    // which the update fills 16 and the final call 16 more.
    output.resize(input.size() + kBlockBytes);
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0;
    if (EVP_CipherUpdate(context.get(), out, &written, reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1)
        return false;
    int last = 0;
    // This writes the padded last block or, when deciphering, checks and strips the padding, so it
    // must continue where the update stopped.
    if (EVP_CipherFinal_ex(context.get(), out + written, &last) != 1) return false;
    output.resize(static_cast<size_t>(written) + static_cast<size_t>(last));
    return true;
}

std::string_view WithoutTrailingSpace(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

}  // namespace

std::string SaveKeyText(std::string_view deviceId) {
    std::string keyText;
    keyText.reserve(deviceId.size());
    for (char c : deviceId)
        if (c != '-') keyText += c;
    return keyText;
}

std::string EncryptSaveText(std::string_view text, std::string_view keyText) {
    const SaveKey key(keyText);
    // OpenSSL takes the length as an int, so the limit keeps the cast in RunCipher from
    // overflowing.
    if (text.size() > static_cast<size_t>(INT_MAX / 2)) throw std::length_error("the saved game is too large to cipher");
    std::string cipher;
    if (!RunCipher(true, key, text, cipher)) throw std::runtime_error("the saved game could not be ciphered");
    return EncodeBase64(cipher);
}

std::string DecryptSaveText(std::string_view cipherText, std::string_view keyText) {
    const SaveKey key(keyText);
    const std::string cipher = DecodeBase64(WithoutTrailingSpace(cipherText));
    // Padding turns even an empty text into one full block, so zero bytes cannot be a cipher; 24
    // bytes fail as one and a half blocks.
    if (cipher.empty() || cipher.size() % kBlockBytes != 0)
        throw SaveDamaged("the cipher text has " + std::to_string(cipher.size()) + " bytes, not whole blocks");
    std::string text;
    if (!RunCipher(false, key, cipher, text)) throw SaveDamaged("the save does not decipher: wrong key or bad padding");
    return text;
}
