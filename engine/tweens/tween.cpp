/*
 * Owns all tweens and sequences and advances them once per frame. A new one is registered in a
 * shared list of roots and in an id map; handles keep only the id and look it up on every call, so
 * they go quiet once the tween is forgotten. Step moves each root through Render, which runs its
 * callbacks, and Sweep then frees those that ended. Killing only sets a mark, which keeps the
 * object alive for code still working on it. Adding a tween to a sequence moves it out of the
 * roots, and from then on the sequence drives it.
 */
#include "engine/tweens/tween.h"

#include <algorithm>
#include <unordered_map>

#include "engine/app/systems.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/time/time.h"
#include "engine/tweens/tween_core.h"
#include "engine/tweens/tweens.h"

namespace eng {

namespace detail {
namespace {

// `roots` owns the top-level tweens, while `byId` also points to children owned by sequences. An
// entry must leave `byId` before its tween is freed. Ids start at 1, so a default handle with id 0
// finds nothing.
struct Engine {
    std::vector<std::unique_ptr<TweenCore>> roots;  // in order of creation, which is the order they step in
    std::unordered_map<uint64_t, TweenCore*> byId;
    uint64_t nextId = 1;
    size_t tweenCapacity = 500, sequenceCapacity = 50;
    bool warnedCapacity = false;
    bool installed = false;
};

Engine& E() {
    static Engine e;
    return e;
}

void Step();

// Runs on every registration but hooks into the frame loop only for the first tween; shutdown
// clears the flag, so a later tween hooks in again.
void Install() {
    if (E().installed) return;
    E().installed = true;
    E().roots.reserve(E().tweenCapacity + E().sequenceCapacity);
    Systems::Add(Phase::Update, "tweens", [] { Step(); });
    Systems::Add(Phase::Shutdown, "tweens", [] {
        // The application is torn down: tweens end without running anything.
        for (auto& r : E().roots) Forget(*r);
        E().roots.clear();
        E().installed = false;
    });
}

// Counts roots only, so tweens inside sequences do not count. It runs before the new one is added:
// with a capacity of 500, the 501st tween warns.
void CheckCapacity(bool sequence) {
    size_t tweens = 0, sequences = 0;
    for (auto& r : E().roots) (r->isSequence ? sequences : tweens) += 1;
    bool over = sequence ? sequences >= E().sequenceCapacity : tweens >= E().tweenCapacity;
    if (over && !E().warnedCapacity) {
        // Growing is safe; the warning says the capacity setting is too small for this game.
        E().warnedCapacity = true;
        log::Warning("tweens: more than {} tweens or {} sequences at once; growing", E().tweenCapacity,
                     E().sequenceCapacity);
    }
}

TweenCore& Register(std::unique_ptr<TweenCore> t) {
    Install();
    CheckCapacity(t->isSequence);
    t->id = E().nextId++;
    t->createdFrame = Time::FrameCount();
    // The map keeps a raw pointer; that works because the tween stays at its heap address when
    // `roots` grows.
    TweenCore& ref = *t;
    E().byId[ref.id] = &ref;
    E().roots.push_back(std::move(t));
    return ref;
}

void Finish(TweenCore& t);

// Renders a top-level tween; a kill with completion from inside its own callbacks completes it afterwards.
bool RenderTop(TweenCore& t, float to) {
    bool ok = Guarded("tween", [&] { Render(t, to); });
    // KillCore has already set `killed`, and Finish ignores a killed tween, so the mark is lifted
    // for the completion and then put back. The request is cleared first because Finish comes
    // through here again.
    if (ok && t.completeLater) {
        t.completeLater = false;
        t.killed = false;
        Finish(t);
        t.killed = true;
    }
    return ok;
}

// Jumps a tween to its end, running its completion.
void Finish(TweenCore& t) {
    // Keeps the completion from running twice.
    if (t.finished || t.killed) return;
    float total = t.Total();
    if (total < 0) {
        // An endless tween finishes at the end of its current round.
        float round = t.duration > 0 ? t.duration : 1;
        float local = std::max(0.0f, t.position - t.delay);
        // With delay 1, duration 2 and position 6, local is 5, so the third round is playing and
        // the end is 1 + 3 * 2 = 7. Setting `loops` to 3 gives Render an end to reach.
        total = t.delay + (std::floor(local / round) + 1) * t.duration;
        t.loops = t.duration > 0 ? static_cast<int>(std::floor(local / round)) + 1 : 1;
    }
    if (!t.parent) {
        RenderTop(t, total);
    } else {
        Guarded("tween", [&] { Render(t, total); });
    }
}

void KillCore(TweenCore& t, bool complete) {
    if (t.killed) return;
    if (complete && t.TargetAlive()) {
        // A kill from the tween's own callback arrives while Render is still running it. A root
        // leaves its completion to RenderTop; a child of a sequence gets none.
        if (t.rendering)
            t.completeLater = !t.parent;
        else
            Finish(t);
    }
    t.killed = true;
}

void Sweep() {
    auto& roots = E().roots;
    // The partition keeps survivors in creation order and leaves the ended tweens intact behind
    // them, so Forget can still read their ids before the erase frees them.
    auto keep = std::stable_partition(roots.begin(), roots.end(),
                                      [](const std::unique_ptr<TweenCore>& t) { return !t->killed && !t->finished; });
    for (auto it = keep; it != roots.end(); ++it) Forget(**it);
    roots.erase(keep, roots.end());
}

void Step() {
    auto& roots = E().roots;
    uint64_t frame = Time::FrameCount();
    // Tweens made while stepping wait for the next frame: the loop stops at today's count.
    size_t count = roots.size();
    // Uses an index because a callback that makes a tween may reallocate `roots`, which would
    // invalidate iterators.
    for (size_t i = 0; i < count; ++i) {
        TweenCore* t = roots[i].get();
        if (t->killed || t->finished) continue;
        if (!t->TargetAlive()) {
            t->killed = true;
            continue;
        }
        if (t->paused) continue;
        // A tween made this frame starts from its first value, and moves from the next frame on.
        float dt = t->createdFrame == frame ? 0.0f : (t->realTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
        float to = t->position + dt * t->timeScale;
        float total = t->Total();
        // A negative total means endless. Otherwise the last step lands exactly on the end,
        // however long the frame was.
        if (total >= 0) to = std::min(to, total);
        // A started tween that does not move is not rendered, so OnUpdate stays silent while game
        // time stands still. An unstarted one must pass even with a zero step, to take its first
        // value.
        if (t->started && to == t->position) continue;
        if (!RenderTop(*t, to)) t->killed = true;
    }
    Sweep();
}

}  // namespace

// Finds children of sequences too. The pointer is good only until the tween is swept, so keep the
// id instead.
TweenCore* FindTween(uint64_t id) {
    auto it = E().byId.find(id);
    return it == E().byId.end() ? nullptr : it->second;
}

TweenCore& NewTween(const Object* target, float duration) {
    auto t = std::make_unique<TweenCore>();
    if (target) t->target = target->Id();
    t->duration = std::max(0.0f, duration);
    return Register(std::move(t));
}

TweenCore& NewSequence() {
    auto t = std::make_unique<TweenCore>();
    t->isSequence = true;
    // A sequence's curve bends the time of everything inside it, so it starts out linear.
    t->ease = Ease::Linear;
    return Register(std::move(t));
}

// Removes the tween and everything nested in it from the id map without freeing anything; call it
// while they are still alive.
void Forget(TweenCore& t) {
    E().byId.erase(t.id);
    for (auto& item : t.items)
        if (item.tween) Forget(*item.tween);
}

// Takes ownership of the child from `roots`, so Step no longer advances it by itself. On refusal
// both stay as they were.
bool Adopt(TweenCore& sequence, uint64_t childId, float at) {
    TweenCore* child = FindTween(childId);
    if (!child || child == &sequence || child->parent || child->started || child->killed) {
        log::Warning("tweens: a sequence can take only a new tween that is in no other sequence");
        return false;
    }
    auto& roots = E().roots;
    auto it = std::find_if(roots.begin(), roots.end(), [&](auto& r) { return r.get() == child; });
    if (it == roots.end()) return false;
    std::unique_ptr<TweenCore> owned = std::move(*it);
    roots.erase(it);
    owned->parent = &sequence;
    // The child's length is read once, here, so set its delay and loops before adding it. A child
    // of length 3 placed at 1 in a sequence of length 2 stretches the sequence to 4.
    float end = at + owned->Total();
    sequence.items.push_back({at, std::move(owned), nullptr});
    sequence.lastAt = at;
    sequence.duration = std::max(sequence.duration, end);
    return true;
}

}  // namespace detail

using detail::TweenCore;

// Like the setters after it, this returns the handle even when the tween is gone, so a chain of
// calls stays valid.
template <class Self>
Self& TweenControls<Self>::Ease(eng::Ease ease) {
    if (TweenCore* t = Core()) t->ease = ease;
    return static_cast<Self&>(*this);
}
template <class Self>
Self& TweenControls<Self>::Delay(float seconds) {
    if (TweenCore* t = Core()) t->delay = std::max(0.0f, seconds);
    return static_cast<Self&>(*this);
}
template <class Self>
Self& TweenControls<Self>::Loops(int count, LoopType type) {
    if (TweenCore* t = Core()) {
        // Any negative count means forever, and 0 becomes one round.
        t->loops = count < 0 ? -1 : std::max(1, count);
        t->loopType = type;
    }
    return static_cast<Self&>(*this);
}
template <class Self>
Self& TweenControls<Self>::OnUpdate(std::function<void()> callback) {
    if (TweenCore* t = Core()) t->onUpdate = std::move(callback);
    return static_cast<Self&>(*this);
}
template <class Self>
Self& TweenControls<Self>::OnComplete(std::function<void()> callback) {
    if (TweenCore* t = Core()) t->onComplete = std::move(callback);
    return static_cast<Self&>(*this);
}
template <class Self>
Self& TweenControls<Self>::RealTime(bool realTime) {
    if (TweenCore* t = Core()) t->realTime = realTime;
    return static_cast<Self&>(*this);
}
template <class Self>
Self& TweenControls<Self>::TimeScale(float scale) {
    // A scale of 0 holds the tween in place; negative values are raised to 0, so it never runs
    // backwards.
    if (TweenCore* t = Core()) t->timeScale = std::max(0.0f, scale);
    return static_cast<Self&>(*this);
}
template <class Self>
Self& TweenControls<Self>::SetTarget(const Object* target) {
    if (TweenCore* t = Core()) t->target = target ? target->Id() : ObjectId{};
    return static_cast<Self&>(*this);
}
template <class Self>
void TweenControls<Self>::Kill(bool complete) {
    if (TweenCore* t = Core()) detail::KillCore(*t, complete);
}
template <class Self>
void TweenControls<Self>::Pause() {
    if (TweenCore* t = Core()) t->paused = true;
}
template <class Self>
void TweenControls<Self>::Play() {
    if (TweenCore* t = Core()) t->paused = false;
}
template <class Self>
bool TweenControls<Self>::IsActive() const {
    TweenCore* t = Core();
    if (!t || t->killed || t->finished) return false;
    // A child stops being active as soon as any sequence around it is killed or loses its target.
    for (TweenCore* p = t; p; p = p->parent)
        if (p->killed || !p->TargetAlive()) return false;
    return true;
}
template <class Self>
bool TweenControls<Self>::IsPlaying() const {
    TweenCore* t = Core();
    return IsActive() && !t->paused;
}
template <class Self>
float TweenControls<Self>::Duration() const {
    TweenCore* t = Core();
    return t ? t->duration : 0;
}

// The member templates are defined only in this file, and the header declares these two instances
// extern, so they must be instantiated here to link.
template class TweenControls<Tween>;
template class TweenControls<Sequence>;

Sequence& Sequence::Append(Tween tween) {
    // Starts at the current end: appending lengths 1 and 2 puts them at 0 and 1 and makes the
    // sequence 3 long.
    if (TweenCore* s = Core()) detail::Adopt(*s, tween.Id(), s->duration);
    return *this;
}
Sequence& Sequence::Join(Tween tween) {
    // Intervals and callbacks added at the end do not move `lastAt`, so this still lines up with
    // the last tween added.
    if (TweenCore* s = Core()) detail::Adopt(*s, tween.Id(), s->lastAt);
    return *this;
}
Sequence& Sequence::Insert(float seconds, Tween tween) {
    if (TweenCore* s = Core()) detail::Adopt(*s, tween.Id(), std::max(0.0f, seconds));
    return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenCore* s = Core()) s->duration += std::max(0.0f, seconds);
    return *this;
}
Sequence& Sequence::PrependInterval(float seconds) {
    if (TweenCore* s = Core()) {
        seconds = std::max(0.0f, seconds);
        for (auto& item : s->items) item.at += seconds;
        s->duration += seconds;
        // Moves along with the items so that a later Join still matches the last tween.
        s->lastAt += seconds;
    }
    return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // Takes no time of its own. It still runs at the very end, or at time 0, because RenderItems
    // includes the end of each step and starts a fresh sequence from -1.
    if (TweenCore* s = Core()) s->items.push_back({s->duration, nullptr, std::move(callback)});
    return *this;
}
Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
    if (TweenCore* s = Core()) {
        seconds = std::max(0.0f, seconds);
        s->items.push_back({seconds, nullptr, std::move(callback)});
        // Stretches the sequence to the callback's time, since a later one would never be reached.
        s->duration = std::max(s->duration, seconds);
    }
    return *this;
}

