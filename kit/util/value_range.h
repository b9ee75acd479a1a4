#pragma once
// A pair of float bounds from configuration and table rows (coin ranges, clamps of tuned values). The ends are
// kept as given: callers that need an order take care of it.
#include "engine/core/reflect.h"

class ValueRange {
  public:
    float MinValue = 0;
    float MaxValue = 0;
    ENG_FIELDS(MinValue, MaxValue)

    // An empty range, for data to fill.
    ValueRange() = default;
    // A range with the given ends, in the order given.
    ValueRange(float min, float max) : MinValue(min), MaxValue(max) {}
};
