/*
 * Checks the Platform layer through its options and recorded results, without a real window event
 * or a real user folder. Tests that touch the disk work in a temporary folder named after the
 * process id, cleared before and after use, so parallel runs do not meet.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/engine.h"

using namespace eng;

TEST(Platform, LanguageFromLocaleNames) {
    struct Case { const char* locale; const char* code; };
    // The code is what stands before the underscore. C and POSIX name no language and give an
    // empty code, as an empty name does.
    for (Case c : {Case{"ru_RU.UTF-8", "ru"}, Case{"en_GB", "en"}, Case{"C", ""}, Case{"POSIX", ""}, Case{"de", "de"}, Case{"", ""}})
        EXPECT_EQ(Platform::LanguageFromLocale(c.locale), c.code) << c.locale;
}

TEST(Platform, OptionsOverrideAndFolderIsCreated) {
    // Neither this folder nor its parent exists yet, so the constructor has to create both levels.
    auto dir = std::filesystem::temp_directory_path() / ("vorlins-platform-test-" + std::to_string(::getpid())) / "nested";
    std::filesystem::remove_all(dir.parent_path());
    PlatformOptions o;
    o.dataDir = dir.string();
    o.deviceId = "test-device-0123456789";
    // A language given as an option is shortened like a system locale: ru_RU is reported as ru.
    o.language = "ru_RU";
    o.recordUrls = true;
    Platform p(o);
    EXPECT_EQ(p.DataFolder(), dir);
    EXPECT_TRUE(std::filesystem::is_directory(dir));
    EXPECT_EQ(p.DeviceId(), "test-device-0123456789");
    EXPECT_EQ(p.SystemLanguage(), "ru");
    EXPECT_TRUE(p.OpenUrl("https://example.org/privacy"));
    ASSERT_EQ(p.OpenedUrls().size(), 1u);
    std::filesystem::remove_all(dir.parent_path());
}

TEST(Platform, PauseHandlerRunsOncePerChange) {
    Platform p(PlatformOptions{});
    std::vector<bool> seen;
    p.SetPauseHandler([&](bool paused) { seen.push_back(paused); });
    p.NotifyPause(true);
    p.NotifyPause(true);
    p.NotifyPause(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST(Platform, ClosingTheWindowPausesBeforeQuitting) {
    Platform p(PlatformOptions{});
    std::vector<std::string> seen;
    // Writes "pause" just when the quit request is not yet visible, so the recorded word proves
    // the order of the two steps.
    p.SetPauseHandler([&](bool paused) { seen.push_back(paused && !p.QuitRequested() ? "pause" : "other"); });
    p.CloseWindow();
    EXPECT_EQ(seen, std::vector<std::string>{"pause"});
    EXPECT_TRUE(p.QuitRequested());
}

TEST(Platform, FreeFileNameNeverReusesAName) {
    auto dir = std::filesystem::temp_directory_path() / ("vorlins-freename-test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    PlatformOptions o;
    o.dataDir = dir.string();
    Platform p(o);
    EXPECT_EQ(p.FreeFileName("screenshot", ".png"), dir / "screenshot-1.png");
    std::ofstream(dir / "screenshot-1.png") << "x";
    std::ofstream(dir / "screenshot-3.png") << "x";
    // A dangling link still holds its name.
    std::filesystem::create_symlink(dir / "gone", dir / "screenshot-2.png");
    // Names 1 and 3 are files and 2 is a link to nothing, so 4 is the lowest free number. A check
    // that followed the link would find no target and wrongly offer 2.
    EXPECT_EQ(p.FreeFileName("screenshot", ".png"), dir / "screenshot-4.png");
    std::filesystem::remove_all(dir);
}
