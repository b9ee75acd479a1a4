#pragma once
// Handles to running tweens and sequences. A tween belongs to its target (a node, a component, or nothing):
// it ends quietly when the target is destroyed, and tween::Kill(target) stops all of the target's tweens.
// Settings chain and take effect from the next step, so set them in the frame that creates the tween:
//   tween::Scale(node, 1.5f, 0.2f).Ease(Ease::OutQuad).Delay(0.1f).OnComplete(fn);
//   co_await tween::Move(node, to, 0.5f);   // inside a routine: waits until the tween ends or is killed
#include <cstdint>
#include <functional>

#include "engine/routines/routine.h"
#include "engine/scene/object.h"
#include "engine/tweens/ease.h"

namespace eng {

// How a looping tween starts its next round: from the start again, back and forth, or from where it ended.
enum class LoopType { Restart, Yoyo, Incremental };
ENG_ENUM_NAMES(LoopType, Restart, Yoyo, Incremental)

namespace detail {
struct TweenCore;
TweenCore* FindTween(uint64_t id);
}  // namespace detail

// The settings and controls shared by tweens and sequences; each setter returns the handle for chaining.
// A handle whose tween has ended does nothing.
template <class Self>
class TweenControls {
  public:
    // The curve of the tween's progress (tweens default to OutQuad, sequences to Linear).
    Self& Ease(eng::Ease ease);
    // Seconds to wait before the first round.
    Self& Delay(float seconds);
    // Rounds to play; -1 plays forever (inside a sequence, forever counts as once).
    Self& Loops(int count, LoopType type = LoopType::Restart);
    // Runs after every step of the tween.
    Self& OnUpdate(std::function<void()> callback);
    // Runs once when the tween reaches its end (not when it is killed or its target dies).
    Self& OnComplete(std::function<void()> callback);
    // True: the tween runs on real time, also while the game's time scale is 0.
    Self& RealTime(bool realTime = true);
    // Speeds the tween up (above 1) or slows it down, on top of the game's time scale.
    Self& TimeScale(float scale);
    // Makes the tween belong to `target` (nullptr: to nothing).
    Self& SetTarget(const Object* target);

    // Stops the tween; with `complete`, first jumps it to its end (running its completion).
    void Kill(bool complete = false);
    // Jumps to the end and runs the completion; an endless tween ends after its current round.
    void Complete() { Kill(true); }
    void Pause();
    void Play();
    // True until the tween ends, is killed or loses its target.
    bool IsActive() const;
    bool IsPlaying() const;
    // Seconds of one round, without delay and loops.
    float Duration() const;
    uint64_t Id() const { return _id; }
    explicit operator bool() const { return IsActive(); }

    // Awaiting the handle in a routine waits until the tween is no longer active.
    WaitUntil operator co_await() const {
        uint64_t id = _id;
        return WaitUntil([id] { return !Self(id).IsActive(); });
    }

  protected:
    TweenControls() = default;
    explicit TweenControls(uint64_t id) : _id(id) {}
    detail::TweenCore* Core() const { return detail::FindTween(_id); }
    uint64_t _id = 0;
};

class Tween : public TweenControls<Tween> {
  public:
    Tween() = default;
    explicit Tween(uint64_t id) : TweenControls(id) {}
};

class Sequence : public TweenControls<Sequence> {
  public:
    Sequence() = default;
    explicit Sequence(uint64_t id) : TweenControls(id) {}
    // A sequence can go into another sequence like any tween.
    operator Tween() const { return Tween(_id); }

    // Adds a tween after everything already in the sequence; the tween now plays as part of it.
    Sequence& Append(Tween tween);
    // Adds a tween at the same time as the one added last.
    Sequence& Join(Tween tween);
    // Adds a tween starting `seconds` after the sequence starts.
    Sequence& Insert(float seconds, Tween tween);
    // Adds a pause after everything, or before everything (moving the rest later).
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    // Runs `callback` after everything added so far, or at `seconds` from the start.
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float seconds, std::function<void()> callback);
};

extern template class TweenControls<Tween>;
extern template class TweenControls<Sequence>;

}  // namespace eng
