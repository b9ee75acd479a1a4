/*
 * Builds a mesh in two stages. First each part becomes a loose list of triangles: a shape function
 * lays points out on grids in the part's own space, BuildPart settles winding and colours, and
 * PlacePart turns, mirrors and repeats the result. Then BuildMesh scales and centres all the parts
 * together, smooths normals within each part, shades parts by their neighbours and welds equal
 * corners into indexed vertices. Scaling has to come before welding, because corners are matched
 * on a fixed grid of positions.
 */
#include "engine/render/mesher.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <unordered_map>

namespace eng {

namespace {

constexpr float kPi = 3.14159265358979f;

// Triangles of one part, three corners each, with a colour per triangle.
struct Soup {
    // Three entries per triangle. Add leaves `c` alone; BuildPart sizes it once the shape is
    // complete, one colour per triangle.
    std::vector<Vector3> p;
    std::vector<Color> c;
    void Add(const Vector3& a, const Vector3& b, const Vector3& d) {
        if (glm::length(glm::cross(b - a, d - a)) < 1e-9f) return;  // poles leave slivers of no area
        p.insert(p.end(), {a, b, d});
    }
    size_t Triangles() const { return p.size() / 3; }
    // Swapping two corners reverses the winding and so the face normal; colours are per triangle
    // and stay matched.
    void Flip() {
        for (size_t i = 0; i < p.size(); i += 3) std::swap(p[i + 1], p[i + 2]);
    }
    // Signed volume, summed from tetrahedra between the origin and each triangle. For a closed
    // surface it is positive when the triangles wind counter-clockwise seen from outside.
    float Volume() const {
        float v = 0;
        for (size_t i = 0; i < p.size(); i += 3) v += glm::dot(p[i], glm::cross(p[i + 1], p[i + 2]));
        return v / 6;
    }
};

// Rows by columns of points, joined into quads; columns may wrap around.
struct Grid {
    int rows = 0, cols = 0;
    bool wrap = true;
    std::vector<Vector3> p;
    Grid(int r, int c, bool w) : rows(r), cols(c), wrap(w), p(static_cast<size_t>(r * c)) {}
    Vector3& At(int i, int j) { return p[static_cast<size_t>(i * cols + j)]; }
    void Emit(Soup& out) {
        // A wrapping grid has a quad after its last column that leads back to column 0, so 8
        // columns give 8 quads a row; an open one gives 7.
        int jEnd = wrap ? cols : cols - 1;
        for (int i = 0; i + 1 < rows; ++i)
            for (int j = 0; j < jEnd; ++j) {
                int j1 = (j + 1) % cols;
                out.Add(At(i, j), At(i + 1, j), At(i + 1, j1));
                out.Add(At(i, j), At(i + 1, j1), At(i, j1));
            }
    }
};

// Segments for a stretch of `length`. Small details stay round in fine meshes: the minimum grows with detail.
int Segments(float length, float detail, int minimum) {
    // With a minimum of 6, detail 12 raises the floor to 18, while detail 4 or less keeps it at 6.
    int floor = std::max(minimum, static_cast<int>(minimum * detail / 4));
    return std::max(floor, static_cast<int>(std::ceil(length * detail)));
}

template <class V>
V CatmullRom(const V& p0, const V& p1, const V& p2, const V& p3, float t) {
    // The curve passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only shape its slope there.
    float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

// A smooth curve through the points, with more samples on longer stretches.
template <class V, class LengthOf>
std::vector<V> SmoothCurve(const std::vector<V>& pts, float detail, LengthOf lengthOf) {
    std::vector<V> out;
    size_t n = pts.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        // The ends have no outer neighbour, so one is mirrored across the end point. With just two
        // points this makes the curve a straight line.
        V p0 = i == 0 ? 2.0f * pts[0] - pts[1] : pts[i - 1];
        V p3 = i + 2 >= n ? 2.0f * pts[n - 1] - pts[n - 2] : pts[i + 2];
        int sub = Segments(lengthOf(pts[i + 1] - pts[i]), detail, 1);
        // Stops short of t = 1, since the next stretch begins with that point; the very last point
        // is added after the loop.
        for (int s = 0; s < sub; ++s) out.push_back(CatmullRom(p0, pts[i], pts[i + 1], p3, float(s) / sub));
    }
    out.push_back(pts.back());
    return out;
}

// For example 14 rounded to a multiple of 4 gives 16. A multiple of 0, meaning no stripes, leaves
// n as it is.
int RoundUpTo(int n, int multiple) { return multiple > 1 ? (n + multiple - 1) / multiple * multiple : n; }

void Lathe(const ModelPart& part, float detail, int bands, Soup& out) {
    if (part.profile.size() < 2) throw LoadError("a lathe needs at least two profile points");
    auto curve = SmoothCurve(part.profile, detail, [](Vector2 d) { return glm::length(d); });
    float maxR = 0;
    for (auto& q : curve) maxR = std::max(maxR, q.x);
    // At least three columns per rib, or the cosine wave below would be lost between samples.
    // Rounding up to the stripe count lets the columns divide evenly among the stripes.
    int cols = RoundUpTo(std::max(Segments(2 * kPi * maxR, detail, 6), part.ribs * 3), bands);
    Grid g(static_cast<int>(curve.size()), cols, true);
    for (int i = 0; i < g.rows; ++i)
        for (int j = 0; j < cols; ++j) {
            float a = 2 * kPi * j / cols;
            // The smooth curve can swing past its points to a negative radius, which would put the
            // surface on the far side of the axis.
            float r = std::max(0.0f, curve[static_cast<size_t>(i)].x);
            if (part.ribs > 0) r *= 1 + part.ribDepth * std::cos(part.ribs * a);
            g.At(i, j) = {r * std::cos(a), curve[static_cast<size_t>(i)].y, r * std::sin(a)};
        }
    g.Emit(out);
}

void Ball(const ModelPart& part, float detail, int bands, Soup& out) {
    float maxR = std::max({part.radii.x, part.radii.y, part.radii.z});
    // The extra row is there because both poles count: 3 segments need 4 rows. All columns of a
    // pole row meet in one spot, and Add drops the empty triangles that result.
    int rows = Segments(kPi * maxR, detail, 3) + 1;
    int cols = RoundUpTo(Segments(2 * kPi * maxR, detail, 5), bands);
    Grid g(rows, cols, true);
    for (int i = 0; i < rows; ++i) {
        float phi = kPi * i / (rows - 1);
        for (int j = 0; j < cols; ++j) {
            float a = 2 * kPi * j / cols;
            g.At(i, j) = {part.radii.x * std::sin(phi) * std::cos(a), -part.radii.y * std::cos(phi),
                          part.radii.z * std::sin(phi) * std::sin(a)};
        }
    }
    g.Emit(out);
}

void Tube(const ModelPart& part, float detail, Soup& out) {
    if (part.path.size() < 2) throw LoadError("a tube needs at least two path points");
    // A path point holds its position in xyz and the tube's radius in w. Only the distance
    // travelled sets the sampling; a change of radius adds no samples.
    auto curve = SmoothCurve(part.path, detail, [](Vector4 d) { return glm::length(Vector3(d)); });
    float maxR = 0;
    for (auto& q : curve) maxR = std::max(maxR, q.w);
    int cols = Segments(2 * kPi * maxR, detail, 6);
    // A cap covers a quarter turn, so a quarter of the columns gives it about the same spacing as
    // the rings.
    int capRows = std::max(2, cols / 4);
    size_t n = curve.size();
    std::vector<Vector3> tangent(n);
    for (size_t i = 0; i < n; ++i) {
        // The direction runs from the previous point to the next; at the two ends the point itself
        // stands in for the missing neighbour.
        Vector3 a = Vector3(curve[i > 0 ? i - 1 : 0]), b = Vector3(curve[std::min(i + 1, n - 1)]);
        tangent[i] = Normalized(b - a);
    }
    // Frames carried along the path, so that the tube does not twist.
    Vector3 side = std::fabs(tangent[0].y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0);
    std::vector<Vector3> u(n), v(n);
    // `side` is chosen away from the first direction, because the cross product of parallel
    // vectors is zero and would give no frame.
    u[0] = Normalized(glm::cross(tangent[0], side));
    for (size_t i = 0; i < n; ++i) {
        // Takes the previous u and removes its part along the new tangent, which turns the frame
        // only as far as the path bends.
        if (i > 0) u[i] = Normalized(u[i - 1] - tangent[i] * glm::dot(u[i - 1], tangent[i]));
        v[i] = glm::cross(tangent[i], u[i]);
    }
    // Each cap brings capRows + 1 rings, the last of full radius at the path's own end point, so
    // just the n - 2 inner points add rings. With capRows 2 and n 5 that is 6 + 3 = 9.
    int rows = 2 * (capRows + 1) + static_cast<int>(n) - 2;
    Grid g(rows, cols, true);
    auto ring = [&](int row, Vector3 centre, float r, size_t frame) {
        for (int j = 0; j < cols; ++j) {
            float a = 2 * kPi * j / cols;
            g.At(row, j) = centre + (u[frame] * std::cos(a) + v[frame] * std::sin(a)) * r;
        }
    };
    int row = 0;
    for (int k = 0; k <= capRows; ++k) {  // the round start
        float phi = 0.5f * kPi * k / capRows;
        ring(row++, Vector3(curve[0]) - tangent[0] * (curve[0].w * std::cos(phi)), curve[0].w * std::sin(phi), 0);
    }
    for (size_t i = 1; i + 1 < n; ++i) ring(row++, Vector3(curve[i]), curve[i].w, i);
    // Counts down, so the rings go from full radius to the tip and carry on in the same direction
    // as the rows before them.
    for (int k = capRows; k >= 0; --k) {  // the round end
        float phi = 0.5f * kPi * k / capRows;
        ring(row++, Vector3(curve[n - 1]) + tangent[n - 1] * (curve[n - 1].w * std::cos(phi)),
             curve[n - 1].w * std::sin(phi), n - 1);
    }
    g.Emit(out);
}

// A rounded box: points of a plain box pushed onto the rounded surface around its shrunken core.
void Box(const ModelPart& part, float detail, Soup& out) {
    Vector3 h = part.halfSize;
    // A rounding of 0 still gets a tiny radius, and one as large as the smallest half size leaves
    // the core flat along that axis.
    float r = std::clamp(part.rounding, 0.001f, std::min({h.x, h.y, h.z}));
    Vector3 inner = h - Vector3(r);
    int k = Segments(0.5f * kPi * r, detail, 1);
    // Coordinates across one face, symmetric about 0, with the curved borders sampled by angle.
    // For half 2, r 0.5 and k 2 they are about -2, -1.85, -1.5, 1.5, 1.85 and 2.
    auto samples = [&](float half, float in) {
        std::vector<float> s;
        for (int i = 0; i < k; ++i) s.push_back(-half + r * (1 - std::cos(0.5f * kPi * i / k)));
        // A narrow flat stretch is not worth its own row.
        if (in > r) {
            s.push_back(-in);
            s.push_back(in);
        } else {
            s.push_back(0);
        }
        for (int i = k - 1; i >= 0; --i) s.push_back(half - r * (1 - std::cos(0.5f * kPi * i / k)));
        return s;
    };
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.0f, 1.0f}) {
            int ua = (axis + 1) % 3, va = (axis + 2) % 3;
            auto us = samples(h[ua], inner[ua]), vs = samples(h[va], inner[va]);
            Grid g(static_cast<int>(us.size()), static_cast<int>(vs.size()), false);
            for (int i = 0; i < g.rows; ++i)
                for (int j = 0; j < g.cols; ++j) {
                    Vector3 q;
                    q[axis] = sign * h[axis];
                    q[ua] = us[static_cast<size_t>(i)];
                    q[va] = vs[static_cast<size_t>(j)];
                    // The nearest point of the core. Flat areas stay where they are, since they
                    // lie exactly r above it, while borders are pulled in to the curve. Adjacent
                    // faces get the same points along their common edge, so the seams close.
                    Vector3 core = glm::clamp(q, -inner, inner);
                    g.At(i, j) = core + Normalized(q - core) * r;
                }
            Soup face;
            g.Emit(face);
            Vector3 outward(0);
            outward[axis] = sign;
            // Each face is turned outward by its first triangle, because opposite faces come out
            // of the grid with opposite facing, and a single flip of the whole part could not
            // correct only half of them.
            if (face.Triangles() && glm::dot(glm::cross(face.p[1] - face.p[0], face.p[2] - face.p[0]), outward) < 0)
                face.Flip();
            out.p.insert(out.p.end(), face.p.begin(), face.p.end());
        }
}

