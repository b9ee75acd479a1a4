/*
 * Uploads a mesh to the GPU on its first Bind and again after the context generation changes,
 * working from the vertices and indices kept in memory.
 */
#include "engine/render/mesh.h"

#include <cstddef>

#include "engine/render/gl.h"

namespace eng {

Mesh::~Mesh() {
    // After a generation change these names are dead, and the numbers may belong to newer objects,
    // so they are left alone.
    if (_epoch == gl::Epoch() && gl::HasContext()) {
        glDeleteVertexArrays(1, &_vao);
        glDeleteBuffers(1, &_vbo);
        glDeleteBuffers(1, &_ibo);
    }
}

unsigned Mesh::Bind(unsigned instanceBuffer) const {
    if (!gl::HasContext()) return 0;
    if (_epoch == gl::Epoch()) {
        // Edits to vertices or indices after the upload are not sent, and instanceBuffer is not
        // looked at: the vertex array keeps the buffer it was set up with.
        glBindVertexArray(_vao);
        return _vao;
    }
    _epoch = gl::Epoch();
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vbo);
    glGenBuffers(1, &_ibo);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    // The index buffer binding is stored in the vertex array, which therefore has to be bound
    // first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    // Normalised, so a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, color)));
    // Per instance: the model matrix in four columns, then the tint.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // Locations 3 to 6 take the matrix columns and 7 the tint, which starts at byte 64 of the 80
    // per instance.
    for (GLuint i = 0; i < 5; ++i) {
        glEnableVertexAttribArray(3 + i);
        glVertexAttribPointer(3 + i, 4, GL_FLOAT, GL_FALSE, 20 * sizeof(float),
                              reinterpret_cast<void*>(static_cast<uintptr_t>(i * 4 * sizeof(float))));
        glVertexAttribDivisor(3 + i, 1);
    }
    return _vao;
}

}  // namespace eng