namespace tween {

eng::Sequence Sequence() { return eng::Sequence(detail::NewSequence().id); }

// An empty tween whose completion is the call. It has no target, so it outlives any object and
// Kill(target) misses it unless SetTarget is used on the handle.
Tween DelayedCall(float seconds, std::function<void()> callback, bool realTime) {
    auto& t = detail::NewTween(nullptr, seconds);
    t.ease = Ease::Linear;
    t.realTime = realTime;
    t.onComplete = std::move(callback);
    return Tween(t.id);
}

// Searches roots only: a tween inside a sequence is not found by its own target, only the sequence
// by its target. Returns how many it stopped.
int Kill(const Object* target, bool complete) {
    if (!target) return 0;
    int n = 0;
    ObjectId id = target->Id();
    // Completing may start new tweens on the target; those are not this call's to kill.
    std::vector<TweenCore*> hits;
    for (auto& r : detail::E().roots)
        if (!r->killed && !r->finished && r->target == id) hits.push_back(r.get());
    // The pointers stay valid through this loop because KillCore only marks tweens and leaves
    // freeing them to Sweep.
    for (TweenCore* t : hits) {
        detail::KillCore(*t, complete);
        ++n;
    }
    return n;
}

void KillAll(bool complete) {
    std::vector<TweenCore*> all;
    // Copied first, because a completion may add tweens to `roots` during the loop; those new ones
    // are left running.
    for (auto& r : detail::E().roots) all.push_back(r.get());
    for (TweenCore* t : all) detail::KillCore(*t, complete);
}

size_t ActiveCount() {
    size_t n = 0;
    for (auto& r : detail::E().roots)
        if (!r->killed && !r->finished) ++n;
    return n;
}

// Sets when the warning appears, not a hard limit, and allows it to appear once more.
void SetCapacity(size_t tweens, size_t sequences) {
    detail::E().tweenCapacity = tweens;
    detail::E().sequenceCapacity = sequences;
    detail::E().warnedCapacity = false;
    detail::E().roots.reserve(tweens + sequences);
}

}  // namespace tween

}  // namespace eng
