/*
 * Runs the program around the game: opens the window and GL context, turns SDL events into engine
 * input, steps each frame and takes everything down again. Init must succeed before Run, which
 * calls Step until Quit raises a flag; Shutdown then frees the engine's state, and Exit ends SDL
 * for good. All state lives in the variables of the unnamed namespace, so there is one application
 * per process, though it may be started again after Shutdown. Pausing stops the frames in Run but
 * not the handling of events, which is how it learns to resume.
 */
#include "engine/app/application.h"

#include <SDL2/SDL.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <sys/utsname.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <vector>

#include "engine/app/engine_types.h"
#include "engine/app/systems.h"
#include "engine/assets/assets.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/routines/routine.h"
#include "engine/scene/runner.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"

namespace eng {

namespace {
// How often the background checks whether the window has come back.
constexpr Uint32 kBackgroundPollMs = 100;
// Copied in Init before anything else reads it; the window code, the pause between frames and the
// error box all consult this copy.
AppConfig config;
SDL_Window* window = nullptr;
SDL_GLContext glContext = nullptr;
// Set only at the end of a successful Init. Shutdown does nothing without it.
bool initialised = false;
bool quitting = false;
bool paused = false;
bool focused = true;
// Size in pixels of the surface drawn to, not of the window in desktop units; the two differ on
// high-density displays.
int drawW = 540, drawH = 960;
float pixelRatio = 1;
std::string dataPath;
std::string lastUrl;
// Both hooks come from SetRenderHooks and are dropped in Shutdown. Until they are set, screenshots
// report failure.
std::function<void()> drawNow;
std::function<bool(const std::string&)> saveFrame;
std::vector<std::function<void()>> quitCallbacks;
std::string gpuName = "unknown";
std::string gpuVersion;
int gpuMemory = 0;
int shaderLevel = 30;
RgbaImage windowIcon;

// The software GL driver allocates and frees buffers of several MiB on every draw. With the allocator's defaults,
// each of them is mapped and unmapped, or the heap's top handed back and taken again, so that every frame first
// touches fresh pages and spends about a third of the main thread's time in page faults. Blocks up to 32 MiB come
// from the heap instead, and freed memory is kept for reuse until 64 MiB of it lie free at the top. Once per
// process: a relaunch in the same process keeps them.
void TuneAllocator() {
#if defined(__GLIBC__)
    static const bool tuned = [] {
        // Setting the thresholds by hand also stops glibc from adjusting them itself at run time.
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
        mallopt(M_TRIM_THRESHOLD, 64 << 20);
        return true;
    }();
    (void)tuned;
#endif
}

// Called both when the window opens and when an icon is set, because either may happen first;
// whichever comes second makes the icon appear.
void ShowWindowIcon() {
    if (!window || windowIcon.Empty()) return;
    // The surface only borrows windowIcon's pixels, so they must stay in place until it is freed
    // below. A row is width * 4 bytes, with no padding.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(windowIcon.pixels.data(), windowIcon.width, windowIcon.height, 32,
                                           windowIcon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window, surface);  // SDL copies the pixels
    SDL_FreeSurface(surface);
}

// Calls f on every active component that implements IApplicationEvents, in two passes. The first
// only collects handles, because a handler may create or destroy nodes, which would upset a walk
// still going through them.
template <class F>
void Broadcast(F&& f) {
    std::vector<Handle<Component>> targets;
    std::function<void(Node&)> walk = [&](Node& n) {
        // An inactive node ends the walk for its whole subtree.
        if (!n.ActiveInHierarchy()) return;
        for (auto& c : n.Components())
            if (dynamic_cast<IApplicationEvents*>(c.get()) && c->IsActiveAndEnabled()) targets.emplace_back(c.get());
        for (auto& child : n.Children()) walk(*child);
    };
    for (size_t i = 0; i < SceneManager::SceneCount(); ++i)
        for (auto& r : SceneManager::GetSceneAt(i)->Roots()) walk(*r);
    // Each handle is resolved just before its call, so a component destroyed by an earlier handler
    // is passed over.
    for (auto& h : targets)
        if (Component* c = h.Get())
            Guarded(c->Name() + " lifecycle", [&] { f(*dynamic_cast<IApplicationEvents*>(c)); });
}

void UpdateDrawableSize() {
    if (!window) return;
    int ww, wh;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GL_GetDrawableSize(window, &drawW, &drawH);
    // A window 540 units wide with 1080 pixels has a ratio of 2. A width of zero falls back to 1.
    pixelRatio = ww > 0 ? static_cast<float>(drawW) / ww : 1;
    Input::SetScreenSize(drawW, drawH);
}

// Converts SDL's window position, measured from the top left, to pixels from the bottom left. In a
// 540x960 window with 1080x1920 pixels, (100, 60) becomes (200, 1800).
Vector2 ToScreen(int x, int y) {
    int ww, wh;
    SDL_GetWindowSize(window, &ww, &wh);
    float sx = ww > 0 ? static_cast<float>(drawW) / ww : 1, sy = wh > 0 ? static_cast<float>(drawH) / wh : 1;
    return {x * sx, (wh - y) * sy};
}

int MouseButtonIndex(Uint8 b) {
    // Buttons beyond these three give -1, which PumpEvents drops.
    return b == SDL_BUTTON_LEFT ? 0 : b == SDL_BUTTON_RIGHT ? 1 : b == SDL_BUTTON_MIDDLE ? 2 : -1;
}

std::optional<Key> MapKey(SDL_Keycode k) {
    // Relies on the engine's letter keys standing in alphabetical order without gaps from Key::A,
    // as SDL's do.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    switch (k) {
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_AC_BACK:
            return Key::Back;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
            return Key::Enter;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_BACKQUOTE:
            return Key::Backquote;
        case SDLK_F1:
            return Key::F1;
        case SDLK_F2:
            return Key::F2;
        case SDLK_F3:
            return Key::F3;
        case SDLK_F4:
            return Key::F4;
        default:
            return std::nullopt;
    }
}

