#include "tools/drive/driver.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <string_view>

#include "app/boot.h"
#include "engine/app/application.h"
#include "engine/app/systems.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/input/pointer.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/render.h"
#include "engine/scene/scene.h"
#include "engine/text/text_mesh.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "kit/config/configs.h"
#include "kit/data/database_manager.h"
#include "kit/ui/ui_view_controller.h"

namespace quorrel::drive {

namespace {
constexpr float kFrame = 1.0f / 60;
constexpr int kSoundRate = 48000;  // a whole number of sample frames in each frame
constexpr int kTapHoldFrames = 6;  // a tap lasts a tenth of a second, as a quick finger does

// The first active node at `path` below `node`: each name in it is of a node somewhere below the one before.
eng::Node* Below(eng::Node& node, std::string_view path) {
    if (path.empty()) return &node;
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (auto& c : node.Children()) {
        if (!c->ActiveInHierarchy()) continue;
        if (c->Name() == step)
            if (eng::Node* n = Below(*c, rest)) return n;
        if (eng::Node* n = Below(*c, path)) return n;
    }
    return nullptr;
}

// The first active node named `name`, or, for "A/B/C", the first active C somewhere under a B under an A.
eng::Node* FindIn(eng::Node& node, const std::string& name) {
    if (!node.ActiveInHierarchy()) return nullptr;
    const size_t slash = name.find('/');
    if (node.Name() == std::string_view(name).substr(0, slash)) {
        if (slash == std::string::npos) return &node;
        if (eng::Node* n = Below(node, std::string_view(name).substr(slash + 1))) return n;
    }
    for (auto& c : node.Children())
        if (eng::Node* n = FindIn(*c, name)) return n;
    return nullptr;
}

// Whether an interface text can be seen: one faded out by its colour or by a group above it is not drawn.
bool Visible(const eng::Text& text) {
    float alpha = text.color.a;
    for (const eng::Node* n = &text.GetNode(); n && alpha > 0; n = n->Parent())
        for (const eng::CanvasGroup* g : n->GetComponents<eng::CanvasGroup>())
            if (g->Enabled()) alpha *= g->alpha;
    return alpha > 0;
}
}  // namespace

Driver::Driver(Options options) : _options(std::move(options)) {}

Driver::~Driver() { Close(); }

bool Driver::Launch(std::string& error) {
    if (_options.dataDir.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorrel-drive-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            error = "A folder for the driver's save cannot be made.";
            return false;
        }
        _options.dataDir = pattern;
        _ownsDataDir = true;
    }
    eng::AppConfig config = DefaultConfig();
    config.offscreen = true;
    config.virtualClock = true;
    config.seed = _options.seed;
    config.now = _options.now;
    config.width = _options.width;
    config.height = _options.height;
    config.dataDir = _options.dataDir;
    config.contentDir = _options.contentDir;
    if (!eng::Application::Init(config, error)) return false;
    // Frames played on the virtual clock answer every load that is due, so that a run plays the same again on any
    // machine; a driver that draws as a window does (the bench) spreads them as the game does.
    eng::Assets::SetSpreadLoads(_options.draw);
    // Registered before the game opens its preference store, so that it runs ahead of the store's write.
    if (_options.endOfFrame) eng::Systems::Add(eng::Phase::EndFrame, "drive-end-of-frame", _options.endOfFrame);
    if (_options.captureSound && !eng::Audio::OpenLoopback(kSoundRate)) {
        error = "The sound cannot be mixed to memory.";
        eng::Application::Shutdown();
        return false;
    }
    if (!Boot(error, _options.scene, _options.checkData)) {
        eng::Application::Shutdown();
        return false;
    }
    _running = true;
    _background = false;
    if (_frames == 0) _errorsBefore = eng::log::ErrorCount();
    return true;
}

bool Driver::Relaunch(std::string& error) {
    // The wall clock goes on across a relaunch, as it does for a player who closes and reopens the game.
    eng::DateTime now = eng::Clock::UtcNow();
    if (_running) {
        eng::Application::Quit();
        eng::Application::Shutdown();
        _running = false;
    }
    _options.now = now;
    Note("relaunch");
    return Launch(error);
}

void Driver::Close() {
    if (_running) {
        eng::Application::Quit();
        eng::Application::Shutdown();
        _running = false;
    }
    if (_ownsDataDir) {
        std::error_code ec;
        std::filesystem::remove_all(_options.dataDir, ec);
        _ownsDataDir = false;
    }
}

