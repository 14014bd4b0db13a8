/*
 * Checks which files serve as the regular and bold fonts: those named by two environment
 * variables, or else what the system's font lookup finds. Each test fixes both variables through
 * ScopedEnv before calling FindGameFonts, so the result does not depend on the caller's
 * environment.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/engine.h"
#include "engine/font_files.h"

using namespace eng;

namespace {
// Sets an environment variable for one scope.
struct ScopedEnv {
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied before setenv can overwrite it. The flag tells a variable that
        // was empty from one that was not set.
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        // A null value removes the variable for the scope.
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (had_)
            ::setenv(name_, old_.c_str(), 1);
        else
            ::unsetenv(name_);
    }
    // Only the pointer is kept, so the name must outlive the scope; the tests pass literals.
    const char* name_;
    std::string old_;
    bool had_ = false;
};
}  // namespace

TEST(FontFiles, FontconfigFindsBothFacesWithCyrillic) {
    ScopedEnv a("VORLINS_FONT", nullptr), b("VORLINS_FONT_BOLD", nullptr);
    FontFiles f = FindGameFonts();
    EXPECT_TRUE(std::filesystem::is_regular_file(f.regular)) << f.regular;
    EXPECT_TRUE(std::filesystem::is_regular_file(f.bold)) << f.bold;
    EXPECT_NE(f.regular, f.bold);
    EXPECT_NE(f.bold.find("Bold"), std::string::npos) << f.bold;
}

TEST(FontFiles, SettingOverridesAndServesForBold) {
    std::string regular = MatchFontFile("DejaVu Sans");
    ASSERT_FALSE(regular.empty());
    ScopedEnv a("VORLINS_FONT", regular.c_str()), b("VORLINS_FONT_BOLD", nullptr);
    FontFiles f = FindGameFonts();
    EXPECT_EQ(f.regular, regular);
    // With no bold setting, the regular override is used for both faces.
    EXPECT_EQ(f.bold, regular);
}

TEST(FontFiles, AMissingFileNamesTheSetting) {
    ScopedEnv a("VORLINS_FONT", "/nonexistent/Font.ttf"), b("VORLINS_FONT_BOLD", nullptr);
    try {
        FindGameFonts();
        FAIL() << "no error for a missing font";
    } catch (const StartupError& e) {
        std::string what = e.what();
        EXPECT_NE(what.find("/nonexistent/Font.ttf"), std::string::npos) << what;
        EXPECT_NE(what.find("VORLINS_FONT"), std::string::npos) << what;
    }
}