void PumpEvents() {
    if (!window) return;
    SDL_Event ev;
    // Empties the queue, so all input that has arrived by now belongs to this frame.
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
            case SDL_QUIT:
                Application::Quit();
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                Application::SetPaused(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                Application::SetPaused(false);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (int b = MouseButtonIndex(ev.button.button); b >= 0)
                    Input::MouseButton(b, ev.type == SDL_MOUSEBUTTONDOWN, ToScreen(ev.button.x, ev.button.y));
                break;
            case SDL_MOUSEMOTION:
                Input::MouseMove(ToScreen(ev.motion.x, ev.motion.y));
                break;
            case SDL_MOUSEWHEEL:
                Input::Scroll({static_cast<float>(ev.wheel.x), static_cast<float>(ev.wheel.y)});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                TouchPhase phase = ev.type == SDL_FINGERDOWN ? TouchPhase::Began
                                   : ev.type == SDL_FINGERUP ? TouchPhase::Ended
                                                             : TouchPhase::Moved;
                // SDL gives finger positions as shares of the window from the top left, so they
                // are scaled by the pixel size and y is turned over: (0.25, 0.25) on 1080x1920
                // becomes (270, 1440).
                Input::Finger(static_cast<int>(ev.tfinger.fingerId), phase,
                              {ev.tfinger.x * drawW, (1 - ev.tfinger.y) * drawH});
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (auto k = MapKey(ev.key.keysym.sym)) Input::KeyEvent(*k, ev.type == SDL_KEYDOWN);
                break;
            case SDL_WINDOWEVENT:
                switch (ev.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                    case SDL_WINDOWEVENT_MINIMIZED:
                        // Minimizing can bring both events, and the mobile events above lead to
                        // the same call; SetPaused ignores repeats, so the game hears of one
                        // pause.
                        Application::SetPaused(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_RESTORED:
                        Application::SetPaused(false);
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        UpdateDrawableSize();
                        break;
                    default:
                        break;
                }
                break;
            default:
                break;
        }
    }
}

std::string ExecutableFolder() {
    char* base = SDL_GetBasePath();
    // SDL may not know the path; the current folder then stands in. The closing slash is cut so
    // that callers can append "/content".
    std::string folder = base ? base : "./";
    SDL_free(base);
    if (!folder.empty() && folder.back() == '/') folder.pop_back();
    return folder;
}

