#pragma once
// The driver's script: one command a line, run against a Driver. Each line that reports prints one JSON
// object; the run ends with a summary object that has "errors".
#include <istream>
#include <ostream>

#include "engine/core/json.h"
#include "tools/drive/driver.h"

namespace quorrel::drive {

// Runs every line of `in`; answers the summary (also printed as the last line of `out`).
eng::Json RunScript(Driver& driver, std::istream& in, std::ostream& out);

}  // namespace quorrel::drive
