/*
 * Exercises saving and loading through real files in a scratch folder. Each saved tree carries a
 * marker in daySinceBegin, so the list of applied markers tells which file a load took and in what
 * order it tried them. Damaged files, failing disk operations, short identifiers and invalid
 * states are fed in, and the tests check the source returned, the errors reported and that
 * existing files keep their bytes. The last two tests leave the shared harness aside to cover the
 * default gathering, reporting, paths and key.
 */
#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <functional>
#include <map>
#include <optional>

#include "SaveTestSupport.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "save/Base64.h"
#include "save/SaveCipher.h"
#include "save/SaveFiles.h"
#include "save/SaveProcessor.h"
#include "save/SaveXml.h"
#include "save/SavedGameFile.h"

namespace {

using savetest::MakeFullGameState;
using savetest::ReadFileBytes;
using savetest::TempFolder;
using savetest::WriteFileBytes;
using Source = SaveProcessor::Source;

// Without its dashes this is 20 characters, of which the cipher key takes the first 16.
constexpr const char* kDevice = "5a1f-90c2-77de-4b08-a3e1";
// Negative, so that it cannot be mistaken for a marker; the tests use only positive ones.
constexpr int kFresh = -1;

// A processor over a scratch folder that records what it applied (the tree's daySinceBegin, or
// kFresh) and what it reported.
struct Harness {
    // Shared by every processor that Make returns, so one processor can write a file and another
    // can load it.
    TempFolder folder;
    std::vector<int> applied;
    std::vector<std::string> errors;
    // While this is empty it equals no marker, so nothing throws.
    std::optional<int> throwOnApplying;
    int callbacks = 0;

