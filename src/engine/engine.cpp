/*
 * Starts and stops SDL, SDL_ttf and the subsystems around one engine per process, and advances the
 * game. All simulated time goes through Frame, whether Step calls it with the fixed step or
 * DesktopTurn with measured time. The scene's dirty flag ties drawing to waiting: DrawIfNeeded
 * draws only while it is set, and the desktop loop waits for input only while it is clear. The
 * loops look for a quit request on platform_ between frames.
 */
#include "engine/engine.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <chrono>

#include "engine/audio.h"
#include "engine/graphics.h"
#include "engine/guard.h"
#include "engine/input.h"
#include "engine/log.h"

namespace eng {
namespace {
Engine* g_engine = nullptr;
}

Engine& Engine::Current() {
    if (!g_engine) throw std::logic_error("no engine is running");
    return *g_engine;
}
bool Engine::HasCurrent() { return g_engine != nullptr; }

// Members are built in the order engine.h declares them: options_ first, because platform_ and the
// generators read it, and scheduler_ before scene_, which takes a reference to it. One seed feeds
// both generators; the XOR keeps their starting values different.
Engine::Engine(EngineOptions options)
    : options_(std::move(options)),
      scheduler_(std::make_unique<Scheduler>()),
      scene_(std::make_unique<Scene>(*scheduler_)),
      platform_([&] {
          PlatformOptions p = options_.platform;
          if (options_.backend != Backend::Desktop) p.recordUrls = true;
          return p;
      }()),
      gameRandom_(options_.seed),
      looksRandom_(options_.seed ^ 0x9e3779b97f4a7c15ull) {
    if (g_engine) throw std::logic_error("only one engine may run at a time");
    Uint32 flags = SDL_INIT_EVENTS | SDL_INIT_TIMER;
    if (options_.backend == Backend::Desktop) flags |= SDL_INIT_VIDEO | SDL_INIT_AUDIO;
    if (SDL_Init(flags) != 0)
        throw StartupError(std::string("SDL could not start (") + SDL_GetError() +
                           "). A desktop session with a display is needed; install the libsdl2 packages "
                           "(sudo apt-get install libsdl2-2.0-0).");
    sdlStarted_ = true;
    // Otherwise SDL would also report a touch as mouse events, and one tap could count twice.
    if (options_.backend == Backend::Desktop) SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (TTF_WasInit() == 0 && TTF_Init() != 0)
        throw StartupError(std::string("SDL_ttf could not start: ") + TTF_GetError() +
                           " (sudo apt-get install libsdl2-ttf-2.0-0)");
    g_engine = this;
    input_ = std::make_unique<Input>();
    graphics_ = std::make_unique<Graphics>(options_.backend, options_.width, options_.height, options_.title,
                                           [this] { platform_.CloseWindow(); });
    scene_->SetScreenSize(graphics_->PixelSize());
    audio_ = std::make_unique<Audio>(options_.backend != Backend::Desktop);
    onScreenshotKey = [this] {
        auto file = platform_.FreeFileName("screenshot", ".png");
        if (SaveScreenshot(file)) Log::Debug("screenshot saved to " + file.string());
    };
}

Engine::~Engine() {
    // Game objects may hold sounds, textures and routines: they go first.
    scene_->Clear();
    scheduler_->Clear();
    // Reset by hand because members are destroyed only after this body, when SDL_Quit has already
    // run.
    audio_.reset();
    graphics_.reset();
    input_.reset();
    if (TTF_WasInit()) TTF_Quit();
    if (sdlStarted_) SDL_Quit();
    // Cleared last, so code run by the teardown above can still call Current().
    g_engine = nullptr;
}

// A negative dt counts as zero, so time never runs backwards. The clock and frame number move
// before anything else, so input, updates and routines of one frame share the same time.
void Engine::Frame(double dt) {
    if (dt < 0) dt = 0;
    delta_ = dt;
    time_ += dt;
    ++frame_;
    scheduler_->SetNow(time_, frame_);
    input_->ProcessFrame(*scene_);
    scene_->RunUpdates(static_cast<float>(dt));
    scheduler_->Tick(time_, frame_);
    scene_->RunAnimate(static_cast<float>(dt));
    scene_->FlushDestroyed();
    audio_->Update(time_);
    DrawIfNeeded();
}

void Engine::DrawIfNeeded() {
    if (options_.backend == Backend::Headless || !scene_->dirty() || graphics_->WindowLost()) return;
    Guard("drawing", [&] { graphics_->Draw(*scene_); });
    scene_->ClearDirty();
}

void Engine::Step() {
    if (options_.backend != Backend::Desktop) {
        // SDL_PeepEvents does not gather events itself, hence the pump. At most one quit event is
        // taken; other types stay queued.
        SDL_PumpEvents();
        SDL_Event e;
        if (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_QUIT, SDL_QUIT) > 0) platform_.CloseWindow();
    }
    Frame(options_.fixedStep);
}

