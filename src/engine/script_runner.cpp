/*
 * Turns script lines into input events and engine steps, so that the game sees them as frames
 * pass. Run reads lines and hands each to Execute, which parses it, feeds the input and steps the
 * engine before returning; the next command therefore starts from the state the last one left.
 * Exceptions from a command end the run and become a ScriptResult. The quit flag is shared by
 * Execute and Run and is not reset here, so a runner that has quit reads nothing on a later Run.
 */
#include "engine/script_runner.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "engine/input.h"
#include "engine/log.h"
#include "engine/script_command.h"
#include "engine/screen_rect.h"
#include "engine/ui.h"

namespace eng {

std::filesystem::path ScriptRunner::Output(const std::string& name) const {
    std::filesystem::path p(name);
    return p.is_absolute() ? p : outputFolder_ / p;
}

// Press and release each get a step of their own, so a frame runs with the pointer down before it
// goes up. A tap thus takes two steps.
void ScriptRunner::TapAt(Vec2 p) {
    Input& in = engine_.input();
    in.MoveTo(p);
    in.PressAt(p);
    engine_.Step();
    in.Release();
    engine_.Step();
}

void ScriptRunner::Execute(const std::string& line) {
    using Kind = ScriptCommand::Kind;
    const ScriptCommand c = ParseScriptLine(line);
    const std::vector<float>& n = c.numbers;
    Input& in = engine_.input();
    switch (c.kind) {
        case Kind::None: return;
        case Kind::Tap: TapAt({n[0], n[1]}); break;
        case Kind::TapObject: TapObject(c.text); break;
        case Kind::Drag: {
            Vec2 a{n[0], n[1]}, b{n[2], n[3]};
            // The duration becomes a whole number of fixed steps: 0.5 seconds at a step of 0.02
            // gives 25. The minimum of one keeps a drag of 0 seconds moving to its end point and
            // keeps the division below from being by zero.
            int frames = std::max(1, static_cast<int>(std::lround(n[4] / engine_.options().fixedStep)));
            in.MoveTo(a);
            in.PressAt(a);
            engine_.Step();
            // Counting from 1 to `frames` makes t end at 1, so the pointer is at the end point
            // before the release. With 4 frames t is 0.25, 0.5, 0.75 and 1.
            for (int i = 1; i <= frames; ++i) {
                float t = static_cast<float>(i) / frames;
                in.MoveTo(a + (b - a) * t);
                engine_.Step();
            }
            in.Release();
            engine_.Step();
            break;
        }
        case Kind::Key:
            in.Key(c.text);
            engine_.Step();
            break;
        case Kind::Wheel:
            in.Wheel(n[0]);
            engine_.Step();
            break;
        case Kind::Wait: engine_.RunFor(n[0]); break;
        case Kind::Shot:
            if (!engine_.SaveScreenshot(Output(c.text)))
                throw std::runtime_error("could not save the screenshot " + c.text);
            break;
        case Kind::Tree: {
            std::ofstream out(Output(c.text), std::ios::trunc);
            out << Tree(engine_.scene());
            // A failed open leaves the stream in a failed state through the write, so this one
            // test covers it too.
            if (!out) throw std::runtime_error("could not write " + c.text);
            break;
        }
        case Kind::Quit: quit_ = true; break;
    }
    // The game can ask to quit during any command's steps, so this is looked at after each one
    // that did something; blank lines and comments have already returned.
    if (engine_.platform().QuitRequested()) quit_ = true;
}

void ScriptRunner::TapObject(const std::string& path) {
    GameObject* o = engine_.scene().Find(path);
    std::string why;
    std::optional<Rect> r;
    if (!o)
        why = "no object '" + path + "'";
    else if (!o->activeInHierarchy())
        why = "object '" + path + "' is not active";
    else if (!(r = ScreenRectOf(*o)))
        why = "object '" + path + "' has no place on screen";
    // An empty `why` means that the last test in the chain ran and filled `r`, so it can be
    // dereferenced here.
    if (why.empty()) {
        TapAt(r->Center());
    } else if (skipStaleTargets_) {
        // A random script names objects that were on screen when it was made; one gone since is
        // passed over so the rest of the script still plays.
        Log::Warning("skipped tap-object: " + why);
    } else {
        throw std::runtime_error(why);
    }
}

ScriptResult ScriptRunner::Run(std::istream& script) {
    ScriptResult result;
    std::string line;
    int n = 0;
    while (!quit_ && std::getline(script, line)) {
        // Blank lines and comments count too, so the number matches the script as seen in an
        // editor.
        ++n;
        try {
            Execute(line);
        } catch (const std::exception& e) {
            result.ok = false;
            result.line = n;
            result.message = "line " + std::to_string(n) + ": " + e.what();
            return result;
        }
    }
    result.quit = quit_;
    return result;
}

// One line per object with tab-separated fields, the root itself left out. An object without a
// rectangle gets "-" so that a label's text stays in the fourth field.
std::string ScriptRunner::Tree(Scene& scene) {
    std::ostringstream out;
    scene.root().Visit([&](GameObject& o) {
        if (&o == &scene.root()) return true;
        out << o.Path() << '\t' << (o.activeInHierarchy() ? "active" : "inactive");
        if (auto r = ScreenRectOf(o))
            out << '\t' << std::lround(r->x) << ',' << std::lround(r->y) << ',' << std::lround(r->w) << ','
                << std::lround(r->h);
        else
            out << "\t-";
        if (auto* l = o.GetComponent<Label>()) {
            std::string text = l->text();
            // Tabs and newlines in the text would break the one-line, tab-separated layout.
            for (char& c : text)
                if (c == '\n' || c == '\t') c = ' ';
            out << '\t' << text;
        }
        out << '\n';
        return true;
    });
    return out.str();
}

}  // namespace eng