void Torus(const ModelPart& part, float detail, Soup& out) {
    int cols = Segments(2 * kPi * part.radius, detail, 6);
    // Grid wraps columns but not rows, so the extra row repeats the first one to close the tube.
    int rows = Segments(2 * kPi * part.tubeRadius, detail, 4) + 1;
    Grid g(rows, cols, true);
    for (int i = 0; i < rows; ++i) {
        float b = 2 * kPi * i / (rows - 1);
        float rr = part.radius + part.tubeRadius * std::cos(b), y = part.tubeRadius * std::sin(b);
        for (int j = 0; j < cols; ++j) {
            float a = 2 * kPi * j / cols;
            g.At(i, j) = {rr * std::cos(a), y, rr * std::sin(a)};
        }
    }
    g.Emit(out);
}

// A puffy flat shape: the outline with rounded corners, a straight side and a round bevel onto both faces.
void Extrusion(const ModelPart& part, float detail, Soup& out) {
    if (part.outline.size() < 3) throw LoadError("an extrusion needs at least three outline points");
    std::vector<Vector2> pts = part.outline;
    // Twice the signed area. A negative value means a clockwise outline, which is reversed so that
    // the edge normals computed below point outward.
    float area = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        const Vector2 &a = pts[i], &b = pts[(i + 1) % pts.size()];
        area += a.x * b.y - b.x * a.y;
    }
    if (area < 0) std::reverse(pts.begin(), pts.end());
    // Measured once, before any cutting, so the target count stays fixed. An outline of 4 points
    // that needs 30 goes through 8 and 16 to 32.
    float perimeter = 0;
    for (size_t i = 0; i < pts.size(); ++i) perimeter += glm::length(pts[(i + 1) % pts.size()] - pts[i]);
    // Corner cutting rounds the corners, and each pass doubles the points.
    while (pts.size() < static_cast<size_t>(Segments(perimeter, detail, 16))) {
        std::vector<Vector2> cut;
        for (size_t i = 0; i < pts.size(); ++i) {
            const Vector2 &a = pts[i], &b = pts[(i + 1) % pts.size()];
            cut.push_back(a * 0.75f + b * 0.25f);
            cut.push_back(a * 0.25f + b * 0.75f);
        }
        pts = std::move(cut);
    }
    size_t n = pts.size();
    Vector2 centre(0);
    for (auto& q : pts) centre += q / float(n);
    std::vector<Vector2> normal(n);
    for (size_t i = 0; i < n; ++i) {
        // The average of the two adjoining edges' outward normals; the bevel moves the point
        // inward along it.
        Vector2 e0 = pts[i] - pts[(i + n - 1) % n], e1 = pts[(i + 1) % n] - pts[i];
        Vector2 n0 = Normalized(Vector2(e0.y, -e0.x)), n1 = Normalized(Vector2(e1.y, -e1.x));
        normal[i] = Normalized(n0 + n1);
    }
    float d = part.depth * 0.5f, b = part.bevel;
    int k = Segments(0.5f * kPi * b, detail, 2);
    // The bevel is added outside the depth: with depth 1 and bevel 0.2 the rings run from z = -0.7
    // to 0.7. The inset is 0 at z = -0.5 and 0.5, and the straight side spans the gap between
    // those two rings.
    std::vector<std::pair<float, float>> rings;  // (inset, z), back to front
    for (int s = 0; s <= k; ++s) {
        float phi = -0.5f * kPi + 0.5f * kPi * s / k;
        rings.push_back({b - b * std::cos(phi), -d + b * std::sin(phi)});
    }
    for (int s = 0; s <= k; ++s) {
        float phi = 0.5f * kPi * s / k;
        rings.push_back({b - b * std::cos(phi), d + b * std::sin(phi)});
    }
    // The two extra rows hold the centre point in every column, which turns the first and last
    // strips into fans that close the faces.
    Grid g(static_cast<int>(rings.size()) + 2, static_cast<int>(n), true);
    for (size_t j = 0; j < n; ++j) {
        g.At(0, static_cast<int>(j)) = {centre.x, centre.y, -d - b};
        g.At(g.rows - 1, static_cast<int>(j)) = {centre.x, centre.y, d + b};
        for (size_t r = 0; r < rings.size(); ++r) {
            Vector2 q = pts[j] - normal[j] * rings[r].first;
            g.At(static_cast<int>(r) + 1, static_cast<int>(j)) = {q.x, q.y, rings[r].second};
        }
    }
    g.Emit(out);
}