void Engine::RunFor(double seconds) {
    // Whole fixed steps; a tiny tolerance keeps 1.0 s at exactly 60 steps.
    auto steps = static_cast<long long>(seconds / options_.fixedStep + 1e-6);
    for (long long i = 0; i < steps && !platform_.QuitRequested(); ++i) Step();
}

bool Engine::RunUntil(const std::function<bool()>& condition, double maxSeconds) {
    double end = time_ + maxSeconds;
    while (true) {
        bool done = false;
        Guard("run condition", [&] { done = condition(); });
        if (done) return true;
        if (time_ >= end || platform_.QuitRequested()) return false;
        Step();
    }
}

bool Engine::SaveScreenshot(const std::filesystem::path& file) {
    if (options_.backend == Backend::Headless) {
        Log::Warning("no screenshot without a renderer");
        return false;
    }
    // The frame on screen may be stale when nothing moved; draw it fresh, and whole.
    graphics_->InvalidateFrame();
    Guard("drawing", [&] { graphics_->Draw(*scene_); });
    scene_->ClearDirty();
    return graphics_->SaveScreenshot(file);
}

int Engine::RunDesktop() {
    while (!platform_.QuitRequested()) DesktopTurn();
    return 0;
}

void Engine::HandleSdlEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: platform_.CloseWindow(); break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED: platform_.NotifyPause(true); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED: platform_.NotifyPause(false); break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    graphics_->OnWindowResized();
                    scene_->SetScreenSize(graphics_->PixelSize());
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    graphics_->InvalidateFrame();
                    // Invalidating alone would draw nothing, as DrawIfNeeded skips a scene that is
                    // not dirty.
                    scene_->MarkDirty();
                    break;
                default: break;
            }
            break;
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_F12 && !e.key.repeat) {
                if (onScreenshotKey) Guard("screenshot", onScreenshotKey);
                break;
            }
            input_->HandleSdlEvent(e);
            break;
        default: input_->HandleSdlEvent(e); break;
    }
}

double Engine::IdleWaitSeconds() const {
    // Something to draw, or a routine due every frame (a frame or a condition wait): no waiting.
    if (scene_->dirty()) return 0;
    double due = scheduler_->SecondsToNextResume(time_);
    // A routine due in 0.5 s gives a wait of 0.125 s, one due in 0.02 s a wait of 0.02 s.
    return due < kIdleWaitMax ? due : kIdleWaitMax;
}

void Engine::DesktopTurn() {
    using clock = std::chrono::steady_clock;
    // The clock starts with the first turn, so start-up time is not counted as game time.
    if (!desktopClockStarted_) {
        lastTurn_ = clock::now();
        desktopClockStarted_ = true;
    }
    SDL_Event e;
    // An idle turn-based game should not spin: block until input comes or a routine is due. The
    // event that ends the wait is handled like any other, never put back.
    double idle = IdleWaitSeconds();
    // Sounds still to be made are made in idle turns, one a turn, before the turns wait again.
    if (idle > 0.001 && audio_->RenderWaiting(1) > 0) idle = 0;
    // Shorter waits would be cut to 0 ms. This takes one event; the loop below drains the rest.
    if (idle > 0.001) {
        ++idleWaits_;
        if (SDL_WaitEventTimeout(&e, static_cast<int>(idle * 1000))) HandleSdlEvent(e);
    }
    while (SDL_PollEvent(&e)) HandleSdlEvent(e);
    // A window destroyed from outside ends the game as closing it does.
    if (graphics_->WindowLost()) platform_.CloseWindow();
    auto now = clock::now();
    double dt = std::chrono::duration<double>(now - lastTurn_).count();
    lastTurn_ = now;
    // With the default maxFrame a stall of 0.5 s advances the game by 0.1 s; the rest is dropped,
    // since lastTurn_ has already moved on.
    if (dt > options_.maxFrame) dt = options_.maxFrame;
    Frame(dt);
    // vsync paces drawing frames; frames with nothing to draw still keep to about 60 a second.
    auto spent = std::chrono::duration<double>(clock::now() - now).count();
    // The time spent excludes the waiting and event handling above. A frame that took 5 ms of
    // 16.67 sleeps 11 ms, the fraction being cut off.
    if (spent < options_.fixedStep && !platform_.QuitRequested())
        SDL_Delay(static_cast<Uint32>((options_.fixedStep - spent) * 1000));
}

}  // namespace eng
