#pragma once
// The engine: one clock driving the scene, input, routines, animation, sound and drawing.
//
// A frame: input events -> per-frame updates -> routines resumed -> animators advanced ->
// destruction queue emptied -> draw. The desktop loop uses real, clamped frame times; headless
// runs use a fixed step so a test can run a whole sequence to its end in microseconds.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/events.h"
#include "engine/platform.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "engine/templates.h"

union SDL_Event;

namespace eng {

class Graphics;
class Input;
class Audio;

enum class Backend {
    Headless,  // no window, no drawing
    Software,  // no window; SDL's software renderer draws onto a surface (screenshots work)
    Desktop,   // an SDL window with an accelerated renderer
};

struct EngineOptions {
    Backend backend = Backend::Headless;
    int width = 1280;
    int height = 720;
    std::string title = "Vorlins";
    PlatformOptions platform;
    uint64_t seed = 1;
    double fixedStep = 1.0 / 60.0;
    // Longest real frame the desktop loop will simulate in one step.
    double maxFrame = 0.1;
};

// Start-up failed in a way the player must fix (a missing library, font or display).
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // The engine now running; game code reaches the platform through it.
    static Engine& Current();
    static bool HasCurrent();

    const EngineOptions& options() const { return options_; }
    Scene& scene() { return *scene_; }
    Scheduler& scheduler() { return *scheduler_; }
    Templates& templates() { return templates_; }
    Events& events() { return events_; }
    Platform& platform() { return platform_; }
    Random& gameRandom() { return gameRandom_; }
    Random& looksRandom() { return looksRandom_; }
    Input& input() { return *input_; }
    Graphics& graphics() { return *graphics_; }
    Audio& audio() { return *audio_; }

    // Simulated time since start, the last frame's step, and the frames run so far.
    double time() const { return time_; }
    float deltaTime() const { return static_cast<float>(delta_); }
    uint64_t frameCount() const { return frame_; }

    // One frame of `dt` simulated seconds.
    void Frame(double dt);
    // One fixed step. Without a window nothing else takes SDL's events, so the step takes the quit
    // event a signal to end (SIGTERM, SIGINT) raises, and ends the run as closing the window does.
    void Step();
    // Whole fixed steps, or fewer when the run ends meanwhile.
    void RunFor(double seconds);
    // Steps until the condition holds (true) or the time runs out (false).
    bool RunUntil(const std::function<bool()>& condition, double maxSeconds);
    // The desktop loop, until the game quits. Returns the process exit code.
    int RunDesktop();
    // One turn of that loop: while idle, waits for input (at most until a routine is due, and
    // never longer than kIdleWaitMax); then handles every event and runs one frame.
    void DesktopTurn();
    // Turns that blocked waiting for input.
    uint64_t idleWaits() const { return idleWaits_; }
    static constexpr double kIdleWaitMax = 0.125;

    bool SaveScreenshot(const std::filesystem::path& file);
    // Called when F12 is pressed on the desktop; by default saves into the data folder.
    std::function<void()> onScreenshotKey;

private:
    void DrawIfNeeded();
    void HandleSdlEvent(const SDL_Event& event);
    // How long the desktop loop may wait for input now; 0 when a frame is due at once.
    double IdleWaitSeconds() const;

    EngineOptions options_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<Scene> scene_;
    Templates templates_;
    Events events_;
    Platform platform_;
    Random gameRandom_;
    Random looksRandom_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Graphics> graphics_;
    std::unique_ptr<Audio> audio_;
    double time_ = 0;
    double delta_ = 0;
    uint64_t frame_ = 0;
    bool sdlStarted_ = false;
    uint64_t idleWaits_ = 0;
    bool desktopClockStarted_ = false;
    std::chrono::steady_clock::time_point lastTurn_;
};

}  // namespace eng
