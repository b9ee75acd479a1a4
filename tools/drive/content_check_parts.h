#pragma once
// The content check's parts, each over the loaded configuration; see content_check.h.
#include "tools/drive/content_report.h"

namespace quorrel::drive {

// Every file of the asset folders loads as its type; every scene, screen and object template builds.
void CheckAssetFiles(ContentReport& report);
// Every asset reference in the configuration assets names an asset of its type, and the clip table has a sound
// for every sound type.
void CheckConfigReferences(ContentReport& report);

struct KindCounts {
    int ordinary = 0;  // kinds of the packs and hidden packs, that normal levels draw from
    int themed = 0;    // kinds of the themed packs
    int premium = 0;   // kinds won by video
};
// Every toy template loads with a unique kind id and a model; premium toys carry the premium type and have a
// display model; the tray holds a match.
KindCounts CheckProps(ContentReport& report);

struct TableCounts {
    int levels = 0;       // rows of the ball game's levels in the data file the game reads
    int dailyLevels = 0;  // rows of daily puzzles in it
};
// Every data file the configuration names loads completely, and its rows fit what the game relies on.
TableCounts CheckTables(ContentReport& report);

}  // namespace quorrel::drive
