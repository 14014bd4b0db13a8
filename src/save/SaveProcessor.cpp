/*
 * Moves the game's state between the running game and its save files. Saving refills the shared
 * tree lGS_ through the gather hook, turns it into text and writes that atomically. Loading parses
 * into a separate tree and passes it to the apply hook, so lGS_ itself is not changed by a load.
 * Hooks and file operations start with defaults, and replacements count only for calls made after
 * they are set.
 */
#include "save/SaveProcessor.h"

#include <system_error>

#include "engine/engine.h"
#include "engine/log.h"
#include "frame/base/Settings.h"
#include "save/SaveCipher.h"
#include "save/SaveDamaged.h"
#include "save/SaveFiles.h"
#include "save/SavedGameFile.h"

SaveProcessor::SaveProcessor()
    : SaveProcessor(eng::Engine::Current().platform().DataFolder(), eng::Engine::Current().platform().DeviceId()) {}

// The default apply hook does nothing, so a load before SetApply still reports its source but
// changes no game. File operations are held by pointer: an object given to SetFiles must outlive
// its use here.
SaveProcessor::SaveProcessor(std::filesystem::path dataFolder, std::string_view deviceId)
    : dataFolder_(dataFolder.string()),
      keyText_(SaveKeyText(deviceId)),
      gather_([](lGameState& state) { state.SetupFromCurrentGameState(); }),
      apply_([](const lGameState*) {}),
      reportError_([](const std::string& text) { eng::Log::Error(text); }),
      files_(&SaveFiles::Disk()) {}

// Joining with the path operator "/" would drop the folder, because a name with a leading slash
// counts as absolute: "/data" / "/save.xml" is just "/save.xml".
std::filesystem::path SaveProcessor::FileNamed(std::string_view name) const {
    // The names begin with a slash and are appended to the folder's path as they are.
    return std::filesystem::path(dataFolder_ + std::string(name));
}

// Runs one whole save and turns an exception from gathering, serializing or writing into a report
// and false.
template <class Write>
bool SaveProcessor::Guarded(Write write) noexcept {
    std::string failure;
    try {
        write();
        return true;
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "unknown error while saving";
    }
    // The hook is foreign code and may throw too; in a noexcept function that would end the
    // program, so the text goes to the log instead.
    try {
        reportError_(failure);
    } catch (...) {
        eng::Log::Error(failure);
    }
    return false;
}

void SaveProcessor::WriteCiphered(const std::filesystem::path& file) {
    // The text is built and ciphered before WriteFileAtomically is entered, so a failure there
    // touches no file.
    WriteFileAtomically(*files_, file, CipheredSaveFile(lGS_, keyText_));
}

void SaveProcessor::WritePlain() { WriteFileAtomically(*files_, PlainFile(), PlainSaveFile(lGS_)); }

bool SaveProcessor::Save() noexcept {
    return Guarded([&] {
        gather_(lGS_);
        if (Settings::isEncryptSaves)
            WriteCiphered(MainFile());
        else
            WritePlain();
    });
}

bool SaveProcessor::SaveBackup() noexcept {
    return Guarded([&] {
        // This refills the same tree that Save uses, so references from lGS() see the new values.
        gather_(lGS_);
        WriteCiphered(BackupFile());
    });
}

void SaveProcessor::SaveWithoutEncr() {
    gather_(lGS_);
    WritePlain();
}

namespace {

// A path that cannot be examined counts as absent instead of throwing.
bool Exists(const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::exists(file, ignored);
}

}  // namespace

