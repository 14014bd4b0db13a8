#pragma once
// Services of the machine the game runs on: its data folder, identity and language, web
// addresses, quitting, and the application pause.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace eng {

struct PlatformOptions {
    std::string dataDir;   // empty: VORLINS_DATA_DIR, else the XDG data folder
    std::string deviceId;  // empty: VORLINS_DEVICE_ID, else /etc/machine-id, else one kept in the data folder
    std::string language;  // empty: VORLINS_LANG, else the system's preferred locale
    bool recordUrls = false;  // headless: record web addresses instead of opening them
};

class Platform {
public:
    explicit Platform(PlatformOptions options);

    // Created on first use.
    const std::filesystem::path& DataFolder();
    const std::string& DeviceId();
    // A language code such as "en" or "ru" (lower case, region dropped).
    const std::string& SystemLanguage();

    // A file name in the data folder that is not taken yet: stem-1.ext, stem-2.ext, ... (the first
    // free number), so a new file never overwrites one kept from an earlier run.
    std::filesystem::path FreeFileName(const std::string& stem, const std::string& ext);

    // Opens a web address in the user's browser without ever passing it through a shell.
    bool OpenUrl(const std::string& url);
    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }

    void Quit() { quitRequested_ = true; }
    // The player closed the window: the application pause first (the game saves there), then quit.
    void CloseWindow() {
        NotifyPause(true);
        Quit();
    }
    bool QuitRequested() const { return quitRequested_; }

    // The application pause: focus lost or minimised (true), and its return (false).
    void SetPauseHandler(std::function<void(bool paused)> handler) { pauseHandler_ = std::move(handler); }
    void NotifyPause(bool paused);
    bool paused() const { return paused_; }

    // Language code from a locale name: "ru_RU.UTF-8" -> "ru", "C" -> "".
    static std::string LanguageFromLocale(const std::string& locale);

private:
    PlatformOptions options_;
    std::filesystem::path dataFolder_;
    std::string deviceId_;
    std::string language_;
    bool languageRead_ = false;
    std::vector<std::string> openedUrls_;
    bool quitRequested_ = false;
    bool paused_ = false;
    std::function<void(bool)> pauseHandler_;
};

}  // namespace eng
