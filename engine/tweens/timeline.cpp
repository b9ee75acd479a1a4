// Moving a tween or a sequence along its timeline. A sequence moves its items in order when it goes forward
// and in reverse order when it goes back (yoyo rounds, restarts), so that items which drive the same value
// one after another leave it as the later one says.
#include <algorithm>
#include <cmath>

#include "engine/tweens/tween_core.h"

namespace eng::detail {

namespace {

void RenderItems(TweenCore& s, float from, float to, bool callbacks) {
    if (to >= from) {
        for (size_t i = 0; i < s.items.size() && !s.killed; ++i) {
            auto& item = s.items[i];
            if (!item.tween) {
                if (callbacks && item.callback && item.at > from && item.at <= to) item.callback();
                continue;
            }
            TweenCore& c = *item.tween;
            if (c.killed || !c.TargetAlive()) continue;
            if (to < item.at && !c.started) continue;
            float p = std::clamp(to - item.at, 0.0f, c.Total());
            if (c.started && p == c.position) continue;
            Render(c, p);
        }
    } else {
        for (size_t i = s.items.size(); i-- > 0 && !s.killed;) {
            auto& item = s.items[i];
            if (!item.tween) continue;
            TweenCore& c = *item.tween;
            if (c.killed || !c.started || !c.TargetAlive()) continue;
            float p = std::clamp(to - item.at, 0.0f, c.Total());
            if (p == c.position) continue;
            Render(c, p);
        }
    }
}

// Round number and seconds into that round (mirrored on the back half of a yoyo, then eased).
struct RoundTime {
    int round;
    float seconds;
};

RoundTime Locate(const TweenCore& t, float local) {
    int loops = t.EffectiveLoops();
    float d = t.duration;
    if (d <= 0) return {loops > 0 ? loops - 1 : 0, 1.0f};
    int round = static_cast<int>(std::floor(local / d));
    float s = local - static_cast<float>(round) * d;
    // The exact end of the last round belongs to that round, not to one that is never played.
    if (loops >= 0 && round >= loops) {
        round = loops - 1;
        s = d;
    } else if (round > 0 && s <= 0) {
        round -= 1;
        s = d;
    }
    float u = std::clamp(s / d, 0.0f, 1.0f);
    if (t.loopType == LoopType::Yoyo && round % 2 == 1) u = 1 - u;
    return {round, u};
}

void RenderSequence(TweenCore& s, float from, float to, bool fresh) {
    float d = s.duration;
    auto local = [&](float u) { return Evaluate(s.ease, u) * d; };
    if (d <= 0) {
        RenderItems(s, fresh ? -1.0f : 0.0f, 0.0f, true);
        return;
    }
    RoundTime a = fresh ? RoundTime{0, 0} : Locate(s, from);
    RoundTime b = Locate(s, to);
    float cursor = fresh ? -1.0f : local(a.seconds);
    for (int round = a.round; round <= b.round && !s.killed; ++round) {
        if (round > a.round && s.loopType != LoopType::Yoyo) {
            // A restart puts every item back to its start before the next round plays.
            RenderItems(s, d, 0.0f, false);
            cursor = -1.0f;
        }
        float end;
        if (round == b.round)
            end = local(b.seconds);
        else
            end = (s.loopType == LoopType::Yoyo && round % 2 == 1) ? 0.0f : d;
        RenderItems(s, cursor, end, true);
        cursor = end;
    }
}

}  // namespace

void Render(TweenCore& t, float to) {
    struct Mark {
        TweenCore& t;
        bool was;
        ~Mark() { t.rendering = was; }
    } mark{t, t.rendering};
    t.rendering = true;
    float from = t.position;
    bool fresh = !t.started;
    t.position = to;
    float local = to - t.delay;
    if (local < 0 && !t.started) return;
    if (!t.started) {
        t.started = true;
        if (t.capture) t.capture();
    }
    local = std::max(local, 0.0f);
    if (t.isSequence) {
        RenderSequence(t, std::max(from - t.delay, 0.0f), local, fresh);
    } else if (t.apply) {
        RoundTime r = Locate(t, local);
        t.apply(Evaluate(t.ease, r.seconds), t.loopType == LoopType::Incremental ? r.round : 0);
    }
    if (t.killed) return;
    if (t.onUpdate) t.onUpdate();
    float total = t.Total();
    if (total >= 0 && to >= total && (fresh || from < total)) {
        t.finished = true;
        if (t.onComplete) t.onComplete();
    } else if (to < total) {
        t.finished = false;
    }
}

}  // namespace eng::detail
