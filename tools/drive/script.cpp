/*
 * Reads a script line by line and drives the game with it, one command per line. RunScript strips
 * comments and splits a line into words, RunLine carries the command out on the driver and returns
 * an error text, and an empty text means success. Answers, errors and the closing summary are
 * written to the same stream as JSON lines. A failed line is counted and the script goes on, so
 * later commands run on whatever state the game is in.
 */
#include "tools/drive/script.h"

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/render.h"
#include "platform/ads/local_ads.h"
#include "platform/platform_services.h"

namespace quorrel::drive {

namespace {

std::vector<std::string> Words(const std::string& line) {
    std::istringstream s(line);
    std::vector<std::string> words;
    for (std::string w; s >> w;) words.push_back(w);
    return words;
}

// The whole word must be a number: "12px" stops after two characters and is refused, and so are
// "inf" and "nan". std::stod throws on text without a number and on values out of range, and both
// end up as false.
bool Number(const std::string& text, double& out) {
    try {
        size_t used = 0;
        out = std::stod(text, &used);
        return used == text.size() && std::isfinite(out);
    } catch (const std::exception&) {
        return false;
    }
}

// Runs one line; returns an error text, or an empty text when it went well.
std::string RunLine(Driver& d, const std::vector<std::string>& w, std::ostream& out) {
    // There is always a first word, because RunScript skips lines without words.
    const std::string& cmd = w[0];
    // The count must match exactly, so "wait 1 2" is refused rather than read as "wait 1". The
    // values in v may be used only when this returns true.
    auto numbers = [&](size_t count, std::vector<double>& v) {
        if (w.size() != count + 1) return false;
        v.resize(count);
        for (size_t i = 0; i < count; ++i)
            if (!Number(w[i + 1], v[i])) return false;
        return true;
    };
    std::vector<double> n;
    // A game in the background runs no frames, so no finger can reach it until it comes back.
    if ((cmd == "tap" || cmd == "drag") && d.InBackground()) return cmd + ": the game is in the background";
    if (cmd == "wait") {
        if (!numbers(1, n) || n[0] < 0) return "wait takes seconds";
        d.Wait(n[0]);
    } else if (cmd == "tap") {
        // Two numbers are tried first and mean a pixel; anything else is a name. "tap 10 20" hits
        // a point, while "tap 10" and "tap Play again" look for that name.
        if (numbers(2, n)) {
            d.TapAt({static_cast<float>(n[0]), static_cast<float>(n[1])});
        } else if (w.size() >= 2) {
            std::string name = w[1];
            // The words are joined with single spaces, so longer gaps inside a name are not kept.
            for (size_t i = 2; i < w.size(); ++i) name += " " + w[i];
            std::string error;
            if (!d.Tap(name, error)) return error;
        } else {
            return "tap takes a name or X Y";
        }
    } else if (cmd == "drag") {
        if (!numbers(5, n)) return "drag takes X1 Y1 X2 Y2 SECONDS";
        d.Drag({static_cast<float>(n[0]), static_cast<float>(n[1])},
               {static_cast<float>(n[2]), static_cast<float>(n[3])}, n[4]);
    } else if (cmd == "shot") {
        if (w.size() != 2) return "shot takes a file name";
        if (!d.Shot(w[1])) return "the screen could not be saved to " + w[1];
        eng::Json o = eng::Json::MakeObject();
        o.Set("shot", w[1]);
        o.Set("draw_calls", eng::Render::DrawCalls());
        out << o.Dump() << "\n";
    } else if (cmd == "texts") {
        eng::Json list = eng::Json::MakeArray();
        for (const auto& t : Driver::Texts()) list.Push(t);
        eng::Json o = eng::Json::MakeObject();
        o.Set("texts", list);
        out << o.Dump() << "\n";
    } else if (cmd == "screens") {
        eng::Json list = eng::Json::MakeArray();
        for (const auto& name : Driver::OpenScreens()) list.Push(name);
        eng::Json o = eng::Json::MakeObject();
        o.Set("screens", list);
        out << o.Dump() << "\n";
    } else if (cmd == "get") {
        if (w.size() != 2) return "get takes a saved key";
        eng::Json o = eng::Json::MakeObject();
        o.Set("key", w[1]);
        o.Set("value", Driver::SavedValue(w[1]));
        out << o.Dump() << "\n";
    } else if (cmd == "set") {
        if (w.size() < 3) return "set takes a saved key and a value";
        // A value may contain spaces, as in "set key two words", but runs of spaces shrink to one.
        std::string value = w[2];
        for (size_t i = 3; i < w.size(); ++i) value += " " + w[i];
        if (!Driver::SetSavedValue(w[1], value)) return "set: '" + value + "' is no date for " + w[1];
    } else if (cmd == "skip") {
        // Unlike wait, skip accepts a negative number, which moves the clock back; the monkey's
        // replays rely on that.
        if (!numbers(1, n)) return "skip takes seconds";
        d.Skip(n[0]);
    } else if (cmd == "background") {
        d.Background();
    } else if (cmd == "foreground") {
        d.Foreground();
    } else if (cmd == "ads") {
        // How the ad service answers from now on: as usual, with no ad to show, or failing every show.
        if (w.size() != 2 || (w[1] != "ok" && w[1] != "nofill" && w[1] != "fail"))
            return "ads takes ok, nofill or fail";
        auto& settings = Pellun::Platform::Local().Settings;
        // Both flags are set from the one word, so "ok" undoes an earlier "nofill" or "fail".
        settings.NoFill = w[1] == "nofill";
        settings.ShowFails = w[1] == "fail";
    } else if (cmd == "relaunch") {
        std::string error;
        if (!d.Relaunch(error)) return "relaunch failed: " + error;
    } else {
        return "unknown command '" + cmd + "'";
    }
    return {};
}

}  // namespace

eng::Json RunScript(Driver& driver, std::istream& in, std::ostream& out) {
    int lineNo = 0, lines = 0, scriptErrors = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNo;
        // A # starts a comment wherever it stands, so a name or a saved value in a script cannot
        // contain one.
        auto hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        auto words = Words(line);
        if (words.empty()) continue;
        ++lines;
        std::string error = RunLine(driver, words, out);
        if (!error.empty()) {
            ++scriptErrors;
            eng::Json o = eng::Json::MakeObject();
            o.Set("line", lineNo);
            o.Set("error", error);
            out << o.Dump() << "\n";
        }
    }
    eng::Json summary = eng::Json::MakeObject();
    summary.Set("command", "script");
    summary.Set("lines", lines);
    summary.Set("frames", static_cast<double>(driver.Frames()));
    // Errors logged by the game and refused script lines are added up: one of the first and two of
    // the second give 3. The exit code of the program depends on this sum.
    summary.Set("errors", driver.Errors() + scriptErrors);
    out << summary.Dump() << "\n";
    return summary;
}

}  // namespace quorrel::drive
