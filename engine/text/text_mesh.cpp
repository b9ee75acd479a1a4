/*
 * Keeps the laid-out mesh of a text component up to date and draws it in the plane of its node.
 * Drawing refreshes the mesh first, and the layout is redone only when a field in its key has
 * changed.
 */
#include "engine/text/text_mesh.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/node.h"

namespace eng {

const TextMeshData& TextMesh::TextInfo() {
    // Laid out again only when something it shows changed.
    Key key{text, font.get(), fontSize, lineSpacing, color, alignment, areaSize, richText};
    if (_hasMesh && key == _built) return _mesh;
    _built = key;
    _hasMesh = true;
    TextStyle s;
    s.font = font ? font : Assets::Load<Font>("fonts/Dosis-ExtraBold");
    s.size = fontSize;
    s.color = color;
    s.alignment = alignment;
    s.wrap = areaSize.x > 0;
    s.lineSpacing = lineSpacing;
    s.richText = richText;
    TextLayout::Build(text, s, {-areaSize.x * 0.5f, -areaSize.y * 0.5f, areaSize.x, areaSize.y}, _mesh);
    return _mesh;
}

int TextMesh::DrawLayer() const { return GetNode().Layer(); }

void TextMesh::Draw(QuadBatch& batch) {
    if (!IsActiveAndEnabled()) return;
    TextInfo();
    // The scale acts first, in the node's own space, turning font units into local units.
    Matrix4 m = GetNode().LocalToWorld() * glm::scale(Matrix4(1), Vector3(characterSize, characterSize, 1));
    TextLayout::Draw(batch, _mesh, m, Color::White(), outlineColor, outlineWidth, _drawn);
}

}  // namespace eng
