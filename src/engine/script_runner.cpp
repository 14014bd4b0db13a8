#include "engine/script_runner.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "engine/input.h"
#include "engine/screen_rect.h"
#include "engine/ui.h"

namespace eng {
namespace {

std::vector<std::string> Split(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    std::string w;
    while (in >> w) words.push_back(w);
    return words;
}

float Number(const std::string& word, const char* what) {
    try {
        size_t used = 0;
        float v = std::stof(word, &used);
        if (used != word.size() || !std::isfinite(v)) throw std::invalid_argument(word);
        return v;
    } catch (const std::exception&) {
        throw std::runtime_error(std::string("expected a number for ") + what + ", got '" + word + "'");
    }
}

void NeedArgs(const std::vector<std::string>& w, size_t n, const char* usage) {
    if (w.size() != n + 1) throw std::runtime_error(std::string("usage: ") + usage);
}

// A scripted wait must end: refuse absurd lengths rather than hang a test run.
constexpr float kMaxSeconds = 3600;

float Seconds(const std::string& word) {
    float s = Number(word, "SECONDS");
    if (s < 0 || s > kMaxSeconds) throw std::runtime_error("SECONDS must be between 0 and 3600");
    return s;
}

}  // namespace

std::filesystem::path ScriptRunner::Output(const std::string& name) const {
    std::filesystem::path p(name);
    return p.is_absolute() ? p : outputFolder_ / p;
}

void ScriptRunner::TapAt(Vec2 p) {
    Input& in = engine_.input();
    in.MoveTo(p);
    in.PressAt(p);
    engine_.Step();
    in.Release();
    engine_.Step();
}

void ScriptRunner::Execute(const std::string& line) {
    auto w = Split(line);
    if (w.empty() || w[0][0] == '#') return;
    const std::string& cmd = w[0];
    Input& in = engine_.input();
    if (cmd == "tap") {
        NeedArgs(w, 2, "tap X Y");
        TapAt({Number(w[1], "X"), Number(w[2], "Y")});
    } else if (cmd == "tap-object") {
        NeedArgs(w, 1, "tap-object PATH");
        GameObject* o = engine_.scene().Find(w[1]);
        if (!o) throw std::runtime_error("no object '" + w[1] + "'");
        if (!o->activeInHierarchy()) throw std::runtime_error("object '" + w[1] + "' is not active");
        auto r = ScreenRectOf(*o);
        if (!r) throw std::runtime_error("object '" + w[1] + "' has no place on screen");
        TapAt(r->Center());
    } else if (cmd == "drag") {
        NeedArgs(w, 5, "drag X1 Y1 X2 Y2 SECONDS");
        Vec2 a{Number(w[1], "X1"), Number(w[2], "Y1")}, b{Number(w[3], "X2"), Number(w[4], "Y2")};
        float seconds = Seconds(w[5]);
        int frames = std::max(1, static_cast<int>(std::lround(seconds / engine_.options().fixedStep)));
        in.MoveTo(a);
        in.PressAt(a);
        engine_.Step();
        for (int i = 1; i <= frames; ++i) {
            float t = static_cast<float>(i) / frames;
            in.MoveTo(a + (b - a) * t);
            engine_.Step();
        }
        in.Release();
        engine_.Step();
    } else if (cmd == "key") {
        NeedArgs(w, 1, "key NAME");
        in.Key(w[1]);
        engine_.Step();
    } else if (cmd == "wheel") {
        NeedArgs(w, 1, "wheel N");
        in.Wheel(Number(w[1], "N"));
        engine_.Step();
    } else if (cmd == "wait") {
        NeedArgs(w, 1, "wait SECONDS");
        engine_.RunFor(Seconds(w[1]));
    } else if (cmd == "shot") {
        NeedArgs(w, 1, "shot FILE.png");
        if (!engine_.SaveScreenshot(Output(w[1]))) throw std::runtime_error("could not save the screenshot " + w[1]);
    } else if (cmd == "tree") {
        NeedArgs(w, 1, "tree FILE");
        std::ofstream out(Output(w[1]), std::ios::trunc);
        out << Tree(engine_.scene());
        if (!out) throw std::runtime_error("could not write " + w[1]);
    } else if (cmd == "quit") {
        NeedArgs(w, 0, "quit");
        quit_ = true;
    } else {
        throw std::runtime_error("unknown command '" + cmd + "'");
    }
    if (engine_.platform().QuitRequested()) quit_ = true;
}

ScriptResult ScriptRunner::Run(std::istream& script) {
    ScriptResult result;
    std::string line;
    int n = 0;
    while (!quit_ && std::getline(script, line)) {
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