    // The callbacks capture this harness, so the processor must not outlive it. SetGather is left
    // to the caller, because only saving needs it.
    std::unique_ptr<SaveProcessor> Make(const std::string& deviceId = kDevice) {
        auto processor = std::make_unique<SaveProcessor>(folder.path(), deviceId);
        processor->SetApply([this](const lGameState* state) {
            const int marker = state ? state->daySinceBegin : kFresh;
            // Recorded before the throw, so a set-up that fails still shows in the list, as in
            // {kMain, kBackup}.
            applied.push_back(marker);
            if (throwOnApplying == marker) throw std::runtime_error("set-up failed");
        });
        processor->SetErrorReport([this](const std::string& text) { errors.push_back(text); });
        return processor;
    }
    // Puts a good file in place without going through a save (quicker: no sync to disk).
    void Place(Source file, int marker) {
        auto processor = Make();
        if (file == Source::Main) WriteFileBytes(processor->MainFile(), GoodCiphered(marker));
        if (file == Source::Backup) WriteFileBytes(processor->BackupFile(), GoodCiphered(marker));
        if (file == Source::Plain) WriteFileBytes(processor->PlainFile(), PlainSaveFile(MakeFullGameState(marker)));
    }
    // Keeps each ciphered file for the whole test run, since building and enciphering a full tree
    // is repeated for many rows. The returned reference stays valid because later insertions into
    // a std::map do not move its elements.
    static const std::string& GoodCiphered(int marker) {
        static std::map<int, std::string> made;
        auto [it, isNew] = made.try_emplace(marker);
        if (isNew) it->second = CipheredSaveFile(MakeFullGameState(marker), SaveKeyText(kDevice));
        return it->second;
    }
    // Writes a file through the processor itself, from a tree with the given marker.
    void Write(Source file, int marker) {
        // ASSERT_TRUE returns from this function only, so a failed save here is recorded but the
        // calling test goes on. SaveWithoutEncr needs no such check because it throws on failure.
        auto processor = Make();
        const lGameState tree = MakeFullGameState(marker);
        processor->SetGather([&](lGameState& state) { state = tree.DeepCopy(); });
        if (file == Source::Main) {
            ASSERT_TRUE(processor->Save());
        } else if (file == Source::Backup) {
            ASSERT_TRUE(processor->SaveBackup());
        } else {
            processor->SaveWithoutEncr();
        }
    }
    // Uses a new processor, so nothing kept in memory by an earlier save can stand in for what is
    // on disk. The applied list starts afresh, while callbacks keeps counting over several loads.
    Source Load() {
        applied.clear();
        return Make()->Load([this] { ++callbacks; });
    }
};

std::string Encrypted(const std::string& xml, std::string_view deviceId = kDevice) {
    return EncryptSaveText(xml, SaveKeyText(deviceId)) + "\n";
}

// The change is made before the tree is turned into XML, so the result is well formed and
// correctly spelled but can hold a value that reading must refuse.
std::string XmlWith(int marker, const std::function<void(lGameState&)>& change) {
    lGameState tree = MakeFullGameState(marker);
    change(tree);
    return GameStateToXml(tree);
}

// Ciphered under the right key, but padded with zero bytes, which PKCS#7 never produces.
std::string BadlyPadded(std::string xml) {
    // Adds 1 to 16 zero bytes: an XML of 1000 bytes gets 8 and becomes 1008, and one that already
    // fills its blocks gets a whole block more. The last byte is therefore zero in either case,
    // while PKCS#7 needs 1 to 16 there.
    xml.append(16 - xml.size() % 16, '\0');
    // The first 16 characters of kDevice without dashes; the two must change together, or the
    // damage would turn into a wrong key.
    const std::string key = "5a1f90c277de4b08";
    std::string cipher(xml.size(), '\0');
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(context, EVP_aes_128_ecb(), nullptr, reinterpret_cast<const unsigned char*>(key.data()), nullptr);
    // With OpenSSL's own padding off and the input in whole blocks, EVP_EncryptUpdate writes all
    // of the output and no final call is needed. Left on, it would add valid padding in the final
    // call.
    EVP_CIPHER_CTX_set_padding(context, 0);
    int written = 0;
    EVP_EncryptUpdate(context, reinterpret_cast<unsigned char*>(cipher.data()), &written,
                      reinterpret_cast<const unsigned char*>(xml.data()), static_cast<int>(xml.size()));
    EVP_CIPHER_CTX_free(context);
    return EncodeBase64(cipher) + "\n";
}

// One way to spoil a ciphered file, together with a piece of the log text that proves the load
// failed for that reason and not for another.
struct Damage {
    const char* name;
    const char* logged;  // a fragment of the logged reason
    std::function<std::string(int marker)> ciphered;  // the damaged content of a ciphered file
};

// The kinds go from the outer layer inward: Base64, cipher blocks, key and padding, XML syntax,
// then the values in the tree. Those for the inner layers are enciphered again under the right
// key, so that the outer checks pass and the intended one is reached.
std::vector<Damage> DamageKinds() {
    auto good = [](int marker) { return Encrypted(GameStateToXml(MakeFullGameState(marker))); };
    return {
        {"truncated", "not whole blocks",
         [=](int m) {
             // A Base64 prefix whose bytes are not whole cipher blocks.
             const std::string full = good(m);
             // Cuts at a multiple of 4 characters so that the Base64 itself stays valid. For 1025
             // characters the length is 512, which decodes to 384 bytes, exactly 24 blocks; the
             // next line then takes off 4 characters, leaving 381 bytes, which are not whole
             // blocks.
             size_t length = full.size() / 2 / 4 * 4;
             if (length / 4 * 3 % 16 == 0) length -= 4;
             return full.substr(0, length) + "\n";
         }},
        {"bad Base64", "bad Base64 character",
         [=](int m) {
             std::string full = good(m);
             full[10] = '*';
             return full;
         }},
        {"wrong key", "wrong key", [](int m) { return Encrypted(GameStateToXml(MakeFullGameState(m)), "0000-1111-2222-3333-4444"); }},
        {"bad padding", "bad padding", [](int m) { return BadlyPadded(GameStateToXml(MakeFullGameState(m))); }},
        {"malformed XML", "malformed XML",
         [](int m) {
             // The closing root tag has 12 characters, so cutting 20 is sure to remove it and
             // leave the root element open.
             const std::string xml = GameStateToXml(MakeFullGameState(m));
             return Encrypted(xml.substr(0, xml.size() - 20));
         }},
        {"wrong root", "root element is <GameSave>",
         [](int m) {
             std::string xml = GameStateToXml(MakeFullGameState(m));
             // Both tags are renamed, so the XML stays well formed and only the check of the
             // root's name can refuse it. The counts 10 and 12 are the lengths of the texts
             // searched for.
             xml.replace(xml.find("<GameState"), 10, "<GameSave");
             xml.replace(xml.rfind("</GameState>"), 12, "</GameSave>");
             return Encrypted(xml);
         }},
        {"coordinate 13", "sector 3 has x 13",
         [](int m) { return Encrypted(XmlWith(m, [](lGameState& s) { s.mapStructure->sectors[3].x = 13; })); }},
        {"unknown find kind", "has inventory 80",
         [](int m) { return Encrypted(XmlWith(m, [](lGameState& s) { s.trolls->scout->inventory[0] = 80; })); }},
        {"126 sectors", "126 sector entries",
         [](int m) { return Encrypted(XmlWith(m, [](lGameState& s) { s.mapStructure->sectors.pop_back(); })); }},
        {"empty file", "0 bytes", [](int) { return std::string(); }},
    };
}

// GoodButSetUpThrows is a valid file whose tree makes the apply callback throw, which sets a
// failure after reading apart from a failure of reading.
enum class File { Good, Damaged, Absent, GoodButSetUpThrows };

// Each row gives the state of the three files and what the load must do. The plain file counts
// only when both ciphered files are absent: a damaged one leads to a fresh game even if the plain
// file is good. A set-up that throws counts as a failed file, so the load moves on, and applying
// null is the last resort.
TEST(SaveProcessor, LoadFallsBackFromMainToBackupToFresh) {
    struct Row {
        const char* name;
        File main, backup, plain;
        Source expected;
        std::vector<int> applied;
    };
    constexpr int kMain = 100, kBackup = 200, kPlain = 300;
    const Row rows[] = {
        {"main good", File::Good, File::Good, File::Good, Source::Main, {kMain}},
        {"main damaged, backup good", File::Damaged, File::Good, File::Good, Source::Backup, {kBackup}},
        {"main and backup damaged: plain not read", File::Damaged, File::Damaged, File::Good, Source::Fresh, {kFresh}},
        {"main damaged, no backup", File::Damaged, File::Absent, File::Good, Source::Fresh, {kFresh}},
        {"only backup", File::Absent, File::Good, File::Good, Source::Backup, {kBackup}},
        {"no main, backup damaged", File::Absent, File::Damaged, File::Good, Source::Fresh, {kFresh}},
        {"only the plain file", File::Absent, File::Absent, File::Good, Source::Plain, {kPlain}},
        {"only a damaged plain file", File::Absent, File::Absent, File::Damaged, Source::Fresh, {kFresh}},
        {"no file at all", File::Absent, File::Absent, File::Absent, Source::Fresh, {kFresh}},
        {"main set-up throws", File::GoodButSetUpThrows, File::Good, File::Absent, Source::Backup, {kMain, kBackup}},
        {"main set-up throws, no backup", File::GoodButSetUpThrows, File::Absent, File::Absent, Source::Fresh, {kMain, kFresh}},
        {"backup set-up throws", File::Damaged, File::GoodButSetUpThrows, File::Absent, Source::Fresh, {kBackup, kFresh}},
        {"plain set-up throws", File::Absent, File::Absent, File::GoodButSetUpThrows, Source::Fresh, {kPlain, kFresh}},
    };
    const std::vector<Damage> damages = DamageKinds();
    std::map<std::pair<size_t, int>, std::string> damaged;  // made once per kind and marker
    for (const Row& row : rows) {
        // Rows without a damaged file would repeat the same check for every kind of damage, so
        // they run once.
        const bool anyDamage = row.main == File::Damaged || row.backup == File::Damaged || row.plain == File::Damaged;
        for (size_t d = 0; d < (anyDamage ? damages.size() : 1); ++d) {
            const Damage& damage = damages[d];
            SCOPED_TRACE(std::string(row.name) + (anyDamage ? std::string(" / ") + damage.name : std::string()));
            Harness h;
            auto place = [&](File state, Source which, int marker) {
                if (state == File::Absent) return;
                if (state == File::Damaged) {
                    auto processor = h.Make();
                    if (which == Source::Plain) {
                        // The damage kinds spoil ciphered content, so the plain file gets a level
                        // number that reading refuses instead.
                        WriteFileBytes(processor->PlainFile(), XmlWith(marker, [](lGameState& s) { s.level->numLevel = 40; }));
                        return;
                    }
                    auto [it, isNew] = damaged.try_emplace({d, marker});
                    if (isNew) it->second = damage.ciphered(marker);
                    WriteFileBytes(which == Source::Main ? processor->MainFile() : processor->BackupFile(), it->second);
                    return;
                }
                // There is room for one marker only, so a row can have at most one file whose
                // set-up throws.
                if (state == File::GoodButSetUpThrows) h.throwOnApplying = marker;
                h.Place(which, marker);
            };
            place(row.main, Source::Main, kMain);
            place(row.backup, Source::Backup, kBackup);
            place(row.plain, Source::Plain, kPlain);
            auto probe = h.Make();
            const std::vector<std::filesystem::path> files = {probe->MainFile(), probe->BackupFile(), probe->PlainFile()};
            std::vector<std::string> before;
            for (const auto& file : files) before.push_back(ReadFileBytes(file));

            // The log is shared by the whole program, so messages from earlier rows must go before
            // this row's are looked for.
            eng::Log::Clear();
            EXPECT_EQ(h.Load(), row.expected);
            EXPECT_EQ(h.applied, row.applied);
            // The callback runs once per load, however many files were tried and even when the
            // game starts fresh.
            EXPECT_EQ(h.callbacks, 1);
            // Loading never touches a file, a damaged one included.
            for (size_t f = 0; f < files.size(); ++f) EXPECT_EQ(ReadFileBytes(files[f]), before[f]) << files[f];
            if (row.main == File::Damaged) {
                EXPECT_TRUE(eng::Log::Contains("main save damaged"));
                EXPECT_TRUE(eng::Log::Contains(damage.logged)) << damage.logged;
            }
            if (row.main == File::GoodButSetUpThrows) {
                EXPECT_TRUE(eng::Log::Contains("main save could not be set up"));
            }
            // The 16 characters that form the cipher key must not reach the log, whichever way the
            // load went.
            EXPECT_FALSE(eng::Log::Contains(SaveKeyText(kDevice).substr(0, 16)));
        }
    }
}

// Fails the first write or rename it is asked for, halfway.
class FailingFiles : public SaveFiles {
public:
    enum class Step { Write, Rename };
    explicit FailingFiles(Step step) : step_(step) {}
    void WriteAndSync(const std::filesystem::path& file, std::string_view content) override {
        if (step_ == Step::Write) {
            // Half of the content really reaches the disk before the throw, as with a full disk,
            // so the test can tell whether the leftover is removed and the old file spared.
            SaveFiles::WriteAndSync(file, content.substr(0, content.size() / 2));
            throw std::runtime_error("cannot write " + file.string() + ": No space left on device");
        }
        SaveFiles::WriteAndSync(file, content);
    }
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        if (step_ == Step::Rename) throw std::runtime_error("cannot replace " + to.string() + ": Input/output error");
        SaveFiles::Rename(from, to);
    }

private:
    Step step_;
};

