/*
 * Plays the configured heartbeat pattern if the game configuration is present and vibration is on;
 * both stop calls go straight to the haptics engine without checking either, so a stop works
 * whatever the setting is.
 */
#include "match/feedback/heart_beat_controller.h"

#include "engine/haptics/haptics.h"
#include "kit/config/configs.h"
#include "kit/feedback/haptic_state.h"

using PellunKit::Configurations::Configs;

namespace Pellun::Casual::Quorrel {

void HeartBeatController::PlayHeartBeat() {
    if (!Configs::ZandrillGameConfigs || !HapticState::GetHapticState()) return;
    eng::Haptics::PlayPattern(Configs::ZandrillGameConfigs->HeartbeatPattern);
}

void HeartBeatController::StopHeartBeat() { eng::Haptics::StopAll(); }

void HeartBeatController::ForceStopHeartBeat() { eng::Haptics::StopAll(); }

}  // namespace Pellun::Casual::Quorrel
