#pragma once
// Plays the real application offscreen on a virtual clock: frames at 60 Hz, input through the same event
// path a mouse uses, screenshots on request. The driver and the tests both play through this.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/time/date.h"

namespace eng {
class Node;
}

namespace quorrel::drive {

struct Options {
    std::string dataDir;     // empty: a fresh folder of its own, so the player's save is never touched
    std::string contentDir;  // empty: the content folder beside the executable
    uint64_t seed = 1;
    std::optional<eng::DateTime> now;
    int width = 540;
    int height = 960;
    std::string scene;   // a game type to play by itself, without the menus; empty: the whole game
    bool debug = false;  // the developer tools' switch of the game configuration held on
    // Whether start-up reads the meta data file and refuses to start on a damaged one; the content check reads
    // it by itself to name every slip.
    bool checkData = true;
    // Mixes the game's sounds to memory, a frame's worth after every frame, instead of to a speaker; SoundPeak
    // reads the loudest sample heard.
    bool captureSound = false;
    // Draws every frame and waits for GL to finish it, as a window showing the game does (the benchmark); by
    // default only the frames someone looks at are drawn.
    bool draw = false;
    // Called at the end of every frame, just before the preference store writes what the frame changed and
    // before the frame is drawn.
    std::function<void()> endOfFrame;
    // Called after every frame the driver plays.
    std::function<void()> afterFrame;
};

class Driver {
  public:
    explicit Driver(Options options);
    ~Driver();

    // Starts the application; false with a sentence in `error` when it cannot.
    bool Launch(std::string& error);
    // Closes it as a player would (the quit notice is sent), then starts it again on the same save.
    bool Relaunch(std::string& error);
    void Close();

    // Plays `seconds` of frames; while in the background only the wall clock moves.
    void Wait(double seconds);
    void Frame();
    // Taps the centre of the active node named `name`; false (with the reason) when there is none or
    // something else lies on top of it.
    bool Tap(const std::string& name, std::string& error);
    // Taps a pixel of the screen, counted from the top left as in a screenshot.
    void TapAt(eng::Vector2 pixel);
    void Drag(eng::Vector2 from, eng::Vector2 to, double seconds);
    // Writes a screenshot; the texts that overflow their boxes in it are kept for TakeOverflows.
    bool Shot(const std::string& file);
    // The overflowing texts of every screenshot since the last call, each as "file: path: text".
    std::vector<std::string> TakeOverflows() { return std::move(_overflows); }
    void Skip(double seconds);
    void Background();
    void Foreground();
    // Whether the game is in the background, where no frame runs and nothing can be tapped.
    bool InBackground() const { return _background; }

    // The screen point (top-left pixels) of a node's centre, or nullopt when it is not on screen.
    std::optional<eng::Vector2> ScreenPointOf(const eng::Node& node) const;
    // The screens open now, oldest first, by their names.
    static std::vector<std::string> OpenScreens();
    // A saved value by its plain key, as text (dates under "...PrefTime" as their date text); empty when absent.
    static std::string SavedValue(const std::string& key);
    // Saves a value by its plain key (a "...PrefTime" key takes a date such as 2027-03-10T09:00:00).
    static bool SetSavedValue(const std::string& key, const std::string& value);
    // Every text shown now (interface texts and texts on objects), in drawing order.
    static std::vector<std::string> Texts();
    // The interface texts shown now that do not fit their rectangles even at their smallest size, each as
    // "path: text" (a line wider than the rectangle, or wrapped lines taller than it).
    static std::vector<std::string> OverflowingTexts();
    // The first active node with this name in the loaded scenes; "A/B/C" is a C below a B below an A.
    static eng::Node* FindActive(const std::string& name);

    // The loudest sample of the mixed sound (either channel, full scale 1) since launch or ResetSoundPeak, and the
    // driver's seconds when it was heard; 0 without captureSound.
    float SoundPeak() const { return _soundPeak; }
    double SoundPeakAt() const { return _soundPeakAt; }
    void ResetSoundPeak() { _soundPeak = 0; }

    // From now on every input, wait, clock move and relaunch is also written to `lines` as a script line that
    // plays it again (`script` reads them back); nullptr stops the journal.
    void KeepJournal(std::vector<std::string>* lines) { _journal = lines; }

    int Errors() const;
    long Frames() const { return _frames; }
    // Wall seconds the last frame took the game, its drawing included.
    double LastFrameSeconds() const { return _lastFrameSeconds; }
    double Seconds() const { return _frames / 60.0; }
    const std::string& DataDir() const { return _options.dataDir; }

  private:
    void Press(eng::Vector2 pixel, bool down);
    void Move(eng::Vector2 pixel);
    void Note(const std::string& line) {
        if (_journal) _journal->push_back(line);
    }
    std::vector<std::string>* _journal = nullptr;
    Options _options;
    bool _running = false;
    bool _background = false;
    bool _ownsDataDir = false;
    long _frames = 0;
    double _lastFrameSeconds = 0;
    int _errorsBefore = 0;
    float _soundPeak = 0;
    double _soundPeakAt = 0;
    std::vector<std::string> _overflows;
};

// The saved values, by plain key, of a returning player who has passed `level` levels and is back in that level
// (its pre-level choice made, no wait for the remote configuration); set them, then relaunch.
std::map<std::string, std::string> ReturningPlayerInLevel(int level);

}  // namespace quorrel::drive