Soup BuildPart(const ModelPart& part, float detail) {
    Soup s;
    int bands = static_cast<int>(part.stripes.size());
    switch (part.shape) {
        case ModelShape::Lathe:
            Lathe(part, detail, bands, s);
            break;
        case ModelShape::Tube:
            Tube(part, detail, s);
            break;
        case ModelShape::Ball:
            Ball(part, detail, bands, s);
            break;
        case ModelShape::Box:
            Box(part, detail, s);
            break;
        case ModelShape::Torus:
            Torus(part, detail, s);
            break;
        case ModelShape::Extrusion:
            Extrusion(part, detail, s);
            break;
    }
    // The shape functions need not agree on winding; the sign of the volume shows whether the part
    // is inside out.
    if (s.Volume() < 0) s.Flip();
    s.c.resize(s.Triangles(), part.color);
    if (bands > 0)
        for (size_t t = 0; t < s.Triangles(); ++t) {
            Vector3 m = (s.p[3 * t] + s.p[3 * t + 1] + s.p[3 * t + 2]) / 3.0f;
            // The triangle's angle around y, as 0 to 1. With 4 stripes, a middle towards +x gives
            // 0.5 and stripe 2, one towards +z gives 0.75 and stripe 3. A turn of exactly 1 would
            // index past the end, hence the min.
            float turn = (std::atan2(m.z, m.x) + kPi) / (2 * kPi);
            s.c[t] = part.stripes[static_cast<size_t>(std::min(bands - 1, static_cast<int>(turn * bands)))];
        }
    return s;
}

