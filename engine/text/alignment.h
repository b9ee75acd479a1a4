#pragma once
// Nine ways to place text, or children, inside a rectangle.
#include "engine/core/reflect.h"

namespace eng {

enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
ENG_ENUM_NAMES(Alignment, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
               LowerCenter, LowerRight)

// Where along x the alignment sits: 0 left, 0.5 centre, 1 right.
inline float AlignmentX(Alignment a) { return static_cast<int>(a) % 3 * 0.5f; }
// Where along y the alignment sits: 0 bottom, 0.5 middle, 1 top.
inline float AlignmentY(Alignment a) { return 1 - static_cast<int>(a) / 3 * 0.5f; }

}  // namespace eng
