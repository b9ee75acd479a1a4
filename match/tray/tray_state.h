#pragma once
// The saved copy of the tray's row: its kinds in slot order, "5,5,12", under "TraySlots" + the level type.
#include <string>
#include <vector>

namespace Pellun::Casual::Quorrel {

class TrayState {
  public:
    // The saved key becomes "TraySlots" followed by `key`.
    void UpdateTrayKey(const std::string& key);
    // Saves the kinds, joined by commas.
    void SetTrayData(const std::vector<int>& data);
    // The saved kinds; none for an absent or empty text, 0 for a piece that is not a number.
    std::vector<int> GetTrayData() const;
    // Removes the saved row.
    void ClearTrayData();
    // The saved key in use.
    const std::string& Key() const { return _trayKey; }

  private:
    std::string _trayKey = "TraySlots";
    std::string _trayStringBuilder;
};

}  // namespace Pellun::Casual::Quorrel