TEST(SaveProcessor, FailedWriteKeepsThePreviousFileAndIsReported) {
    for (FailingFiles::Step step : {FailingFiles::Step::Write, FailingFiles::Step::Rename}) {
        SCOPED_TRACE(step == FailingFiles::Step::Write ? "write fails" : "rename fails");
        Harness h;
        h.Write(Source::Main, 100);
        h.Write(Source::Backup, 200);
        h.Write(Source::Plain, 300);
        auto processor = h.Make();
        const std::string main = ReadFileBytes(processor->MainFile());
        const std::string backup = ReadFileBytes(processor->BackupFile());
        const std::string plain = ReadFileBytes(processor->PlainFile());

        FailingFiles failing(step);
        processor->SetFiles(failing);
        const lGameState newer = MakeFullGameState(500);
        processor->SetGather([&](lGameState& state) { state = newer.DeepCopy(); });
        EXPECT_FALSE(processor->Save());
        EXPECT_FALSE(processor->SaveBackup());
        EXPECT_THROW(processor->SaveWithoutEncr(), std::runtime_error);
        // Save and SaveBackup return false and report one error each, while SaveWithoutEncr throws
        // to its caller without reporting, hence two and not three.
        ASSERT_EQ(h.errors.size(), 2u);
        EXPECT_NE(h.errors[0].find(step == FailingFiles::Step::Write ? "No space left" : "Input/output error"),
                  std::string::npos)
            << h.errors[0];

        EXPECT_EQ(ReadFileBytes(processor->MainFile()), main);
        EXPECT_EQ(ReadFileBytes(processor->BackupFile()), backup);
        EXPECT_EQ(ReadFileBytes(processor->PlainFile()), plain);
        EXPECT_FALSE(std::filesystem::exists(TemporaryFileFor(processor->MainFile())));
        EXPECT_FALSE(std::filesystem::exists(TemporaryFileFor(processor->BackupFile())));
        // Load makes its own processor with the ordinary file operations, so this reads what the
        // failed saves left behind.
        EXPECT_EQ(h.Load(), Source::Main);
        EXPECT_EQ(h.applied, std::vector<int>{100});
    }
}

