#pragma once
// The gallery's contact sheets: every toy model (ordinary, premium and event collectables) on a labelled grid,
// each seen from three sides at about the size it has in a full ball (DIR/sheet-toys-N.png), and every sprite
// on a labelled grid (DIR/sheet-sprites-N.png), so that art can be judged side by side.
#include <ostream>
#include <string>

#include "tools/drive/driver.h"

namespace quorrel::drive {

// Writes the sheets over whatever screen is open and takes everything it added away again; answers how many
// sheets or entries failed and counts the sheets written in `shots`.
int ShootContactSheets(Driver& driver, const std::string& folder, std::ostream& out, int& shots);

}  // namespace quorrel::drive
