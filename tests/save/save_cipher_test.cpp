/*
 * Checks the save cipher from both ends: the ordinary base64 and openssl tools must be able to
 * decipher a saved main file, and bad input must be refused with the right exception. Text goes
 * through a key cut from the device identifier, then AES-128-ECB, then Base64. The later tests
 * take the Base64 step, the key and the whole cipher text in turn.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "SaveTestSupport.h"
#include "save/Base64.h"
#include "save/SaveCipher.h"
#include "save/SaveDamaged.h"
#include "save/SaveProcessor.h"
#include "save/SaveXml.h"

namespace {

using savetest::MakeFullGameState;
using savetest::ReadFileBytes;
using savetest::TempFolder;

std::string RunCommand(const std::string& command) {
    // pclose runs on every way out once the pipe is open; a null pipe skips it, since unique_ptr
    // does not call its deleter on null.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return "";
    std::string out;
    char chunk[4096];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, pipe.get())) > 0) out.append(chunk, got);
    return out;
}

std::string Hex(std::string_view bytes) {
    static const char* digits = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : bytes) hex += {digits[c >> 4], digits[c & 15]};
    return hex;
}

TEST(SaveCipher, MainFileIsOneLineThatTheCommandLineToolsDecipher) {
    TempFolder folder;
    const std::string deviceId = "1c2d-3e4f-5a6b-7c8d-9e0f";
    const lGameState tree = MakeFullGameState();
    SaveProcessor processor(folder.path(), deviceId);
    processor.SetGather([&](lGameState& state) { state = tree.DeepCopy(); });
    ASSERT_TRUE(processor.Save());

    const std::string content = ReadFileBytes(processor.MainFile());
    ASSERT_FALSE(content.empty());
    EXPECT_EQ(content.back(), '\n');
    EXPECT_EQ(content.find('\n'), content.size() - 1) << "one line";
    EXPECT_EQ(content.find_first_not_of(
                  "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=\n"),
              std::string::npos);

    // The key: the first 16 bytes of the identifier without its dashes.
    const std::string key = Hex("1c2d3e4f5a6b7c8d");
    // -K takes the raw key in hex, so openssl derives nothing from a passphrase and expects no
    // salt header. It also strips the PKCS#7 padding, which lets the result equal the XML byte for
    // byte.
    const std::string xml = RunCommand("base64 -d '" + processor.MainFile().string() +
                                       "' | openssl enc -d -aes-128-ecb -K " + key);
    EXPECT_EQ(xml, GameStateToXml(tree));
}

TEST(SaveCipher, Base64IsStrict) {
    // The explicit length 3 keeps the zero byte, at which a plain C string would end.
    const std::pair<std::string, std::string> known[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {std::string("\xff\xfe\x00", 3), "//4A"}};
    for (const auto& [bytes, text] : known) {
        EXPECT_EQ(EncodeBase64(bytes), text);
        EXPECT_EQ(DecodeBase64(text), bytes) << text;
    }
    // Refused are lengths that are no multiple of 4, padding that is too long or not at the end,
    // white space, and characters outside the alphabet, the URL-safe - and _ included.
    const char* bad[] = {"Zg=", "Zm9vY", "Z===", "====", "=Zg=", "Zg==Zm9v", "Zm8*", "Zm 9", "Zm9v\n", "Zm-_", "Zg=A"};
    for (const char* text : bad) EXPECT_THROW(DecodeBase64(text), SaveDamaged) << text;
}

TEST(SaveCipher, KeyComesFromTheFirstSixteenBytesOfTheIdentifier) {
    const std::string text = "<GameState/>";
    // Only the first 16 bytes count.
    EXPECT_EQ(EncryptSaveText(text, SaveKeyText("0123-4567-89ab-cdef")),
              EncryptSaveText(text, SaveKeyText("0123456789abcdef-and-more")));
    // Bytes, not characters: eight Cyrillic letters are 16 bytes.
    const std::string cyrillic = SaveKeyText("ключ-ключ");
    EXPECT_EQ(DecryptSaveText(EncryptSaveText(text, cyrillic), cyrillic), text);
    // Fewer than 16 bytes: every cipher operation fails.
    const std::string shortKey = SaveKeyText("0123-4567-89ab-cde");
    EXPECT_EQ(shortKey.size(), 15u);
    EXPECT_THROW(EncryptSaveText(text, shortKey), SaveKeyTooShort);
    EXPECT_THROW(DecryptSaveText(EncryptSaveText(text, SaveKeyText("0123456789abcdef")), shortKey), SaveKeyTooShort);
}

TEST(SaveCipher, DamagedCipherTextIsRejected) {
    const std::string key = SaveKeyText("aaaa-bbbb-cccc-dddd");
    const std::string good = EncryptSaveText(GameStateToXml(MakeFullGameState()), key);
    EXPECT_NO_THROW(DecryptSaveText(good + "\n", key));
    EXPECT_NO_THROW(DecryptSaveText(good + "\r\n", key));
    EXPECT_THROW(DecryptSaveText(good, SaveKeyText("aaaa-bbbb-cccc-ddde")), SaveDamaged);
    // Dropping the last Base64 group takes away one to three bytes, so the rest can no longer be
    // whole 16-byte blocks.
    EXPECT_THROW(DecryptSaveText(good.substr(0, good.size() - 4), key), SaveDamaged);
    EXPECT_THROW(DecryptSaveText(EncodeBase64("ten bytes!"), key), SaveDamaged);
    EXPECT_THROW(DecryptSaveText("", key), SaveDamaged);
}

}  // namespace
