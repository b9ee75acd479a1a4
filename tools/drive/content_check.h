#pragma once
// Checks everything the game ships in its content folder before anyone plays it: every asset loads by its type,
// every scene, screen and object template builds, every reference in the configuration names an asset that
// exists, every toy kind has a unique id and a model, and the data file's tables fit the rules the game relies
// on (a level never asks for more kinds than its pool holds when it can first be played, rewards and events name
// things that exist, counts and times lie in their ranges). Each problem is one line naming the file and field.
#include <ostream>

#include "engine/core/json.h"
#include "tools/drive/driver.h"

namespace quorrel::drive {

// Loads the game's types and configuration on `options` and checks the content folder (options.contentDir, or
// the one beside the executable). Writes one line per problem, then a last JSON line with the counts of
// "ordinary_kinds", "themed_kinds", "premium_kinds", "levels", "daily_levels" and "errors", which it returns.
eng::Json RunContentCheck(Options options, std::ostream& out);

}  // namespace quorrel::drive
