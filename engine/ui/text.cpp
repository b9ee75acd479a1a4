/*
 * Turns the text and its settings into a glyph mesh and redoes that work only when needed. Each
 * build stores a snapshot of the layout inputs; drawing and mesh queries compare a new snapshot
 * with it, then rebuild, recolour or leave the mesh alone. Preferred sizes are measured apart and
 * never touch the mesh.
 */
#include "engine/ui/text.h"

#include "engine/scene/node.h"
#include "engine/ui/rect_layout.h"

namespace eng {

TextStyle Text::Style() const {
    TextStyle s;
    s.font = font ? font : Assets::Load<Font>(kDefaultFont);
    s.size = fontSize;
    s.color = color;
    s.alignment = alignment;
    s.wrap = wrap;
    s.lineSpacing = lineSpacing;
    s.richText = richText;
    s.bestFit = bestFit;
    s.minSize = minSize;
    s.maxSize = maxSize;
    return s;
}

std::string Text::Shown() const {
    if (!allCaps) return text;
    std::string shown = text;
    bool inTag = false;
    // Only a to z change, so bytes of multi-byte UTF-8 characters pass untouched. With rich text
    // on, "<b>hi</b>" becomes "<b>HI</b>"; after a '<' that is never closed, the rest keeps its
    // case.
    for (char& c : shown) {
        if (richText && c == '<') inTag = true;
        if (!inTag && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c == '>') inTag = false;
    }
    return shown;
}

// Colour is left out on purpose: Refresh compares it separately, so a new colour alone costs no
// new layout.
Text::Key Text::CurrentKey() const {
    Key k;
    k.text = text;
    k.font = font.get();
    k.size = fontSize;
    k.lineSpacing = lineSpacing;
    k.minSize = minSize;
    k.maxSize = maxSize;
    k.alignment = alignment;
    k.wrap = wrap;
    k.rich = richText;
    k.bestFit = bestFit;
    k.caps = allCaps;
    k.rect = LocalRect();
    return k;
}

void Text::ForceMeshUpdate() {
    RectLayout::Apply(GetNode());  // a size set this frame counts before the next layout pass
    TextLayout::Build(Shown(), Style(), LocalRect(), _mesh);
    _built = CurrentKey();
    _builtColor = color;
    _hasMesh = true;
}

void Text::Refresh() {
    if (!_hasMesh || !(CurrentKey() == _built))
        ForceMeshUpdate();
    else if (!(color == _builtColor)) {
        TextLayout::Recolor(_mesh, color);
        _builtColor = color;
    }
}

const TextMeshData& Text::TextInfo() {
    // The rectangle is part of the key, so pending layout must be applied before Refresh compares.
    RectLayout::Apply(GetNode());
    Refresh();
    return _mesh;
}

float Text::PreferredWidth() { return TextLayout::Measure(Shown(), Style(), 0).x; }

float Text::PreferredHeight() { return TextLayout::Measure(Shown(), Style(), LocalRect().z).y; }

void Text::Draw(QuadBatch& batch, const Color& tint) {
    Refresh();
    TextLayout::Draw(batch, _mesh, GetNode().LocalToWorld(), tint, outlineColor, outlineWidth, _drawn);
}

}  // namespace eng