TEST(SaveProcessor, SuccessfulSaveReplacesTheFile) {
    Harness h;
    h.Write(Source::Main, 100);
    h.Write(Source::Main, 101);
    EXPECT_EQ(h.Load(), Source::Main);
    EXPECT_EQ(h.applied, std::vector<int>{101});
    EXPECT_TRUE(h.errors.empty());
    EXPECT_FALSE(std::filesystem::exists(TemporaryFileFor(h.Make()->MainFile())));
}

TEST(SaveProcessor, ShortDeviceIdentifierFailsEverySaveAndEveryRead) {
    Harness h;
    h.Write(Source::Main, 100);
    // Fifteen bytes without the dashes, one too few for a key. The main file on disk is good, so
    // the fresh start below is due to the identifier alone.
    auto processor = h.Make("0123-4567-89ab-cde");
    processor->SetGather([](lGameState& state) { state = MakeFullGameState(300); });
    EXPECT_FALSE(processor->Save());
    EXPECT_FALSE(processor->SaveBackup());
    ASSERT_EQ(h.errors.size(), 2u);
    EXPECT_NE(h.errors[0].find("fewer than 16 bytes"), std::string::npos) << h.errors[0];
    EXPECT_FALSE(std::filesystem::exists(processor->BackupFile()));

    h.applied.clear();
    // Called on this processor directly, because Harness::Load would make one with the full-length
    // identifier and read the main file.
    EXPECT_EQ(processor->Load({}), Source::Fresh);
    EXPECT_EQ(h.applied, std::vector<int>{kFresh});
}