// Reading and applying have separate try blocks so the log tells a damaged file from a tree the
// game refused. A file that cannot be opened also ends in false here, which lets the caller fall
// back.
bool SaveProcessor::TryCiphered(const std::filesystem::path& file, const char* which) {
    std::unique_ptr<lGameState> state;
    try {
        state = ReadCipheredSaveFile(ReadWholeFile(file, kMaxSaveFileBytes), keyText_);
    } catch (const std::exception& e) {
        eng::Log::Warning(std::string(which) + " save damaged: " + e.what());
        return false;
    } catch (...) {
        eng::Log::Warning(std::string(which) + " save damaged");
        return false;
    }
    try {
        // The tree is freed when this function returns, so the hook must copy whatever it keeps.
        apply_(state.get());
    } catch (const std::exception& e) {
        eng::Log::Warning(std::string(which) + " save could not be set up: " + e.what());
        return false;
    } catch (...) {
        eng::Log::Warning(std::string(which) + " save could not be set up");
        return false;
    }
    // Says which file a start took up, for a maintainer reading a log after a crash.
    eng::Log::Debug(std::string(which) + " save loaded (day " + std::to_string(state->daySinceBegin) + ")");
    return true;
}

void SaveProcessor::RemoveLeftoverTemporaries() {
    // A write killed between creating its temporary file and the rename leaves that file behind.
    for (const auto& target : {MainFile(), BackupFile(), PlainFile()}) {
        const std::filesystem::path temporary = TemporaryFileFor(target);
        std::error_code ec;
        // The status is that of the link itself, so a dangling symbolic link is found and removed
        // too; following it would report nothing there.
        if (!std::filesystem::exists(std::filesystem::symlink_status(temporary, ec))) continue;
        files_->Remove(temporary);
        eng::Log::Debug("removed " + temporary.string() + ", left by an unfinished save");
    }
}

SaveProcessor::Source SaveProcessor::ApplyFresh() {
    apply_(nullptr);
    return Source::Fresh;
}

SaveProcessor::Source SaveProcessor::LoadBackupOrFresh() {
    // A missing backup needs no check of its own: opening it throws, TryCiphered returns false and
    // the fresh state follows.
    if (TryCiphered(BackupFile(), "backup")) return Source::Backup;
    eng::Log::Error("no readable saved game; starting without one");
    return ApplyFresh();
}

SaveProcessor::Source SaveProcessor::LoadPlain() {
    std::string content;
    try {
        // SaveDamaged derives from std::runtime_error, so catching only the derived type lets a
        // failed open pass through, before the apply hook has run.
        content = ReadWholeFile(PlainFile(), kMaxSaveFileBytes);
    } catch (const SaveDamaged& e) {
        eng::Log::Warning(std::string("plain save damaged: ") + e.what());
        return ApplyFresh();
    }
    // A plain file that cannot be opened is left to the caller (the exception above).
    try {
        std::unique_ptr<lGameState> state = ReadPlainSaveFile(content);
        apply_(state.get());
        return Source::Plain;
    } catch (const std::exception& e) {
        eng::Log::Warning(std::string("plain save not loaded: ") + e.what());
    } catch (...) {
        eng::Log::Warning("plain save not loaded");
    }
    // Reached when parsing or applying failed; after a failed apply the hook runs a second time,
    // now with nullptr.
    return ApplyFresh();
}

SaveProcessor::Source SaveProcessor::Load(const std::function<void()>& callback) {
    RemoveLeftoverTemporaries();
    Source source;
    // Existence picks the branch, not readability: with a damaged main file, no backup and a good
    // plain file, the result is still Fresh.
    if (Exists(MainFile()))
        source = TryCiphered(MainFile(), "main") ? Source::Main : LoadBackupOrFresh();
    else if (Exists(BackupFile()))
        source = LoadBackupOrFresh();
    else if (Exists(PlainFile()))
        source = LoadPlain();
    else
        source = ApplyFresh();
    // It runs after a fresh start as well; the test is needed because calling an empty
    // std::function throws.
    if (callback) callback();
    return source;
}

// Asks the engine on each call and ignores keyText_, so a processor built with another device
// identifier uses a different key than these static helpers.
std::string SaveProcessor::PrivateKey() { return SaveKeyText(eng::Engine::Current().platform().DeviceId()); }

std::string SaveProcessor::EncryptData(std::string_view text) { return EncryptSaveText(text, PrivateKey()); }

std::string SaveProcessor::DecryptData(std::string_view text) { return DecryptSaveText(text, PrivateKey()); }
