#pragma once
// The model format: a model is a few parts, each a simple shape with a colour, placed and repeated.
//
//   {"size": 1, "parts": [
//     {"shape": "Lathe", "profile": [[0, -0.7], [0.8, -0.5], [1, 0.2], [0.4, 0.8], [0, 0.6]], "color": "#f5303a"},
//     {"shape": "Ball", "radii": [0.4, 0.07, 0.22], "at": [-0.36, 1.02, 0], "rotation": [35, 0, -25]},
//     {"shape": "Torus", "radius": 0.19, "tubeRadius": 0.14, "at": [0.6, -0.3, 0.5], "mirror": "xz"}]}
//
// A part is made in its own space, turned by `rotation`, moved by `at`, copied by `mirror` (each combination
// of the named axes), copied `ring` times around y, and finally moved by `then`. The whole model is centred
// and scaled so that its largest extent is `size`.
#include <string>
#include <vector>

#include "engine/core/reflect.h"

namespace eng {

enum class ModelShape { Lathe, Tube, Ball, Box, Torus, Extrusion };
ENG_ENUM_NAMES(ModelShape, Lathe, Tube, Ball, Box, Torus, Extrusion)

struct ModelPart {
    ModelShape shape = ModelShape::Ball;
    // Lathe: (radius, height) from bottom to top, turned around y; ends at radius 0 close it.
    std::vector<Vector2> profile;
    int ribs = 0;            // lathe: waves around the rim
    float ribDepth = 0.05f;  // their depth, as a share of the radius
    // Tube: (x, y, z, radius) along a smooth path, with round ends.
    std::vector<Vector4> path;
    // Ball: an ellipsoid with these radii.
    Vector3 radii{0.5f, 0.5f, 0.5f};
    // Box: half its size, and the radius of its rounded edges.
    Vector3 halfSize{0.5f, 0.5f, 0.5f};
    float rounding = 0.1f;
    // Torus: around y, the ring's radius and the tube's.
    float radius = 0.5f;
    float tubeRadius = 0.2f;
    // Extrusion: an outline in x, y (seen whole from its centre), its depth along z and a rounded bevel.
    std::vector<Vector2> outline;
    float depth = 0.2f;
    float bevel = 0.05f;

    Color color = Color::White();
    std::vector<Color> stripes;  // instead of colour: bands around y, in turn
    Vector3 at{0, 0, 0};
    Vector3 rotation{0, 0, 0};  // Euler degrees
    std::string mirror;         // any of "x", "y", "z"
    int ring = 1;
    Vector3 then{0, 0, 0};
    int slot = 0;  // the renderer's material slot that draws this part
    ENG_FIELDS(shape, profile, ribs, ribDepth, path, radii, halfSize, rounding, radius, tubeRadius, outline, depth,
               bevel, color, stripes, at, rotation, mirror, ring, then, slot)
};

struct ModelRecipe {
    float size = 1;  // the largest extent after building
    std::vector<ModelPart> parts;
    ENG_FIELDS(size, parts)
};

}  // namespace eng