bool OpenWindow(std::string& error) {
    if (config.offscreen) {
        // The driver hints have to be given before the video subsystem starts, since the driver is
        // picked there. A driver named in SDL_VIDEODRIVER is left as the user set it.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    } else if (!SDL_getenv("SDL_VIDEODRIVER")) {
        // Only a desktop session counts; probing for others just prints their complaints.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("No display could be opened (") + SDL_GetError() + ").";
        return false;
    }
    // With no display SDL falls back to drivers that show nothing; a player would see a game that never appears.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // This also refuses such a driver when the environment asked for it, unless the configuration
    // is offscreen.
    if (!config.offscreen && (driver == "offscreen" || driver == "dummy" || driver == "evdev")) {
        error = "No display could be opened (set DISPLAY, or run under a desktop session).";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    // Load the GL library once for the process: a relaunch in the same process reuses the driver, and its
    // allocations stay known until the process ends.
    static bool glLoaded = SDL_GL_LoadLibrary(nullptr) == 0;
    (void)glLoaded;
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    int w = config.width, h = config.height;
    if (!config.offscreen) {
        // Keep the requested shape, but fit the usable area of the display.
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) {
            // One factor for both sides keeps the shape, and the 1.0 prevents enlarging. For
            // 1080x1920 on a usable area of 1920x1040, the height decides: 1040 * 0.92 / 1920 is
            // about 0.498, giving a window of 538x956.
            float fit = std::min({1.0f, usable.w * 0.95f / w, usable.h * 0.92f / h});
            w = static_cast<int>(w * fit);
            h = static_cast<int>(h * fit);
        }
    }
    Uint32 flags =
        SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (config.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE);
    window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window) {
        error = std::string("The game window could not be opened (") + SDL_GetError() + ").";
        return false;
    }
    glContext = SDL_GL_CreateContext(window);
    if (!glContext) {
        error = std::string("OpenGL ES 3.0 is not available (") + SDL_GetError() + ").";
        SDL_DestroyWindow(window);
        window = nullptr;
        return false;
    }
    SDL_GL_SetSwapInterval(config.offscreen ? 0 : 1);
    ShowWindowIcon();
    UpdateDrawableSize();
    // Offscreen the configured size holds exactly, whatever the display's pixel density; this
    // replaces what UpdateDrawableSize has just measured.
    if (config.offscreen) {
        drawW = config.width;
        drawH = config.height;
        pixelRatio = 1;
        Input::SetScreenSize(drawW, drawH);
    }
    return true;
}
}  // namespace

