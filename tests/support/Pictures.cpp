/*
 * Turns the frame the engine shows into pass or fail answers by comparing screen rectangles. The
 * helpers in the unnamed namespace settle what counts as drawn, clipped, inside or overlapping,
 * and the checks built on them return a gtest result whose message names the offending objects.
 * CheckPicture has to draw before it asks, because the checks read what the engine knows of the
 * drawn frame. PlayPictureScript drives a whole script through a ScriptRunner and sends its shot
 * lines to CheckPicture instead of the runner.
 */
#include "support/Pictures.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

#include "engine/canvas.h"
#include "engine/graphics.h"
#include "engine/raycast.h"
#include "engine/script_command.h"
#include "engine/script_runner.h"
#include "engine/sprite.h"
#include "engine/ui.h"
#include "localisation/text_fit.h"

namespace test {

namespace {

// Whole pixels of slack: layouts land on fractional pixels.
constexpr float kSlack = 1.5f;

// An element nobody can see must not fail a check, so one with alpha of 0.01 or less, or a label
// with empty text, counts as not drawn even when it is active.
bool Drawn(const eng::UiElement& e) {
    if (!e.enabled() || !e.gameObject()->activeInHierarchy() || e.color().a <= 0.01f) return false;
    if (auto* label = dynamic_cast<const eng::Label*>(&e)) return !label->text().empty();
    return true;
}

// The nearest object at or above `o` that clips its children, if any.
const eng::GameObject* MaskAbove(const eng::GameObject& o) {
    // The walk starts at the parent: a mask on the object itself clips its children, not the
    // object.
    for (const eng::GameObject* p = o.parent(); p; p = p->parent())
        if (p->GetComponent<eng::Mask>()) return p;
    return nullptr;
}

// The slack widens `outer` on all four sides. With an outer right edge at 1280, an inner edge at
// 1281.5 still passes and one at 1282 does not.
bool Inside(const eng::Rect& inner, const eng::Rect& outer) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.x + inner.w <= outer.x + outer.w + kSlack &&
           inner.y + inner.h <= outer.y + outer.h + kSlack;
}

// The slack helps here too: a backdrop that stops 1.5 pixels short of a screen edge still covers
// the screen.
bool Covers(const eng::Rect& big, const eng::Rect& small) { return Inside(small, big); }

eng::Rect Meet(const eng::Rect& a, const eng::Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Rectangles that lie apart would give a negative size, so it is held at 0. For x spans 0 to
    // 100 and 150 to 200, x0 is 150 and x1 is 100, and the width becomes 0; callers test for that
    // with <= 0.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

std::string Describe(const eng::Rect& r) {
    // Rounded for reading, so a part that misses by a fraction of a pixel can print numbers that
    // look right.
    std::ostringstream s;
    s << "(" << std::lround(r.x) << "," << std::lround(r.y) << " " << std::lround(r.w) << "x" << std::lround(r.h) << ")";
    return s.str();
}

eng::Rect Screen(eng::Engine& engine) {
    eng::Vec2 size = engine.graphics().PixelSize();
    return {0, 0, size.x, size.y};
}

// The window's rectangle on screen; one with no size of its own (a screen that only groups its
// parts) stands for the whole screen.
eng::Rect FrameOf(const eng::GameObject& o, const eng::Rect& screen) {
    // A window lying wholly off the screen comes back with zero width or height, since its size is
    // tested before the cut to the screen.
    auto r = eng::UiScreenRect(o);
    if (!r || r->w <= 0 || r->h <= 0) return screen;
    return Meet(*r, screen);
}

}  // namespace

std::filesystem::path ShotsDir() {
    // A variable that is set but empty also gives an empty path, and so means the same as one not
    // set.
    const char* dir = std::getenv("VORLINS_SHOTS_DIR");
    return dir ? std::filesystem::path(dir) : std::filesystem::path();
}

::testing::AssertionResult InFront(eng::Engine& engine, const std::string& path) {
    eng::GameObject* o = engine.scene().Find(path);
    if (!o) return ::testing::AssertionFailure() << "no " << path;
    if (!o->activeInHierarchy()) return ::testing::AssertionFailure() << path << " is not open";
    const eng::Rect screen = Screen(engine), frame = FrameOf(*o, screen);
    // One point is probed, the centre of the part of the window that is on screen. Something
    // covering just a corner of it does not fail this check.
    eng::GameObject* hit = eng::PointerTargetAt(engine.scene(), frame.Center());
    if (!hit || hit == o || hit->IsChildOf(o)) return ::testing::AssertionSuccess();
    // A window as large as the screen may show the world through its middle.
    if (Covers(frame, screen) && !eng::CanvasOf(*hit)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "in front of " << path << " stands " << hit->Path();
}

::testing::AssertionResult TextsFit(eng::Engine& engine) {
    std::ostringstream why;
    for (eng::Label* label : engine.scene().root().GetComponentsInChildren<eng::Label>(false)) {
        if (!Drawn(*label) || !eng::CanvasOf(*label->gameObject())) continue;
        // A text scrolled out of a clipping window is not drawn.
        if (const eng::GameObject* mask = MaskAbove(*label->gameObject())) {
            auto box = eng::UiScreenRect(*label->gameObject()), clip = eng::UiScreenRect(*mask);
            if (box && clip && Meet(*box, *clip).w <= 0) continue;
        }
        if (auto fits = TextFits(*label, label->text()); !fits) why << "\n  " << fits.message();
    }
    // The stream position is still 0 when no label has written a complaint. WithinFrame uses the
    // same test.
    if (why.tellp() == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "texts cut:" << why.str();
}

::testing::AssertionResult NoPlaceholders(eng::Engine& engine) {
    const std::vector<std::string> missing = engine.graphics().MissingPictures();
    const std::set<std::string> absent(missing.begin(), missing.end());
    std::set<std::string> shown;
    auto& root = engine.scene().root();
    for (eng::Image* i : root.GetComponentsInChildren<eng::Image>(false))
        if (Drawn(*i) && absent.count(i->picture())) shown.insert(i->gameObject()->Path() + " (" + i->picture() + ")");
    // Sprites are judged by being enabled and active; unlike for images, their colour is not
    // asked.
    for (eng::SpriteRenderer* s : root.GetComponentsInChildren<eng::SpriteRenderer>(false))
        if (s->enabled() && s->gameObject()->activeInHierarchy() && absent.count(s->picture()))
            shown.insert(s->gameObject()->Path() + " (" + s->picture() + ")");
    if (shown.empty()) return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure() << "placeholders drawn for:";
    for (const std::string& s : shown) failure << "\n  " << s;
    return failure;
}

::testing::AssertionResult WithinFrame(eng::Engine& engine, const std::string& path, const std::string& moving) {
    eng::GameObject* o = engine.scene().Find(path);
    if (!o) return ::testing::AssertionFailure() << "no " << path;
    // If nothing is found at `moving`, `slide` is null and no part is exempt.
    const eng::GameObject* slide = moving.empty() ? nullptr : engine.scene().Find(moving);
    const eng::Rect screen = Screen(engine), frame = FrameOf(*o, screen);
    // A soft edge (a glow, a shadow) may run a few pixels past the screen.
    const float edge = std::max(kSlack, std::min(screen.w, screen.h) / 100);
    // At 1280 by 720 the edge is 7.2 pixels, and Inside adds its own 1.5, so a part may reach 8.7
    // pixels past the screen before it fails.
    const eng::Rect bounds{screen.x - edge, screen.y - edge, screen.w + 2 * edge, screen.h + 2 * edge};
    std::ostringstream why;
    for (eng::UiElement* e : o->GetComponentsInChildren<eng::UiElement>(false)) {
        if (!Drawn(*e)) continue;
        const eng::GameObject& g = *e->gameObject();
        if (slide && (&g == slide || g.IsChildOf(slide))) continue;
        auto r = eng::UiScreenRect(g);
        if (!r || r->w <= 0 || r->h <= 0) continue;
        // Clipped children are judged by the window that clips them.
        if (const eng::GameObject* mask = MaskAbove(g); mask && mask->IsChildOf(o)) continue;
        // This must come before the bounds test, which a backdrop much larger than the screen
        // would fail.
        if (Covers(*r, screen)) continue;
        if (!Inside(*r, bounds))
            why << "\n  " << g.Path() << " " << Describe(*r) << " runs off the screen";
        else if (Meet(*r, frame).w <= 0 || Meet(*r, frame).h <= 0)
            why << "\n  " << g.Path() << " " << Describe(*r) << " stands apart from its window";
    }
    if (why.tellp() == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "out of " << path << " " << Describe(frame) << ":" << why.str();
}

void CheckPicture(eng::Engine& engine, const Front& front, const std::filesystem::path& file) {
    SCOPED_TRACE(file.string());
    // Drawn fresh, so that what it asks of the pictures and texts is the frame's own.
    engine.scene().MarkDirty();
    engine.graphics().Draw(engine.scene());
    engine.scene().ClearDirty();
    // EXPECT rather than ASSERT, so one failed check neither hides the others nor keeps the
    // picture from being written.
    EXPECT_TRUE(InFront(engine, front.path));
    EXPECT_TRUE(TextsFit(engine));
    EXPECT_TRUE(NoPlaceholders(engine));
    EXPECT_TRUE(WithinFrame(engine, front.path, front.moving));
    const std::filesystem::path dir = ShotsDir();
    if (dir.empty()) return;
    std::filesystem::create_directories((dir / file).parent_path());
    EXPECT_TRUE(engine.SaveScreenshot(dir / file));
}

void PlayPictureScript(eng::Engine& engine, const std::string& script, const std::filesystem::path& trees,
                       const std::filesystem::path& folder, const std::map<std::string, Front>& fronts) {
    std::ifstream in(std::filesystem::path(VORLINS_TESTS_DIR) / script);
    ASSERT_TRUE(in) << script;
    eng::ScriptRunner runner(engine);
    runner.SetOutputFolder(trees);
    std::string line;
    // `n` counts from 1 to give the script's own line number in the trace. The quit test comes
    // after the read, so a line that follows a quit is read but not run.
    for (int n = 1; std::getline(in, line) && !runner.quit(); ++n) {
        SCOPED_TRACE(script + ":" + std::to_string(n));
        const eng::ScriptCommand c = eng::ParseScriptLine(line);
        if (c.kind != eng::ScriptCommand::Kind::Shot) {
            // A command that throws ends the script here, as later lines may depend on it; a shot
            // with no entry in `fronts` is reported and the script goes on.
            ASSERT_NO_THROW(runner.Execute(line)) << line;
            continue;
        }
        auto front = fronts.find(c.text);
        if (front == fronts.end()) {
            ADD_FAILURE() << "the test names no window in front for " << c.text;
            continue;
        }
        CheckPicture(engine, front->second, folder / c.text);
    }
}

}  // namespace test
