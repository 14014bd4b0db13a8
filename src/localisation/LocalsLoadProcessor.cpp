#include "localisation/LocalsLoadProcessor.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/engine.h"
#include "engine/log.h"
#include "localisation/LocalDict.h"

namespace {

void Check(bool ok, const std::string& what) {
    if (!ok) throw std::runtime_error(what + ": " + std::strerror(errno));
}

// A temporary file beside the target, flushed to disk, then renamed over it: a reader never sees
// half a file, and a failed write leaves the old one as it was.
void WriteAtomically(const std::filesystem::path& target, const std::string& bytes) {
    std::filesystem::path temp = target;
    temp += ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    Check(fd >= 0, "cannot create " + temp.string());
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            int err = errno;
            ::close(fd);
            ::unlink(temp.c_str());
            errno = err;
            Check(false, "cannot write " + temp.string());
        }
        done += static_cast<size_t>(n);
    }
    bool synced = ::fsync(fd) == 0;
    int err = errno;
    ::close(fd);
    if (!synced || ::rename(temp.c_str(), target.c_str()) != 0) {
        if (synced) err = errno;
        ::unlink(temp.c_str());
        errno = err;
        Check(false, "cannot replace " + target.string());
    }
}

}  // namespace

std::string LocalsLoadProcessor::ToXml(const lLocalDict& dict) {
    pugi::xml_document doc;
    auto decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    auto root = doc.append_child("LocalDict");
    root.append_attribute("testStringAttr") = dict.lang.c_str();
    if (dict.container) {
        auto words = root.append_child("container").append_child("words");
        for (const lLocalValue& v : dict.container->values) {
            auto word = words.append_child("word");
            word.append_attribute("key") = v.key.c_str();
            word.append_child("value").text().set(v.value.c_str());
        }
    }
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

std::filesystem::path LocalsLoadProcessor::FilePath(const std::string& fileName) {
    return eng::Engine::Current().platform().DataFolder().string() + RELATIVE_PATH_DATA + fileName;
}

bool LocalsLoadProcessor::Save(const lLocalDict& dict, const std::string& fileName) const {
    try {
        WriteAtomically(FilePath(fileName), ToXml(dict));
        return true;
    } catch (const std::exception& e) {
        eng::Log::Debug(std::string("text table export failed: ") + e.what());
    }
    return false;
}