// Returns false with a message for the player in error at the first step that fails. The state
// left by an earlier run in the same process is reset first, so a relaunch does not begin as
// quitting or paused.
bool Application::Init(const AppConfig& cfg, std::string& error) {
    TuneAllocator();
    config = cfg;
    detail::RegisterEngineTypes();
    quitting = false;
    paused = false;
    focused = true;
    Time::Reset();
    // A seed of 0 means none was chosen, and the steady clock supplies one; any other seed gives
    // the same starting state on each run.
    Random::InitState(cfg.seed ? cfg.seed
                               : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    if (cfg.virtualClock)
        Clock::UseVirtual(cfg.now.value_or(DateTime::FromParts(2027, 3, 10, 9, 0, 0, DateKind::Utc)));
    else
        Clock::UseSystem();

    // Starts no subsystem yet. Video is started in OpenWindow, so a run without graphics needs no
    // display.
    if (SDL_Init(0) != 0) {
        error = std::string("SDL could not start (") + SDL_GetError() + ").";
        return false;
    }
    std::string content = cfg.contentDir.empty() ? ExecutableFolder() + "/content" : cfg.contentDir;
    if (!std::filesystem::is_directory(content)) {
        error = "The game's content folder is missing (" + content + ").";
        return false;
    }
    Assets::SetRoot(content);

    if (!cfg.dataDir.empty()) {
        dataPath = cfg.dataDir;
    } else {
        // SDL creates this folder and returns it with a closing slash, which the loop below
        // removes. The string is SDL's and must be released with SDL_free.
        char* pref = SDL_GetPrefPath(cfg.organisation.c_str(), cfg.title.c_str());
        dataPath = pref ? pref : ".";
        SDL_free(pref);
    }
    while (dataPath.size() > 1 && dataPath.back() == '/') dataPath.pop_back();
    std::error_code ec;
    // The error code only keeps this from throwing. What counts is the check after it, whether a
    // folder is there in the end, be it new or old.
    std::filesystem::create_directories(dataPath, ec);
    if (!std::filesystem::is_directory(dataPath)) {
        error = "The save folder " + dataPath + " cannot be created.";
        return false;
    }

    if (cfg.graphics && !OpenWindow(error)) return false;
    // Without a window, the configured size still has to reach the input code, which otherwise
    // learns it from the window.
    if (!cfg.graphics) {
        drawW = cfg.width;
        drawH = cfg.height;
        Input::SetScreenSize(drawW, drawH);
    }
    initialised = true;
    return true;
}

// Advances the game by one frame, and the order matters: input is gathered before the clock moves,
// pointer events come before component updates, and late updates see the results of routines and
// of the Update systems. Tests or tools can call it directly with a time of their own instead of
// using Run.
void Application::Step(float seconds, bool draw) {
    Input::BeginFrame();
    PumpEvents();
    Time::BeginFrame(seconds);
    // Must follow Time::BeginFrame, which is given this frame's length. The virtual clock moves by
    // unscaled time, so slowing the game does not slow the date.
    if (Clock::IsVirtual()) Clock::Advance(Time::UnscaledDeltaTime());
    DestroyQueue::Tick(Time::DeltaTime());

    Systems::Run(Phase::Physics);
    Systems::Run(Phase::PreInput);
    Guarded("pointer events", [] { EventSystem::Process(); });
    // New components are started ahead of the updates of the same frame.
    ComponentRunner::RunStarts();
    ComponentRunner::RunUpdates();
    RoutineScheduler::Step();
    Systems::Run(Phase::Update);
    ComponentRunner::RunLateUpdates();
    Systems::Run(Phase::LateUpdate);
    Assets::Step();
    Guarded("scene loading", [] { SceneManager::Step(); });
    // Runs after the last game code of the frame and the scene step, so the end-of-frame systems
    // and the rendering come after the flush.
    DestroyQueue::Flush();
    Systems::Run(Phase::EndFrame);
    // With draw false the whole frame is still simulated, just not rendered. Offscreen it is
    // rendered but not swapped, as there is nothing to show.
    if (draw && window) {
        Systems::Run(Phase::Render);
        if (!config.offscreen) SDL_GL_SwapWindow(window);
    }
}

int Application::Run() {
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    while (!quitting) {
        if (paused) {
            // In the background: no frames, next to no CPU, until the window comes back. A plain sleep, since
            // waiting for an event polls every millisecond on video drivers that cannot wait (offscreen).
            SDL_Delay(kBackgroundPollMs);
            Input::BeginFrame();
            PumpEvents();
            // Moves the starting point along while paused; otherwise 30 seconds in the background
            // would arrive as a single step of 30 seconds.
            last = clock::now();
            continue;
        }
        auto now = clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        Step(dt, true);
        // Vsync paces most displays; this keeps a window without it near the target rate.
        float budget = 1.0f / std::max(1, Time::TargetFrameRate());
        float spent = std::chrono::duration<float>(clock::now() - now).count();
        // At a target of 60 the budget is 16.7 ms: a frame that took 5 ms sleeps about 10 ms, up
        // to 90 percent of the budget, while one that took 14 ms is past the 80 percent mark and
        // does not sleep. The rest is left as room for a late wake-up.
        if (spent < budget * 0.8f) std::this_thread::sleep_for(std::chrono::duration<float>(budget * 0.9f - spent));
    }
    return 0;
}

void Application::Quit() {
    if (quitting) return;
    // Raised before anyone is told, so a handler that calls Quit again returns at once. Nothing is
    // freed here: Run finishes the current frame and leaves its loop.
    quitting = true;
    Broadcast([](IApplicationEvents& e) { e.OnApplicationQuit(); });
    for (auto& cb : quitCallbacks) Guarded("quit", cb);
}

bool Application::IsQuitting() { return quitting; }

// Takes things down from the users to what they use: systems get their shutdown phase while the
// scenes still stand, and scenes and cached assets go before the GL context, which goes before its
// window.
void Application::Shutdown() {
    if (!initialised) return;
    Systems::Run(Phase::Shutdown);
    SceneManager::Shutdown();
    DestroyQueue::Flush();
    DestroyQueue::Clear();
    RoutineScheduler::Clear();
    EventSystem::Reset();
    Input::ReleaseAll();
    Input::BeginFrame();
    Assets::ClearCache();
    Systems::Clear();
    // Callbacks and hooks belong to one run; a relaunch has to register its own.
    quitCallbacks.clear();
    drawNow = nullptr;
    saveFrame = nullptr;
    if (glContext) SDL_GL_DeleteContext(glContext);
    if (window) SDL_DestroyWindow(window);
    glContext = nullptr;
    window = nullptr;
    windowIcon = {};
    // SDL itself stays up, so that the GL driver is loaded once per process (see Exit).
    initialised = false;
}

// For the very end of the process, after Shutdown; no relaunch should follow.
void Application::Exit() { SDL_Quit(); }

void Application::SetPaused(bool p) {
    if (paused == p) return;
    paused = p;
    focused = !p;
    // A key or finger let go while the window is away may never be reported, so everything held is
    // released now and nothing stays stuck down.
    if (p) Input::ReleaseAll();
    // Systems hear of the change before components. Both flags are already set, so IsPaused gives
    // the new answer to all of them.
    Systems::Run(p ? Phase::Pause : Phase::Resume);
    Broadcast([p](IApplicationEvents& e) {
        e.OnApplicationFocus(!p);
        e.OnApplicationPause(p);
    });
}

bool Application::IsPaused() { return paused; }
bool Application::IsFocused() { return focused; }
const AppConfig& Application::Config() { return config; }
const std::string& Application::DataPath() { return dataPath; }
std::string Application::Version() { return config.version; }

void Application::ShowFatalError(const std::string& message) {
    // The message reaches stderr in any case, since the failure may be that no window could be
    // opened to hold a box.
    std::fprintf(stderr, "%s: %s\n", config.title.c_str(), message.c_str());
    if (window && !config.offscreen)
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, config.title.c_str(), message.c_str(), window);
}

