#pragma once
// Where particles are born and which way they set off, in the emitting node's space. Shapes open upwards
// (+y); the circle and the edge lie in the x-y plane, which faces the camera.
#include "engine/core/random.h"
#include "engine/core/reflect.h"

namespace eng {

enum class ShapeType { Sphere, Hemisphere, Cone, Circle, Box, Edge };
ENG_ENUM_NAMES(ShapeType, Sphere, Hemisphere, Cone, Circle, Box, Edge)

struct EmitShape {
    ShapeType type = ShapeType::Cone;
    float radius = 1;          // sphere, hemisphere, cone base, circle; half the edge's length
    float angle = 25;          // cone: degrees between the axis and the outermost direction
    Vector3 size{1, 1, 1};     // box
    bool fromSurface = false;  // born on the outline (sphere, hemisphere, circle) instead of inside
    ENG_FIELDS(type, radius, angle, size, fromSurface)

    struct Birth {
        Vector3 position;
        Vector3 direction;  // unit length
    };
    // A birth place and direction drawn from `rng`.
    Birth Sample(Rng& rng) const;
};

// A number of particles emitted at once, `time` seconds into each cycle.
struct Burst {
    float time = 0;
    int count = 10;
    ENG_FIELDS(time, count)
};

}  // namespace eng
