#include "engine/fx/fx.h"

#include <fstream>
#include <sstream>

#include "engine/app/systems.h"
#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"

namespace eng {

void Fx::Install() {
    Assets::RegisterLoader<AnimatorController>({".json"}, [](const std::string& file, const std::string& path) {
        return AnimatorController::FromJson(Assets::ParseJsonFile(file), path);
    });
    // Animators first, so that particles emit from where this frame's clips put their nodes.
    Systems::Add(Phase::LateUpdate, "animators", [] { Animator::StepAll(); });
    Systems::Add(Phase::LateUpdate, "particles", [] { ParticleSystem::StepAll(); });
}

}  // namespace eng
