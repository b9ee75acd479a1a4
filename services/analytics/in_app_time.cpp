#include "services/analytics/in_app_time.h"

#include <algorithm>
#include <limits>

#include "engine/time/time.h"
#include "kit/events/event_manager.h"

namespace Pellun::Casual::Analytics {

using PellunKit::Events::Bind;

InAppTime::InAppTime() {
    Load();
    EventManager::OnApplicationPause += Bind(this, &InAppTime::Save);
    EventManager::OnApplicationWillPause += Bind(this, &InAppTime::Save);
    EventManager::OnApplicationResume += Bind(this, &InAppTime::Load);
}

InAppTime::~InAppTime() {
    EventManager::OnApplicationPause -= Bind(this, &InAppTime::Save);
    EventManager::OnApplicationWillPause -= Bind(this, &InAppTime::Save);
    EventManager::OnApplicationResume -= Bind(this, &InAppTime::Load);
}

int InAppTime::GetTotalInAppTime() {
    Save();
    return _time;
}

void InAppTime::Load() {
    _time = std::max(0, _inAppTimeState.GetState(0));
    _sessionStartTime = eng::Time::Elapsed();
}

void InAppTime::Save() {
    // Only whole seconds are counted; the part of a second not yet counted stays in the measure, so frequent
    // saves do not lose time.
    const int seconds = static_cast<int>(eng::Time::Elapsed() - _sessionStartTime);
    // A damaged save can hold a total near the largest count: the total stops there instead of wrapping round.
    _time = seconds > std::numeric_limits<int>::max() - _time ? std::numeric_limits<int>::max() : _time + seconds;
    _sessionStartTime += seconds;
    _inAppTimeState.SetState(_time);
}

}  // namespace Pellun::Casual::Analytics
