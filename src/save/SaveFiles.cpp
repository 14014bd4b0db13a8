/*
 * Replaces a file's content by way of a temporary file and reads files back under a size limit.
 * WriteFileAtomically runs the virtual operations in a fixed order: write and sync the temporary,
 * then rename it, with removal if either throws. Reading goes straight to the system and does not
 * pass through a SaveFiles object.
 */
#include "save/SaveFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "save/SaveDamaged.h"

namespace {

std::string Cause() { return std::strerror(errno); }

// Makes the rename itself durable; a folder that cannot be synced still holds the new file.
void SyncFolder(const std::filesystem::path& folder) {
    // An empty folder comes from a bare file name such as "save.xml", which lies in the working
    // directory.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void SaveFiles::WriteAndSync(const std::filesystem::path& file, std::string_view content) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) throw std::runtime_error("cannot create " + file.string() + ": " + Cause());
    bool ok = std::fwrite(content.data(), 1, content.size(), out) == content.size();
    // The order matters: fsync sees only what fflush has already handed from the stream's buffer
    // to the system.
    ok = ok && std::fflush(out) == 0;
    ok = ok && ::fsync(::fileno(out)) == 0;
    // Taken before fclose, which may change errno and hide the first failure.
    std::string cause = ok ? std::string() : Cause();
    // The stream is closed even after a failure, but a close error counts only when nothing failed
    // earlier.
    if (std::fclose(out) != 0 && ok) {
        ok = false;
        cause = Cause();
    }
    if (!ok) throw std::runtime_error("cannot write " + file.string() + ": " + cause);
}

void SaveFiles::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0)
        throw std::runtime_error("cannot replace " + to.string() + ": " + Cause());
    SyncFolder(to.parent_path());
}

void SaveFiles::Remove(const std::filesystem::path& file) noexcept {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
}

SaveFiles& SaveFiles::Disk() {
    static SaveFiles disk;
    return disk;
}

std::filesystem::path TemporaryFileFor(const std::filesystem::path& target) {
    std::filesystem::path temporary = target;
    // Appending keeps the whole name, so "save.xml" gives "save.xml.tmp" in the same folder, and
    // the rename need not cross file systems.
    temporary += ".tmp";
    return temporary;
}

void WriteFileAtomically(SaveFiles& files, const std::filesystem::path& target, std::string_view content) {
    const std::filesystem::path temporary = TemporaryFileFor(target);
    try {
        files.WriteAndSync(temporary, content);
        files.Rename(temporary, target);
    } catch (...) {
        // Remove is noexcept, so the exception that led here survives to be rethrown.
        files.Remove(temporary);
        throw;
    }
}

std::string ReadWholeFile(const std::filesystem::path& file, size_t maxBytes) {
    // Opened without blocking: a named pipe or a device in a save file's place must never stall
    // the start; anything but a regular file counts as unreadable.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw std::runtime_error("cannot open " + file.string() + ": " + Cause());
    struct stat info {};
    // The check is made on the open descriptor, not the path, so it describes the very file that
    // is read below.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        throw SaveDamaged(file.string() + " is not a regular file");
    }
    // From here the stream owns the descriptor, and fclose closes both.
    std::FILE* in = ::fdopen(fd, "rb");
    if (!in) {
        ::close(fd);
        throw std::runtime_error("cannot open " + file.string() + ": " + Cause());
    }
    std::string content;
    char chunk[64 * 1024];
    bool failed = false;
    while (true) {
        const size_t got = std::fread(chunk, 1, sizeof chunk, in);
        content.append(chunk, got);
        // A short read means the end or an error, which ferror tells apart. Testing the limit
        // after each chunk stops an oversized file at most 64 KiB past it.
        if (content.size() > maxBytes || got < sizeof chunk) {
            failed = std::ferror(in) != 0;
            break;
        }
    }
    std::fclose(in);
    if (failed) throw SaveDamaged("cannot read " + file.string());
    if (content.size() > maxBytes) throw SaveDamaged(file.string() + " is too large for a saved game");
    return content;
}
