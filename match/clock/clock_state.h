#pragma once
// Where one clock keeps its remaining seconds: a fixed prefix joined with the level type's name, so a normal
// level and a daily challenge each keep their own time.
#include <string>

namespace Pellun::Casual::Quorrel {

class ClockState {
  public:
    explicit ClockState(std::string prefix) : _prefix(std::move(prefix)) {}

    // The saved key becomes the prefix followed by `key`.
    void SetKey(const std::string& key) { _key = _prefix + key; }
    // The saved seconds, -1 when none are saved.
    int GetClockTime() const;
    // Saves `value` seconds under the key in use.
    void SetClockTime(int value) const;
    // The saved key in use.
    const std::string& Key() const { return _key; }

  private:
    std::string _key;
    std::string _prefix;
};

}  // namespace Pellun::Casual::Quorrel
