/*
 * Draws a birth position and a unit direction for the chosen shape from the caller's random
 * stream, so the same stream state gives the same birth.
 */
#include "engine/fx/particle_shape.h"

#include <cmath>

namespace eng {

EmitShape::Birth EmitShape::Sample(Rng& rng) const {
    Birth b;
    switch (type) {
        case ShapeType::Sphere:
        case ShapeType::Hemisphere: {
            Vector3 d = rng.OnUnitSphere();
            if (type == ShapeType::Hemisphere) d.y = std::abs(d.y);
            // The cube root fills the volume evenly: a draw of 0.125 gives half the radius, and
            // that inner ball holds an eighth of the volume.
            float r = fromSurface ? radius : radius * std::cbrt(rng.Value());
            b.position = d * r;
            b.direction = d;
            break;
        }
        case ShapeType::Cone: {
            // A point on the base disc, heading out at an angle that grows with its distance from the axis.
            Vector2 p = rng.InsideUnitCircle();
            // The clamp keeps the tangent from blowing up near 90 degrees. At 45 degrees the
            // spread is 1, so a rim point leaves at 45 degrees and the centre straight up,
            // whatever the radius.
            float spread = std::tan(glm::radians(std::clamp(angle, 0.0f, 89.0f)));
            b.position = {p.x * radius, 0, p.y * radius};
            b.direction = Normalized(Vector3{p.x * spread, 1, p.y * spread});
            break;
        }
        case ShapeType::Circle: {
            float a = rng.Range(0.0f, 2 * glm::pi<float>());
            Vector3 d{std::cos(a), std::sin(a), 0};
            // Area grows with the square of the radius, hence a square root here: 0.25 gives half
            // the radius.
            float r = fromSurface ? radius : radius * std::sqrt(rng.Value());
            b.position = d * r;
            b.direction = d;
            break;
        }
        case ShapeType::Box:
            b.position = {rng.Range(-0.5f, 0.5f) * size.x, rng.Range(-0.5f, 0.5f) * size.y,
                          rng.Range(-0.5f, 0.5f) * size.z};
            b.direction = {0, 1, 0};
            break;
        case ShapeType::Edge:
            b.position = {rng.Range(-radius, radius), 0, 0};
            b.direction = {0, 1, 0};
            break;
    }
    return b;
}

}  // namespace eng