TEST(SaveProcessor, StateThatWouldNotLoadIsNotWritten) {
    Harness h;
    h.Write(Source::Main, 100);
    auto processor = h.Make();
    const std::string before = ReadFileBytes(processor->MainFile());
    // A sector x of 13 is the same value that makes a load fail, so saving it would replace a good
    // file with an unreadable one.
    processor->SetGather([](lGameState& state) {
        state = MakeFullGameState(101);
        state.mapStructure->sectors[3].x = 13;
    });
    EXPECT_FALSE(processor->Save());
    ASSERT_EQ(h.errors.size(), 1u);
    EXPECT_NE(h.errors[0].find("sector 3 has x 13"), std::string::npos) << h.errors[0];
    EXPECT_EQ(ReadFileBytes(processor->MainFile()), before);
}

TEST(SaveProcessor, GatheringStampsTheEditionAndTheDefaultReportLogs) {
    Harness h;
    // Built without Harness::Make, so gathering goes through lGameState::fillFromManagers and
    // errors go to the default report.
    SaveProcessor processor(h.folder.path(), kDevice);
    // The hook is static and outlives the test, so a destructor resets it on every way out.
    struct ResetHook {
        ~ResetHook() { lGameState::fillFromManagers = nullptr; }
    } resetHook;
    lGameState::fillFromManagers = [](lGameState& state) {
        state = MakeFullGameState(5);
        state.lastVersion = 3;
    };
    EXPECT_TRUE(processor.Save());
    // The 3 set by the hook is overwritten after gathering, both in memory and in the written
    // file.
    EXPECT_EQ(processor.lGS().lastVersion, 61);
    EXPECT_EQ(ReadCipheredSaveFile(ReadFileBytes(processor.MainFile()), SaveKeyText(kDevice))->lastVersion, 61);

    lGameState::fillFromManagers = [](lGameState& state) { state.mapStructure.reset(); };
    eng::Log::Clear();
    EXPECT_FALSE(processor.Save());
    EXPECT_TRUE(eng::Log::Contains("has no mapStructure"));
}

}  // namespace

namespace {

TEST(SaveProcessor, DefaultsComeFromTheRunningEnginesPlatform) {
    TempFolder folder;
    eng::EngineOptions options;
    options.platform.dataDir = folder.path().string();
    options.platform.deviceId = "77aa-88bb-99cc-00dd-eeff";
    // The engine must exist before the processor is made, because the default constructor and the
    // static key functions take the folder and identifier from its platform. The scratch folder is
    // declared first and so outlives both.
    eng::Engine engine(options);

    SaveProcessor processor;
    EXPECT_EQ(processor.MainFile().string(), folder.path().string() + "/lbmeiwwc");
    EXPECT_EQ(processor.BackupFile().string(), folder.path().string() + "/lbmeiwwc1");
    EXPECT_EQ(processor.PlainFile().string(), folder.path().string() + "/save.xml");
    // The whole identifier without dashes, 20 characters here; it is not cut to 16 at this point.
    EXPECT_EQ(SaveProcessor::PrivateKey(), "7760da83ea4fac5da5d6");
    EXPECT_EQ(SaveProcessor::DecryptData(SaveProcessor::EncryptData("<GameState/>")), "<GameState/>");

    processor.SetGather([](lGameState& state) { state = MakeFullGameState(12); });
    int applied = 0;
    processor.SetApply([&](const lGameState* state) { applied = state ? state->daySinceBegin : kFresh; });
    ASSERT_TRUE(processor.Save());
    EXPECT_EQ(processor.Load({}), Source::Main);
    EXPECT_EQ(applied, 12);
}

}  // namespace
