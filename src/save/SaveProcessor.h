#pragma once
// Writes the saved game to the data folder and reads it back at start-up. Three files: the
// ciphered main file (every save), the ciphered backup (the end of each player's turn) and a
// plain XML file (only on request). Reading tries main, then backup, then a fresh state; the
// plain file only when neither ciphered file exists. A file is read, deciphered, parsed and
// checked as a whole before anything of it is applied.
//
// The processor knows no manager; the game manager wires it:
//  - gather: fills the tree before every write (default: lGameState::SetupFromCurrentGameState);
//  - apply: hands a loaded tree, or nullptr for a fresh state, to the game
//    (GameManager.LoadFromSavedData); if it throws, that file counts as failed and the next one
//    in the chain is tried, so it must reset the per-game managers before each attempt;
//  - reportError: gets the text of a failed save (default: eng::Log::Error); the game manager
//    logs it and shows it on the main menu.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "save/lGameState.h"

class SaveFiles;

class SaveProcessor {
public:
    static constexpr std::string_view RELATIVE_PATH_DATA_ENCR = "/lbmeiwwc";
    static constexpr std::string_view RELATIVE_PATH_DATA_ENCR_BU = "/lbmeiwwc1";
    static constexpr std::string_view RELATIVE_PATH_DATA = "/save.xml";

    // Which file a load applied.
    enum class Source { Main, Backup, Plain, Fresh };

    using GatherHook = std::function<void(lGameState&)>;
    using ApplyHook = std::function<void(const lGameState* savedOrNull)>;
    using ErrorHook = std::function<void(const std::string& text)>;

    // The running engine's data folder and device identifier.
    SaveProcessor();
    SaveProcessor(std::filesystem::path dataFolder, std::string_view deviceId);
    SaveProcessor(const SaveProcessor&) = delete;
    SaveProcessor& operator=(const SaveProcessor&) = delete;

    void SetGather(GatherHook gather) { gather_ = std::move(gather); }
    void SetApply(ApplyHook apply) { apply_ = std::move(apply); }
    void SetErrorReport(ErrorHook report) { reportError_ = std::move(report); }
    void SetFiles(SaveFiles& files) { files_ = &files; }

    // Gathers and writes the main file (the plain one when saves are not ciphered). Never
    // throws: a failure is reported and false returned, and the previous file stays.
    bool Save() noexcept;
    // The same for the backup file, always ciphered.
    bool SaveBackup() noexcept;
    // Gathers and writes the plain file; failures are thrown.
    void SaveWithoutEncr();

    // Removes the temporary files an unfinished write left, reads the saved game, applies it,
    // then calls `callback`. Only a plain file that exists but cannot be opened throws, and then
    // `callback` is not called.
    Source Load(const std::function<void()>& callback);

    // The device identifier with every "-" removed, from the running engine's platform (which
    // reads the identifier once per run).
    static std::string PrivateKey();
    // Text to Base64 cipher text and back under PrivateKey().
    static std::string EncryptData(std::string_view text);
    static std::string DecryptData(std::string_view text);

    std::filesystem::path MainFile() const { return FileNamed(RELATIVE_PATH_DATA_ENCR); }
    std::filesystem::path BackupFile() const { return FileNamed(RELATIVE_PATH_DATA_ENCR_BU); }
    std::filesystem::path PlainFile() const { return FileNamed(RELATIVE_PATH_DATA); }

    // The tree refilled before every write.
    lGameState& lGS() { return lGS_; }

private:
    std::filesystem::path FileNamed(std::string_view name) const;
    template <class Write>
    bool Guarded(Write write) noexcept;
    void WriteCiphered(const std::filesystem::path& file);
    void RemoveLeftoverTemporaries();
    void WritePlain();
    bool TryCiphered(const std::filesystem::path& file, const char* which);
    Source LoadBackupOrFresh();
    Source LoadPlain();
    Source ApplyFresh();

    std::string dataFolder_;
    std::string keyText_;
    lGameState lGS_;
    GatherHook gather_;
    ApplyHook apply_;
    ErrorHook reportError_;
    SaveFiles* files_;
};