// The part placed: turned, moved, mirrored, repeated around y and moved again.
Soup PlacePart(const ModelPart& part, const Soup& local) {
    Soup placed;
    Quaternion rot = EulerToQuat(part.rotation);
    std::vector<Vector3> flips{{1, 1, 1}};
    for (char axis : part.mirror) {
        int a = axis == 'x' ? 0 : axis == 'y' ? 1 : axis == 'z' ? 2 : -1;
        if (a < 0) throw LoadError("mirror axes are x, y and z, not '" + std::string(1, axis) + "'");
        // Fixed before the loop appends, so each axis doubles the list once: "xz" yields four
        // copies, unmirrored, x, z and both.
        size_t count = flips.size();
        for (size_t i = 0; i < count; ++i) {
            Vector3 f = flips[i];
            f[a] = -f[a];
            flips.push_back(f);
        }
    }
    // A ring of 0 or 1 means a single copy; 3 places copies at 0, 120 and 240 degrees.
    int copies = std::max(1, part.ring);
    for (int k = 0; k < copies; ++k) {
        Quaternion around = EulerToQuat({0, 360.0f * k / copies, 0});
        for (const Vector3& f : flips) {
            size_t first = placed.p.size();
            // Read from the inside out: turn, offset, mirror, spin around y, final shift. The
            // mirror and the spin therefore act on the offset too, while `then` moves the whole
            // group.
            for (const Vector3& q : local.p) placed.p.push_back(part.then + around * (f * (part.at + rot * q)));
            placed.c.insert(placed.c.end(), local.c.begin(), local.c.end());
            // An odd number of mirrored axes turns the surface inside out; an even number does
            // not.
            if (f.x * f.y * f.z < 0)
                for (size_t i = first; i < placed.p.size(); i += 3) std::swap(placed.p[i + 1], placed.p[i + 2]);
        }
    }
    return placed;
}