void Driver::Frame() {
    const auto start = std::chrono::steady_clock::now();
    eng::Application::Step(kFrame, _options.draw);
    if (_options.draw) eng::Render::Finish();
    _lastFrameSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++_frames;
    if (_options.captureSound)
        for (float sample : eng::Audio::Render(kSoundRate / 60))
            if (std::fabs(sample) > _soundPeak) {
                _soundPeak = std::fabs(sample);
                _soundPeakAt = Seconds();
            }
    if (_options.afterFrame) _options.afterFrame();
    // Each start of the game loads the configuration anew, so the switch is held on after every frame.
    if (_options.debug && PellunKit::Configurations::Configs::GameConfigs)
        PellunKit::Configurations::Configs::GameConfigs->Debug = true;
}

void Driver::Wait(double seconds) {
    Note(fmt::format("wait {}", seconds));
    if (_background) {
        eng::Clock::Advance(seconds);
        return;
    }
    long frames = std::lround(seconds * 60);
    for (long i = 0; i < frames; ++i) Frame();
}

eng::Node* Driver::FindActive(const std::string& name) {
    for (size_t i = 0; i < eng::SceneManager::SceneCount(); ++i)
        for (auto& r : eng::SceneManager::GetSceneAt(i)->Roots())
            if (eng::Node* n = FindIn(*r, name)) return n;
    return nullptr;
}

std::vector<std::string> Driver::OpenScreens() {
    std::vector<std::string> names;
    if (auto* screens = eng::SceneManager::FindObjectOfType<PellunKit::UIView::UIViewController>())
        for (auto id : screens->ActiveViewIds()) names.push_back(eng::EnumName(id));
    return names;
}

std::string Driver::SavedValue(const std::string& key) {
    using PellunKit::Database::DatabaseManager;
    if (!eng::Prefs::IsOpen() || !DatabaseManager::HasKey(key)) return {};
    const std::string suffix = DatabaseManager::kTimeSuffix;
    if (key.size() > suffix.size() && key.ends_with(suffix)) {
        // Dates are kept as plain packed numbers, not scrambled text.
        return DatabaseManager::DateText(DatabaseManager::GetTime(key.substr(0, key.size() - suffix.size()), {}));
    }
    return DatabaseManager::GetString(key);
}

bool Driver::SetSavedValue(const std::string& key, const std::string& value) {
    using PellunKit::Database::DatabaseManager;
    const std::string suffix = DatabaseManager::kTimeSuffix;
    if (key.size() > suffix.size() && key.ends_with(suffix)) {
        eng::DateTime date;
        if (!DatabaseManager::ParseDateText(value, date)) return false;
        DatabaseManager::SetTimeEntry(key, date);
        return true;
    }
    // Numbers and flags are kept as text too, so a number set here reads back as one.
    DatabaseManager::SetString(key, value);
    return true;
}

std::vector<std::string> Driver::Texts() {
    std::vector<std::string> texts;
    for (size_t i = 0; i < eng::SceneManager::SceneCount(); ++i)
        for (auto& r : eng::SceneManager::GetSceneAt(i)->Roots()) {
            for (eng::Text* t : r->GetComponentsInChildren<eng::Text>())
                if (t->IsActiveAndEnabled() && !t->GetText().empty() && Visible(*t)) texts.push_back(t->GetText());
            for (eng::TextMesh* t : r->GetComponentsInChildren<eng::TextMesh>())
                if (t->IsActiveAndEnabled() && !t->text.empty()) texts.push_back(t->text);
        }
    return texts;
}

std::vector<std::string> Driver::OverflowingTexts() {
    // A glyph's ink may reach past the line box by a little, and an outline by its width.
    constexpr float kSlack = 6;
    std::vector<std::string> found;
    for (size_t i = 0; i < eng::SceneManager::SceneCount(); ++i)
        for (auto& r : eng::SceneManager::GetSceneAt(i)->Roots())
            for (eng::Text* t : r->GetComponentsInChildren<eng::Text>()) {
                if (!t->IsActiveAndEnabled() || t->GetText().empty() || !Visible(*t)) continue;
                const eng::Vector4 rect = t->LocalRect();
                const eng::TextMeshData& mesh = t->TextInfo();
                const bool wide = mesh.size.x > rect.z + kSlack;
                const bool tall = mesh.lines.size() > 1 && mesh.size.y > rect.w + kSlack;
                if (!wide && !tall) continue;
                std::string path;
                for (const eng::Node* n = &t->GetNode(); n; n = n->Parent()) path = "/" + n->Name() + path;
                found.push_back(path.substr(1) + ": " + t->GetText());
            }
    return found;
}

