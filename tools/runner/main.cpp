// vorlins-run: plays a text script against the game with no window (software renderer).
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include "app/DemoScene.h"
#include "app/GameApp.h"
#include "campaign/StoryExport.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/script_runner.h"

namespace {

// Printed both for a request for help and when no script is given. Of the defaults named here main
// itself sets only the output folder, so the size and seed in the text must be kept in step with
// the engine's options.
void Usage() {
    std::puts(
        "usage: vorlins-run [options] SCRIPT\n"
        "       vorlins-run --export-story en|ru FILE\n"
        "  SCRIPT            a file of commands, or - for standard input\n"
        "  --export-story    write the whole story of one language to FILE as Markdown, then stop\n"
        "  --data DIR        data folder (default: VORLINS_DATA_DIR, else the XDG data folder)\n"
        "  --lang CODE       language, en or ru (default: VORLINS_LANG, else the system's)\n"
        "  --device-id ID    device identifier (default: VORLINS_DEVICE_ID, else /etc/machine-id)\n"
        "  --seed N          seed of the game's random numbers (default: VORLINS_SEED, else 1)\n"
        "  --size WxH        screen size in pixels (default 1280x720)\n"
        "  --skip-missing    pass over a tap-object whose target is missing, inactive or off screen\n"
        "                    (with a warning) instead of stopping the script\n"
        "  --out DIR         folder for relative shot and tree files (default: current folder)\n"
        "  --quiet           print only warnings and errors\n"
        "  --demo            play against the engine's demonstration scene instead of the game\n"
        "commands: tap X Y | tap-object PATH | drag X1 Y1 X2 Y2 SECONDS | key NAME | wheel N |\n"
        "          wait SECONDS | shot FILE.png | tree FILE | quit\n"
        "          a path with blanks is quoted: tap-object \"Main Camera/Child\"");
}

// Both numbers must be read and each must lie from 64 to 8192. The width and height may already be
// overwritten when this returns false, so the caller must not go on with them.
bool ParseSize(const std::string& s, int& w, int& h) {
    return std::sscanf(s.c_str(), "%dx%d", &w, &h) == 2 && w >= 64 && h >= 64 && w <= 8192 && h <= 8192;
}

// Whole decimal numbers only: "12abc", "-1" or "" would otherwise become some other seed and the
// run would not be the one asked for.
bool ParseSeed(const std::string& s, uint64_t& seed) {
    // Twenty digits are enough for the largest 64-bit value, 18446744073709551615. The digit check
    // also keeps out the blanks and signs that strtoull would accept.
    if (s.empty() || s.size() > 20 || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    // strtoull sets errno on overflow but never clears it, so an old value could be mistaken for a
    // new error. A text such as 99999999999999999999 passes the digit check and is refused only
    // here.
    errno = 0;
    const unsigned long long v = std::strtoull(s.c_str(), nullptr, 10);
    if (errno == ERANGE) return false;
    seed = v;
    return true;
}

// The second argument names where the text came from, so the message points at the variable or the
// option. A refused text leaves the seed unchanged.
bool SetSeed(const std::string& text, const char* from, eng::EngineOptions& options) {
    if (ParseSeed(text, options.seed)) return true;
    std::fprintf(stderr, "vorlins-run: %s wants a whole number from 0 to 18446744073709551615, got '%s'\n", from,
                 text.c_str());
    return false;
}

}  // namespace

// Returns 0 on success, 1 when the export, the start or the script fails, and 2 when the command
// line, the seed variable or the script file cannot be used.
int main(int argc, char** argv) {
    eng::EngineOptions options;
    options.backend = eng::Backend::Software;
    // Read before the arguments, so a later --seed replaces it. A malformed variable stops the
    // program even when --seed is given.
    if (const char* seed = std::getenv("VORLINS_SEED"))
        if (!SetSeed(seed, "VORLINS_SEED", options)) return 2;
    std::string script, out = ".";
    bool demo = false, skipMissing = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Moves the loop's own index on, so the value is not read again as an option: with --size
        // at index 1 the value is taken from 2 and the loop goes on at 3. The next argument is
        // taken as it stands, even if it begins with a dash.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "vorlins-run: %s needs a value\n", a.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--help" || a == "-h") {
            Usage();
            return 0;
        } else if (a == "--data") {
            options.platform.dataDir = value();
        } else if (a == "--lang") {
            options.platform.language = value();
        } else if (a == "--device-id") {
            options.platform.deviceId = value();
        } else if (a == "--seed") {
            if (!SetSeed(value(), "--seed", options)) return 2;
        } else if (a == "--size") {
            if (!ParseSize(value(), options.width, options.height)) {
                std::fprintf(stderr, "vorlins-run: --size wants WxH, e.g. 1920x1080\n");
                return 2;
            }
        } else if (a == "--out") {
            out = value();
        } else if (a == "--skip-missing") {
            skipMissing = true;
        } else if (a == "--demo") {
            demo = true;
        } else if (a == "--export-story") {
            // The two values are read in separate statements because C++ does not fix the order in
            // which function arguments are evaluated, and language and file could change places.
            const std::string language = value();
            const std::string file = value();
            std::string error;
            if (!ExportStory(language, file, error)) {
                std::fprintf(stderr, "vorlins-run: --export-story: %s\n", error.c_str());
                return 1;
            }
            // The export ends the program before an engine is created, and arguments after it are
            // not looked at.
            return 0;
        } else if (a == "--quiet") {
            eng::Log::SetPrintLevel(eng::LogLevel::Warning);
        } else if (script.empty() && (a == "-" || a[0] != '-')) {
            // A lone dash counts as a script name and means standard input. Only one script is
            // taken: a second plain name falls through to the error below.
            script = a;
        } else {
            std::fprintf(stderr, "vorlins-run: unknown option %s (see --help)\n", a.c_str());
            return 2;
        }
    }
    if (script.empty()) {
        Usage();
        return 2;
    }
    // Declared outside the condition because the runner reads from it further down. Opening it
    // before the engine starts lets a wrong path fail early.
    std::ifstream file;
    if (script != "-") {
        file.open(script);
        if (!file) {
            std::fprintf(stderr, "vorlins-run: cannot read %s\n", script.c_str());
            return 2;
        }
    }
    try {
        eng::Engine engine(options);
        if (demo)
            vorlins::BuildDemoScene(engine);
        else
            vorlins::BuildGame(engine);
        // Created after the scene is built, and destroyed before the engine it works on, since
        // locals go in reverse order.
        eng::ScriptRunner runner(engine);
        runner.SetOutputFolder(out);
        runner.SetSkipStaleTargets(skipMissing);
        // Either stream is passed as a plain input stream, so commands are read the same way from
        // a file and from standard input.
        eng::ScriptResult r = runner.Run(script == "-" ? std::cin : file);
        if (!r.ok) {
            std::fprintf(stderr, "vorlins-run: %s: %s\n", script.c_str(), r.message.c_str());
            return 1;
        }
        return 0;
    } catch (const eng::StartupError& e) {
        // Only a failed start is caught here; a script that fails is reported through the result
        // above.
        std::fprintf(stderr, "vorlins-run: %s\n", e.what());
        return 1;
    }
}
