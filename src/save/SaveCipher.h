#pragma once
// The cipher of the saved game: AES-128 in ECB mode with PKCS#7 padding, then Base64. The key is
// the first 16 bytes of the key text (the device identifier with every "-" removed); it is
// built for each operation and wiped after it, never kept. A file therefore opens only on the
// device that wrote it; this ties a save to its device and protects nothing from someone who
// holds that device.
#include <stdexcept>
#include <string>
#include <string_view>

// Every cipher operation fails with this when the key text is shorter than 16 bytes.
class SaveKeyTooShort : public std::runtime_error {
public:
    SaveKeyTooShort() : std::runtime_error("the device identifier gives fewer than 16 bytes for the save key") {}
};

// The key text of a device identifier.
std::string SaveKeyText(std::string_view deviceId);

// UTF-8 text to Base64 cipher text (no line break).
std::string EncryptSaveText(std::string_view text, std::string_view keyText);

// Base64 cipher text, trailing line break allowed, back to the text. Throws SaveDamaged on bad
// Base64, a cipher of the wrong length, or a wrong key or padding.
std::string DecryptSaveText(std::string_view cipherText, std::string_view keyText);
