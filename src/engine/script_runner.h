#pragma once
// Plays a text script of input events against a running engine, one command a line:
//   tap X Y | tap-object PATH | drag X1 Y1 X2 Y2 SECONDS | key NAME | wheel N | wait SECONDS
//   shot FILE.png | tree FILE | quit
// Blank lines and lines starting with '#' are skipped. Coordinates are screen pixels. A path
// with blanks is quoted (see script_command.h).
#include <filesystem>
#include <istream>
#include <string>

#include "engine/engine.h"

namespace eng {

struct ScriptResult {
    bool ok = true;
    int line = 0;         // the failing line, 1-based
    std::string message;  // "line 3: no object 'MainMenu/Nothing'"
    bool quit = false;    // the script or the game asked to quit
};

class ScriptRunner {
public:
    explicit ScriptRunner(Engine& engine) : engine_(engine) {}
    // Relative file names of `shot` and `tree` are taken from this folder.
    void SetOutputFolder(std::filesystem::path folder) { outputFolder_ = std::move(folder); }
    // With this on, a tap-object whose target is missing, inactive or off screen logs a warning
    // and the script goes on, instead of stopping there.
    void SetSkipStaleTargets(bool skip) { skipStaleTargets_ = skip; }
    ScriptResult Run(std::istream& script);
    // One command; throws std::runtime_error with a message on a bad command.
    void Execute(const std::string& line);
    bool quit() const { return quit_; }

    // Every scene object's path, active state, screen rectangle and, for a label, its text.
    static std::string Tree(Scene& scene);

private:
    void TapAt(Vec2 p);
    void TapObject(const std::string& path);
    std::filesystem::path Output(const std::string& name) const;
    Engine& engine_;
    std::filesystem::path outputFolder_ = ".";
    bool quit_ = false;
    bool skipStaleTargets_ = false;
};

}  // namespace eng
