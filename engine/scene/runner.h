#pragma once
// The frame loop's view of components: who gets Start, Update and LateUpdate, and what is destroyed when.
#include <vector>

#include "engine/scene/component.h"

namespace eng {

class ComponentRunner {
  public:
    // Calls Start on components enabled since the last call, in the order they were enabled.
    static void RunStarts();
    static void RunUpdates();
    static void RunLateUpdates();

    static void Enlist(Component& c);
    static void Delist(Component& c);
    static bool& InUpdates(Component& c);
    static bool& InLateUpdates(Component& c);
};

class DestroyQueue {
  public:
    static void Add(Object* object, float delaySeconds);
    // Counts down delayed destructions by the frame's game time.
    static void Tick(float deltaTime);
    // Destroys everything whose time has come, including what their OnDestroy asked for.
    static void Flush();
    // Runs OnDisable and OnDestroy through a subtree, as before its memory is freed.
    static void TearDown(Node& node);
    static void Clear();
};

}  // namespace eng