void Application::OpenURL(const std::string& url) {
    // Recorded even when no browser is started, as in offscreen runs or those without graphics.
    lastUrl = url;
    log::Info("open {}", url);
    if (!config.offscreen && config.graphics) SDL_OpenURL(url.c_str());
}
const std::string& Application::LastOpenedURL() { return lastUrl; }

void Application::SetWindowIcon(RgbaImage icon) {
    // SDL will read width * height * 4 bytes from the raw pointer, so the buffer must match: a
    // 64x64 icon needs 16384 bytes. A rejected icon leaves the earlier one in place.
    if (icon.Empty() || icon.pixels.size() != static_cast<size_t>(icon.width) * icon.height * 4) {
        log::Warning("a window icon of {}x{} with {} bytes is no picture", icon.width, icon.height, icon.pixels.size());
        return;
    }
    windowIcon = std::move(icon);
    ShowWindowIcon();
}
const RgbaImage& Application::WindowIcon() { return windowIcon; }

int Application::Width() { return drawW; }
int Application::Height() { return drawH; }
float Application::PixelRatio() { return pixelRatio; }

void Application::Resize(int width, int height) {
    drawW = width;
    drawH = height;
    // Offscreen only the recorded size changes; the hidden window keeps its own.
    if (window && !config.offscreen) SDL_SetWindowSize(window, width, height);
    Input::SetScreenSize(drawW, drawH);
}

bool Application::SaveScreenshot(const std::string& file) {
    if (!drawNow || !saveFrame) return false;
    // Draws first, so the picture shows the present state and not the last frame presented.
    drawNow();
    return saveFrame(file);
}

void Application::SetRenderHooks(std::function<void()> draw, std::function<bool(const std::string&)> save) {
    drawNow = std::move(draw);
    saveFrame = std::move(save);
}

int Application::SystemMemoryMB() {
    long pages = sysconf(_SC_PHYS_PAGES), size = sysconf(_SC_PAGE_SIZE);
    // Widened to 64 bits before multiplying: 4194304 pages of 4096 bytes are 16384 MB, far beyond
    // 32 bits in bytes. sysconf reports failure as -1, which gives 0 here.
    return pages > 0 && size > 0 ? static_cast<int>(static_cast<int64_t>(pages) * size / (1024 * 1024)) : 0;
}
// The standard library may answer 0 when it cannot tell, so at least one is reported.
int Application::ProcessorCount() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }
std::string Application::OperatingSystem() {
    utsname u{};
    if (uname(&u) != 0) return "Linux";
    return std::string(u.sysname) + " " + u.release;
}
std::string Application::DeviceModel() {
    utsname u{};
    if (uname(&u) != 0) return "Desktop";
    return std::string("Desktop ") + u.machine;
}
std::string Application::GraphicsDeviceName() { return gpuName; }
std::string Application::GraphicsDeviceVersion() { return gpuVersion; }
int Application::GraphicsMemoryMB() { return gpuMemory; }
int Application::GraphicsShaderLevel() { return shaderLevel; }
// Until this is called, the getters above return the defaults: the name "unknown", an empty
// version, no memory and level 30.
void Application::SetGraphicsDevice(std::string name, std::string version, int memoryMB, int level) {
    gpuName = std::move(name);
    gpuVersion = std::move(version);
    gpuMemory = memoryMB;
    shaderLevel = level;
}

// Callbacks run in the order they were added, after the components' OnApplicationQuit. One added
// once Quit has finished is not run.
void Application::OnQuit(std::function<void()> callback) { quitCallbacks.push_back(std::move(callback)); }

}  // namespace eng