using Key = std::tuple<int, int, int>;
// Snaps to steps of 1/20000, so 0.1 and 0.10001 both become 2000. Close points on either side of a
// rounding border still get different keys.
Key KeyOf(const Vector3& p) {
    return {static_cast<int>(std::lround(p.x * 2e4f)), static_cast<int>(std::lround(p.y * 2e4f)),
            static_cast<int>(std::lround(p.z * 2e4f))};
}
struct KeyHash {
    size_t operator()(const Key& k) const {
        auto [x, y, z] = k;
        return (static_cast<size_t>(x) * 73856093u) ^ (static_cast<size_t>(y) * 19349663u) ^
               (static_cast<size_t>(z) * 83492791u);
    }
};
// A vertex is its spot, its normal and its colour.
struct VertexKey {
    Key position, normal;
    // All four bytes, including the shading in the top one, so corners shaded differently stay
    // separate vertices.
    uint32_t color;
    bool operator==(const VertexKey&) const = default;
};
struct VertexKeyHash {
    size_t operator()(const VertexKey& k) const {
        return KeyHash{}(k.position) * 31 + KeyHash{}(k.normal) * 17 + k.color;
    }
};

uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// A sphere standing in for a whole part when its neighbours are shaded.
struct Proxy {
    Vector3 centre;
    float radius;
};

}  // namespace

