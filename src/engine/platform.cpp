/*
 * Answers questions about the machine the program runs on: where to keep data, which device this
 * is, which language to use, and how to open links and pass on pauses. The data folder, device
 * identifier and language are each worked out on first request from a chain of sources, explicit
 * options first, and then remembered. The device identifier may need the data folder, so asking
 * for it can create that folder.
 */
#include "engine/platform.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <random>

#include "engine/guard.h"
#include "engine/log.h"

namespace eng {
namespace {
// An unset variable reads as empty, so callers treat unset and empty alike and move on to their
// next source.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}
// The casts matter: std::isspace is undefined for negative char values, which bytes above 127 can
// be.
std::string Trim(std::string s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
    size_t i = 0;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    return s.substr(i);
}
}  // namespace

Platform::Platform(PlatformOptions options) : options_(std::move(options)) {}

const std::filesystem::path& Platform::DataFolder() {
    if (dataFolder_.empty()) {
        std::string dir = options_.dataDir;
        if (dir.empty()) dir = Env("VORLINS_DATA_DIR");
        if (dir.empty()) {
            std::string xdg = Env("XDG_DATA_HOME");
            if (!xdg.empty()) {
                dir = xdg + "/vorlins";
            } else {
                std::string home = Env("HOME");
                dir = (home.empty() ? std::string(".") : home) + "/.local/share/vorlins";
            }
        }
        dataFolder_ = dir;
        std::error_code ec;
        std::filesystem::create_directories(dataFolder_, ec);
        // A failure is only logged; the path is still kept and returned, so callers must expect
        // writes into it to fail.
        if (ec) Log::Error("cannot create the data folder " + dir + ": " + ec.message());
    }
    return dataFolder_;
}

const std::string& Platform::DeviceId() {
    if (!deviceId_.empty()) return deviceId_;
    deviceId_ = options_.deviceId;
    if (deviceId_.empty()) deviceId_ = Env("VORLINS_DEVICE_ID");
    if (deviceId_.empty()) {
        std::ifstream in("/etc/machine-id");
        std::string line;
        if (in && std::getline(in, line)) deviceId_ = Trim(line);
    }
    if (deviceId_.empty()) {
        auto file = DataFolder() / "device_id";
        std::error_code ec;
        // Never a pipe or a device: reading one could block the start for ever.
        std::ifstream in;
        if (std::filesystem::is_regular_file(file, ec)) in.open(file);
        std::string line;
        if (in && std::getline(in, line)) deviceId_ = Trim(line);
        // An empty, unreadable or too short identifier is replaced by 32 random hex digits,
        // written back so that the next run finds the same one.
        if (deviceId_.size() < 16) {
            std::random_device rd;
            static const char* hex = "0123456789abcdef";
            deviceId_.clear();
            for (int i = 0; i < 32; ++i) deviceId_ += hex[rd() % 16];
            // Write only where nothing exists or a regular file does; opening a pipe for writing
            // could block as well.
            if (!std::filesystem::exists(file, ec) || std::filesystem::is_regular_file(file, ec)) {
                std::ofstream out(file, std::ios::trunc);
                out << deviceId_ << "\n";
            } else {
                Log::Warning(file.string() + " is not a regular file: the device identifier is kept for this run only");
            }
        }
    }
    return deviceId_;
}

// Keeps the leading letters in lower case: "de_DE.UTF-8" gives "de". "C.UTF-8" and "POSIX" name no
// language and give an empty string.
std::string Platform::LanguageFromLocale(const std::string& locale) {
    std::string code;
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (code == "c" || code == "posix") return std::string();
    return code;
}

const std::string& Platform::SystemLanguage() {
    // A flag rather than a test for empty, because an empty language is a valid final answer.
    if (languageRead_) return language_;
    languageRead_ = true;
    std::string lang = options_.language;
    if (lang.empty()) lang = Env("VORLINS_LANG");
    if (lang.empty()) {
        if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
            if (locales[0].language) lang = locales[0].language;
            SDL_free(locales);
        }
    }
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // Tests the candidate from the step before, so a value such as "C" also falls through to
        // the next variable. The last one, LANG, is judged after the loop.
        if (!LanguageFromLocale(lang).empty()) break;
        lang = Env(var);
    }
    language_ = LanguageFromLocale(lang);
    return language_;
}

// The extension brings its own dot: "shot" and ".png" give "shot-1.png", then "shot-2.png" once
// the first exists. Nothing is reserved, so two calls without a file created between them return
// the same name.
std::filesystem::path Platform::FreeFileName(const std::string& stem, const std::string& ext) {
    const auto& dir = DataFolder();
    for (unsigned n = 1;; ++n) {
        auto file = dir / (stem + "-" + std::to_string(n) + ext);
        std::error_code ec;
        // A broken symbolic link or a file we may not read still holds its name.
        if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) return file;
    }
}

bool Platform::OpenUrl(const std::string& url) {
    // Recorded before the attempt, so the list also holds addresses that failed to open.
    openedUrls_.push_back(url);
    if (options_.recordUrls) return true;
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("cannot open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

void Platform::NotifyPause(bool paused) {
    if (paused == paused_) return;
    // Updated before the handler runs, so a repeated notice of the same state from inside it
    // returns at once.
    paused_ = paused;
    if (pauseHandler_) Guard(paused ? "application pause" : "application resume", [&] { pauseHandler_(paused); });
}

}  // namespace eng
