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
    k.rect = LocalRect();
    return k;
}

void Text::ForceMeshUpdate() {
    RectLayout::Apply(GetNode());  // a size set this frame counts before the next layout pass
    TextLayout::Build(text, Style(), LocalRect(), _mesh);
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
    RectLayout::Apply(GetNode());
    Refresh();
    return _mesh;
}

float Text::PreferredWidth() { return TextLayout::Measure(text, Style(), 0).x; }

float Text::PreferredHeight() { return TextLayout::Measure(text, Style(), LocalRect().z).y; }

void Text::Draw(QuadBatch& batch, const Color& tint) {
    Refresh();
    TextLayout::Draw(batch, _mesh, GetNode().LocalToWorld(), tint, outlineColor, outlineWidth, _scratch);
}

}  // namespace eng