std::unique_ptr<Mesh> BuildMesh(const ModelRecipe& recipe, float detail) {
    std::vector<Soup> parts;
    for (const ModelPart& part : recipe.parts) parts.push_back(PlacePart(part, BuildPart(part, detail)));

    Vector3 lo(1e9f), hi(-1e9f);
    for (auto& s : parts)
        for (auto& q : s.p) {
            lo = glm::min(lo, q);
            hi = glm::max(hi, q);
        }
    auto mesh = std::make_unique<Mesh>();
    // The bounds start inverted and remain so only if no part produced a triangle; the mesh is
    // then returned empty, without part ends.
    if (lo.x > hi.x) return mesh;
    // The longest side decides the scale: a model 4 long with a recipe size of 2 is halved. The
    // lower limit keeps the division away from zero.
    float extent = std::max({hi.x - lo.x, hi.y - lo.y, hi.z - lo.z, 1e-6f});
    float scale = recipe.size / extent;
    Vector3 mid = (lo + hi) * 0.5f;
    std::vector<Proxy> proxies;
    for (auto& s : parts) {
        Vector3 plo(1e9f), phi(-1e9f);
        for (auto& q : s.p) {
            q = (q - mid) * scale;
            plo = glm::min(plo, q);
            phi = glm::max(phi, q);
        }
        proxies.push_back({(plo + phi) * 0.5f, glm::length(phi - plo) * 0.35f});
    }

    // Shared by all parts, so equal corners of different parts can use one vertex, although
    // normals are smoothed per part.
    std::unordered_map<VertexKey, uint32_t, VertexKeyHash> unique;
    for (size_t pi = 0; pi < parts.size(); ++pi) {
        const Soup& s = parts[pi];
        // Smooth normals within a part: corners at the same spot share the sum of their faces' normals.
        std::unordered_map<Key, Vector3, KeyHash> normals;
        for (size_t i = 0; i < s.p.size(); i += 3) {
            // Left unnormalised on purpose of weighting: its length is twice the triangle's area,
            // so large faces pull the shared normal more.
            Vector3 n = glm::cross(s.p[i + 1] - s.p[i], s.p[i + 2] - s.p[i]);
            for (int c = 0; c < 3; ++c) normals[KeyOf(s.p[i + static_cast<size_t>(c)])] += n;
        }
        for (size_t i = 0; i < s.p.size(); ++i) {
            if (i % 3 == 0) {
                // Corners that weld together leave a sliver of no area, as at the poles.
                Key a = KeyOf(s.p[i]), b = KeyOf(s.p[i + 1]), c = KeyOf(s.p[i + 2]);
                if (a == b || b == c || a == c) {
                    // Together with the loop's own increment this moves on to the next triangle.
                    i += 2;
                    continue;
                }
            }
            MeshVertex v;
            v.position = s.p[i];
            v.normal = Normalized(normals[KeyOf(s.p[i])]);
            // Other parts close by and in front of the surface shade it a little.
            float occlusion = 0;
            for (size_t o = 0; o < proxies.size(); ++o) {
                if (o == pi) continue;
                Vector3 w = proxies[o].centre - v.position;
                float dist = glm::length(w);
                // Inside the other part's sphere no shade is added, which also rules out dividing
                // by zero. Beyond it the shade falls with the square of the distance: radius 1
                // seen head-on from 2 away adds 0.25.
                if (dist <= proxies[o].radius) continue;
                occlusion += std::max(0.0f, glm::dot(v.normal, w / dist)) * proxies[o].radius * proxies[o].radius /
                             (dist * dist);
            }
            const Color& col = s.c[i / 3];
            v.color[0] = Byte(col.r);
            v.color[1] = Byte(col.g);
            v.color[2] = Byte(col.b);
            // The alpha byte carries the shading, not opacity. An occlusion of 0.25 stores 0.85,
            // and the cap at 1 keeps it from going under 0.4.
            v.color[3] = Byte(1 - 0.6f * std::min(1.0f, occlusion));
            uint32_t packed = uint32_t(v.color[0]) | uint32_t(v.color[1]) << 8 | uint32_t(v.color[2]) << 16 |
                              uint32_t(v.color[3]) << 24;
            // Scaling the normal by 0.01 coarsens its key to steps of 1/200, so nearly equal
            // normals can share a vertex. The size passed here is the index the vertex gets if it
            // is new.
            auto [it, fresh] = unique.try_emplace(VertexKey{KeyOf(v.position), KeyOf(v.normal * 0.01f), packed},
                                                  static_cast<uint32_t>(mesh->vertices.size()));
            if (fresh) mesh->vertices.push_back(v);
            mesh->indices.push_back(it->second);
        }
        // Recorded even when a part added nothing, so entry i belongs to recipe part i;
        // SplitBySlot in model.cpp relies on that match.
        mesh->partEnds.push_back(mesh->indices.size());
    }
    return mesh;
}

}  // namespace eng