std::optional<eng::Vector2> Driver::ScreenPointOf(const eng::Node& node) const {
    eng::Vector3 world = node.Position();
    if (const eng::RectTransform* r = node.TryRect())
        world = node.TransformPoint({r->rect.x + r->rect.z * 0.5f, r->rect.y + r->rect.w * 0.5f, 0});
    eng::Camera* camera = nullptr;
    for (eng::Camera* c : eng::Camera::All())
        if (c->Draws(node.Layer())) camera = c;  // the last to draw it is the one in front
    if (!camera) return std::nullopt;
    eng::Vector3 s = camera->WorldToScreenPoint(world);
    float w = static_cast<float>(eng::Application::Width()), h = static_cast<float>(eng::Application::Height());
    if (s.z < 0 || s.x < 0 || s.y < 0 || s.x > w || s.y > h) return std::nullopt;
    return eng::Vector2(s.x, h - s.y);
}

bool Driver::Tap(const std::string& name, std::string& error) {
    eng::Node* node = FindActive(name);
    if (!node) {
        error = "no active node named '" + name + "'";
        return false;
    }
    auto point = ScreenPointOf(*node);
    if (!point) {
        error = "'" + name + "' is not on screen";
        return false;
    }
    // Whatever lies in front takes the tap; a covered button is reported, since a player could not reach it.
    auto hits = eng::EventSystem::RaycastAll({point->x, eng::Application::Height() - point->y});
    if (!hits.empty()) {
        eng::Node* front = hits.front().node.Get();
        if (front && front != node && !front->IsChildOf(node) && !node->IsChildOf(front)) {
            error = "'" + name + "' is covered by '" + front->Name() + "'";
            return false;
        }
    }
    TapAt(*point);
    return true;
}

void Driver::Move(eng::Vector2 pixel) {
    SDL_Event ev{};
    ev.type = SDL_MOUSEMOTION;
    ev.motion.x = static_cast<int>(pixel.x / eng::Application::PixelRatio());
    ev.motion.y = static_cast<int>(pixel.y / eng::Application::PixelRatio());
    SDL_PushEvent(&ev);
}

void Driver::Press(eng::Vector2 pixel, bool down) {
    SDL_Event ev{};
    ev.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    ev.button.button = SDL_BUTTON_LEFT;
    ev.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    ev.button.clicks = 1;
    ev.button.x = static_cast<int>(pixel.x / eng::Application::PixelRatio());
    ev.button.y = static_cast<int>(pixel.y / eng::Application::PixelRatio());
    SDL_PushEvent(&ev);
}

void Driver::TapAt(eng::Vector2 pixel) {
    Note(fmt::format("tap {} {}", pixel.x, pixel.y));
    Move(pixel);
    Frame();
    Press(pixel, true);
    for (int i = 0; i < kTapHoldFrames; ++i) Frame();
    Press(pixel, false);
    Frame();
}

void Driver::Drag(eng::Vector2 from, eng::Vector2 to, double seconds) {
    Note(fmt::format("drag {} {} {} {} {}", from.x, from.y, to.x, to.y, seconds));
    Move(from);
    Frame();
    Press(from, true);
    Frame();
    long frames = std::max(1L, std::lround(seconds * 60));
    for (long i = 1; i <= frames; ++i) {
        Move(from + (to - from) * (static_cast<float>(i) / frames));
        Frame();
    }
    Press(to, false);
    Frame();
}

bool Driver::Shot(const std::string& file) {
    if (!eng::Application::SaveScreenshot(file)) return false;
    for (std::string& text : OverflowingTexts()) _overflows.push_back(file + ": " + std::move(text));
    return true;
}

void Driver::Skip(double seconds) {
    Note(fmt::format("skip {}", seconds));
    eng::Clock::Skip(seconds);
}

void Driver::Background() {
    Note("background");
    _background = true;
    eng::Application::SetPaused(true);
}

void Driver::Foreground() {
    Note("foreground");
    _background = false;
    eng::Application::SetPaused(false);
}

int Driver::Errors() const { return eng::log::ErrorCount() - _errorsBefore; }

std::map<std::string, std::string> ReturningPlayerInLevel(int level) {
    const std::string n = std::to_string(level);
    return {{"CurrentLevel", n},
            {"TotalLevelsPassed", n},
            {"Zandrill", n},
            {"GameFirstLaunch", "0"},
            {"WaitForRemoteConfigs", "0"},
            {"isAlreadyLoaded", "1"},
            {"OfferedLevelBoosterKeyNormal", n}};
}

}  // namespace quorrel::drive
