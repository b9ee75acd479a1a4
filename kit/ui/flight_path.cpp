/*
 * Lays an item's flight out as back-to-back moves in the caller's sequence and plays the landing
 * feedback separately.
 */
#include "kit/ui/flight_path.h"

#include "engine/tweens/tweens.h"
#include "kit/feedback/haptic_impact.h"
#include "kit/feedback/sounds_controller.h"

namespace PellunKit::UIView {

float FlightPath::InsertMoves(eng::Sequence& sequence, eng::Node* node, const std::vector<eng::Vector3>& points,
                              float leave, float stepTime) {
    for (size_t j = 0; j < points.size(); ++j)
        sequence.Insert(leave + static_cast<float>(j) * stepTime,
                        eng::tween::Move(node, points[j], stepTime).Ease(eng::Ease::Linear));
    // Three points with leave 0.5 and stepTime 0.1 end at 0.8; no points give back leave.
    return leave + static_cast<float>(points.size()) * stepTime;
}

void FlightPath::PlayLanding() {
    SoundsController::PlaySound(SoundType::Star);
    HapticImpact::SoftImpact();
}

}  // namespace PellunKit::UIView
