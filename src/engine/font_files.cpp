/*
 * Settles the regular and bold font files from environment settings first, asking fontconfig only
 * for what they leave open. MatchFontFile reports failure as an empty string, which FromFontconfig
 * turns into a StartupError.
 */
#include "engine/font_files.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/engine.h"

namespace eng {
namespace {

constexpr const char* kInstallHint = "sudo apt-get install fonts-dejavu-core fontconfig";

// Unset and empty both mean no setting. A path that is set but is not a file throws instead of
// falling back to fontconfig.
std::string FromSetting(const char* name) {
    const char* v = std::getenv(name);
    if (!v || !*v) return std::string();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(v, ec))
        throw StartupError(std::string("font not found: ") + v + " (set by " + name + ")");
    return v;
}

std::string FromFontconfig(const char* pattern) {
    std::string file = MatchFontFile(pattern);
    if (file.empty())
        throw StartupError(std::string("font not found: fontconfig knows no ") + pattern + " (" + kInstallHint + ")");
    return file;
}

}  // namespace

std::string MatchFontFile(const std::string& pattern) {
    if (!FcInit()) return std::string();
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> want(
        FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str())), FcPatternDestroy);
    if (!want) return std::string();
    // Labels are English and Russian: ask for a face that covers Cyrillic.
    FcPatternAddString(want.get(), FC_LANG, reinterpret_cast<const FcChar8*>("ru"));
    // FcFontMatch expects both substitutions to have been applied to the pattern. It returns the
    // nearest font, which may be of another family.
    FcConfigSubstitute(nullptr, want.get(), FcMatchPattern);
    FcDefaultSubstitute(want.get());
    FcResult result = FcResultNoMatch;
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> found(FcFontMatch(nullptr, want.get(), &result),
                                                                  FcPatternDestroy);
    FcChar8* file = nullptr;
    if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch || !file) return std::string();
    // The string belongs to the found pattern, so it is copied before that is freed.
    std::string path(reinterpret_cast<const char*>(file));
    std::error_code ec;
    // SDL_ttf reads TrueType and OpenType files only.
    auto ext = std::filesystem::path(path).extension().string();
    if (!std::filesystem::is_regular_file(path, ec) || (ext != ".ttf" && ext != ".otf" && ext != ".ttc"))
        return std::string();
    return path;
}

FontFiles FindGameFonts() {
    FontFiles f;
    f.regular = FromSetting("VORLINS_FONT");
    f.bold = FromSetting("VORLINS_FONT_BOLD");
    // A regular font given alone serves for bold too, so one setting is enough.
    if (f.bold.empty() && !f.regular.empty()) f.bold = f.regular;
    // This must come after the copy to bold: were regular filled in first, bold would take the
    // same file and never reach DejaVu Sans:bold.
    if (f.regular.empty()) f.regular = FromFontconfig("DejaVu Sans");
    if (f.bold.empty()) f.bold = FromFontconfig("DejaVu Sans:bold");
    return f;
}

// Later changes to the settings have no effect once this succeeds. If the search throws, the
// static stays unset and the next call searches again.
const FontFiles& GameFonts() {
    static const FontFiles files = FindGameFonts();
    return files;
}

}  // namespace eng
