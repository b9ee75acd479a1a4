#pragma once
// The tween engine's inner record, shared by the builders; game code holds Tween and Sequence handles instead.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/object.h"
#include "engine/tweens/tween.h"

namespace eng::detail {

struct TweenCore {
    uint64_t id = 0;
    ObjectId target;
    bool isSequence = false;
    float duration = 0;  // one round; a sequence's is the end of its last item
    float delay = 0;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    eng::Ease ease = eng::Ease::OutQuad;
    bool realTime = false;
    float timeScale = 1;
    bool paused = false;
    uint64_t createdFrame = 0;

    // Reads the start values when the tween first starts; `apply` sets the value at eased progress `t`
    // in round `round` (rounds count only for incremental loops).
    std::function<void()> capture;
    std::function<void(float t, int round)> apply;
    std::function<void()> onUpdate, onComplete;

    // A sequence's contents: tweens and callbacks with their start times, in the order they were added.
    struct Item {
        float at = 0;
        std::unique_ptr<TweenCore> tween;  // null for a callback
        std::function<void()> callback;
    };
    std::vector<Item> items;
    float lastAt = 0;  // start of the item added last, for Join
    TweenCore* parent = nullptr;

    float position = 0;  // seconds into the whole timeline, delay included
    bool started = false;
    bool finished = false;
    bool killed = false;
    bool rendering = false;      // inside Render: a kill that completes waits for it to return
    bool completeLater = false;  // such a kill came; the tween completes once Render returns

    bool HasTarget() const { return static_cast<bool>(target); }
    bool TargetAlive() const { return !HasTarget() || Object::Find(target) != nullptr; }
    // Rounds to play, with forever counted once inside a sequence; -1 for forever at the top.
    int EffectiveLoops() const { return loops < 0 && parent ? 1 : loops; }
    // The whole timeline in seconds, or -1 when it never ends.
    float Total() const {
        int l = EffectiveLoops();
        return l < 0 ? -1.0f : delay + duration * static_cast<float>(l);
    }
};

// Makes a tween at the top level, owned by the tween engine.
TweenCore& NewTween(const Object* target, float duration);
TweenCore& NewSequence();
// Moves a top-level tween into a sequence at `at` seconds; false when it cannot go there.
bool Adopt(TweenCore& sequence, uint64_t childId, float at);
// Moves the tween along its timeline to `to` seconds, running what it crosses.
void Render(TweenCore& t, float to);
// Drops `t` and its contents from the lookup table (before the record is freed).
void Forget(TweenCore& t);

}  // namespace eng::detail
