#pragma once
// The saved stars of the running level, one key per level type, so that a normal level and a daily challenge
// interrupted at the same time each resume with their own stars.
#include <string>

namespace Pellun::Casual::Quorrel {

class StarsInLevelState {
  public:
    static constexpr const char* kKeyPrefix = "StarsInLevel";

    // Binds the key of the level type named `key` ("Normal", "DailyChallenge").
    void UpdateStarsKey(const std::string& key) { _starsKey = kKeyPrefix + key; }
    // The saved stars of the level, 0 when none are saved.
    int GetStars() const;
    void SetStars(int value) const;
    const std::string& Key() const { return _starsKey; }

  private:
    std::string _starsKey = std::string(kKeyPrefix) + "Normal";
};

}  // namespace Pellun::Casual::Quorrel
