#pragma once
// A triangle mesh in memory: smooth normals, vertex colours, and an occlusion term in the colour's alpha.
// The GPU copy is made when it is first drawn, so that building models needs no GL context.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace eng {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    uint8_t color[4];  // rgb, and in alpha how open the spot is to the sky (255: fully)
};

class Mesh {
  public:
    Mesh() = default;
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;
    ~Mesh();

    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;  // three per triangle
    std::vector<size_t> partEnds;   // where each recipe part's indices end, in part order

    // Triangles, three indices each.
    size_t TriangleCount() const { return indices.size() / 3; }
    // For the renderer: uploads when needed and binds the vertex array, whose per-instance data (a matrix and a
    // tint, 20 floats) comes from `instanceBuffer`. Returns 0 without a GL context.
    unsigned Bind(unsigned instanceBuffer) const;

  private:
    mutable unsigned _vao = 0, _vbo = 0, _ibo = 0;
    mutable int _epoch = -1;
};

}  // namespace eng
