#pragma once
// The heartbeat of a level in danger: the clock's final warning and the tray's last-slot warning each start it,
// and each beat plays the configured pattern once (silent while vibration is off).
#include "match/core/match_interfaces.h"

namespace Pellun::Casual::Quorrel {

class HeartBeatController : public IHeartBeat {
  public:
    void PlayHeartBeat() override;
    void StopHeartBeat() override;
    // At every win and loss, whoever started it.
    void ForceStopHeartBeat();
};

}  // namespace Pellun::Casual::Quorrel
