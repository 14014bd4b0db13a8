#pragma once
// The file operations behind the saved game. A write goes to a temporary file beside the
// target, is flushed to disk and then renamed over the target, so a failed write leaves the
// previous file as it was. The operations are virtual so a test can make one fail halfway.
#include <filesystem>
#include <string>
#include <string_view>

class SaveFiles {
public:
    virtual ~SaveFiles() = default;

    // Creates or truncates `file`, writes `content`, flushes it to disk and closes it.
    virtual void WriteAndSync(const std::filesystem::path& file, std::string_view content);
    // Replaces `to` by `from` in one step.
    virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to);
    virtual void Remove(const std::filesystem::path& file) noexcept;

    // The real file system.
    static SaveFiles& Disk();
};

// Throws std::runtime_error naming the file and the cause; the target is then unchanged.
void WriteFileAtomically(SaveFiles& files, const std::filesystem::path& target, std::string_view content);

// The temporary file a write of `target` goes through.
std::filesystem::path TemporaryFileFor(const std::filesystem::path& target);

// The whole file. Throws std::runtime_error when it cannot be opened, SaveDamaged when it is not
// a regular file (a pipe or a device: never waited on), cannot be read or is larger than `maxBytes`.
std::string ReadWholeFile(const std::filesystem::path& file, size_t maxBytes);
