#pragma once
// The application: window and GL context, the frame loop, and the lifecycle (pause, resume, focus, quit).
// On the desktop, losing focus or minimising acts as going to the background does on a phone.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/date.h"

namespace eng {

struct AppConfig {
    std::string title = "Game";  // the window's title, and the save folder's name
    std::string version = "0.0.0";
    std::string organisation;  // the folder above the save folder; empty: none
    int width = 540;           // requested window size; the window keeps this shape and fits the display
    int height = 960;
    bool graphics = true;         // false: no window and no GL (logic tests)
    bool offscreen = false;       // a hidden window with a GL context (the driver)
    bool virtualClock = false;    // frame time and the wall clock advance only through Step
    std::string contentDir;       // default: "content" beside the executable
    std::string dataDir;          // default: the user's data folder for the game
    uint64_t seed = 0;            // 0: from the system clock
    std::optional<DateTime> now;  // start of the virtual wall clock (UTC)
    int multisample = 4;
};

// A picture in memory: rows top to bottom, four bytes (red, green, blue, alpha) per pixel.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
    bool Empty() const { return width <= 0 || height <= 0; }
};

// Components that want lifecycle notices derive from this as well.
struct IApplicationEvents {
    virtual ~IApplicationEvents() = default;
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
};

class Application {
  public:
    // Opens the window and context and sets up the engine; on failure returns false with one clear sentence.
    static bool Init(const AppConfig& config, std::string& error);
    // Runs frames on real time until Quit.
    static int Run();
    // Runs one frame of `seconds`; draws it only when `draw`.
    static void Step(float seconds, bool draw);
    // Asks the loop to end after this frame (as the close button does).
    static void Quit();
    static bool IsQuitting();
    // Tears everything down; Init may be called again afterwards.
    static void Shutdown();
    // Releases the platform layer for good, as the process ends.
    static void Exit();

    // Goes to the background or comes back (the driver's background and foreground).
    static void SetPaused(bool paused);
    static bool IsPaused();
    static bool IsFocused();

    static const AppConfig& Config();
    // The folder for saved data; created by Init.
    static const std::string& DataPath();
    static std::string Version();
    static bool IsMobilePlatform() { return false; }
    static bool IsIOS() { return false; }
    // Tells the player that the game cannot go on: a message box over the window (when there is one on a
    // display), and the same sentence on standard error.
    static void ShowFatalError(const std::string& message);
    // Opens a web address in the browser (the driver only records it).
    static void OpenURL(const std::string& url);
    static const std::string& LastOpenedURL();

    // Sets the picture the desktop shows for the window (title bar, task bar, switcher). It is kept until
    // Shutdown and does nothing visible where there is no window; a picture of the wrong size is refused.
    static void SetWindowIcon(RgbaImage icon);
    // The window's icon as last set; empty when none was.
    static const RgbaImage& WindowIcon();

    // Drawable size in pixels, and pixels per window point (above 1 on HiDPI screens).
    static int Width();
    static int Height();
    static float PixelRatio();
    // Resizes the drawable (the driver's --size, a window resize).
    static void Resize(int width, int height);

    // Saves the last drawn frame as PNG; false when nothing can be drawn.
    static bool SaveScreenshot(const std::string& file);
    // Set by the renderer: draws a frame now, and writes the current frame to a file.
    static void SetRenderHooks(std::function<void()> drawNow, std::function<bool(const std::string&)> save);

    // Device queries.
    static int SystemMemoryMB();
    static int ProcessorCount();
    static std::string OperatingSystem();
    static std::string DeviceModel();
    // The graphics device's name and version texts, as its driver gives them ("" until the first frame is drawn).
    static std::string GraphicsDeviceName();
    static std::string GraphicsDeviceVersion();
    // Graphics memory in MB; 0 where the driver does not tell.
    static int GraphicsMemoryMB();
    // The shader model level, such as 35 for OpenGL ES 3.0 and 50 for 3.2.
    static int GraphicsShaderLevel();
    // Whether drawing runs on a thread of its own (never here: the frame loop draws).
    static bool GraphicsMultiThreaded() { return false; }
    // Set by the renderer once it knows the device.
    static void SetGraphicsDevice(std::string name, std::string version, int memoryMB, int shaderLevel);

    // Called when the loop ends for good or the application is torn down.
    static void OnQuit(std::function<void()> callback);
};

}  // namespace eng
