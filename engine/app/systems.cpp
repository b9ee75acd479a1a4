/*
 * Keeps a list of named callbacks for each phase and runs a phase's list in order, each call going
 * through Guarded.
 */
#include "engine/app/systems.h"

#include <map>
#include <vector>

#include "engine/core/guard.h"

namespace eng {

namespace {
struct Step {
    std::string name;
    std::function<void()> fn;
};
std::map<Phase, std::vector<Step>>& Steps() {
    static std::map<Phase, std::vector<Step>> steps;
    return steps;
}
}  // namespace

void Systems::Add(Phase phase, std::string name, std::function<void()> step) {
    auto& list = Steps()[phase];
    for (auto& s : list)
        if (s.name == name) {
            // Replaced in place, so the step keeps its turn.
            s.fn = std::move(step);
            return;
        }
    list.push_back({std::move(name), std::move(step)});
}

void Systems::Run(Phase phase) {
    auto it = Steps().find(phase);
    if (it == Steps().end()) return;
    for (size_t i = 0; i < it->second.size(); ++i) {
        // Adding a step can move the vector's elements, so the running function must be a copy.
        auto fn = it->second[i].fn;  // a step may register others
        Guarded(it->second[i].name, fn);
    }
}

void Systems::Clear() { Steps().clear(); }

}  // namespace eng
