#pragma once
// The saved form of a level's props: lists of kinds (PropIds) under "Props" + a key, as decimal numbers joined
// by ",". A present but empty list is kept apart from an absent one: it is how an emptied ball is remembered.
#include <string>
#include <vector>

namespace Pellun::Casual::Quorrel {

class PropsState {
  public:
    // The list saved under `id`; empty when nothing or an empty list is saved. Throws std::invalid_argument or
    // std::out_of_range when a piece is not a number.
    std::vector<int> GetPropsData(const std::string& id) const;
    // Saves `list` under `id` (an empty list is saved as present and empty).
    void SetPropsData(const std::string& id, const std::vector<int>& list);
    bool HasPropsData(const std::string& id) const;
    void ClearPropsData(const std::string& id);

  private:
    static constexpr const char* _propsIdPrefix = "Props";
    std::string propsStringBuilder;
};

}  // namespace Pellun::Casual::Quorrel
