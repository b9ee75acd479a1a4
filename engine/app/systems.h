#pragma once
// Engine modules hook their per-frame work into the loop by phase, in order of registration within a phase.
#include <functional>
#include <string>

namespace eng {

enum class Phase {
    Physics,     // fixed steps, before everything else
    PreInput,    // before pointer events are sent (interface layout)
    Update,      // after components' Update and routines (tweens)
    LateUpdate,  // after components' LateUpdate (layout, animators, particles)
    EndFrame,    // after destruction (saving)
    Render,      // only on frames that are drawn
    Pause,       // the application went to the background
    Resume,      // and came back
    Shutdown,    // the application is torn down
};

class Systems {
  public:
    // Adds a step to a phase; a step with the same name replaces the earlier one.
    static void Add(Phase phase, std::string name, std::function<void()> step);
    static void Run(Phase phase);
    static void Clear();
};

}  // namespace eng
