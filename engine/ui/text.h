#pragma once
// Text in a rectangle, with an outline, rich tags and best fit. The mesh is rebuilt when what it shows
// changes; after ForceMeshUpdate() its vertices may be moved (per-glyph effects) and are drawn as they are
// until the text changes again.
#include <string>

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace eng {

class Text : public Graphic {
  public:
    std::string text;
    std::shared_ptr<Font> font;  // empty: the default font
    float fontSize = 40;
    Alignment alignment = Alignment::MiddleCenter;
    bool wrap = true;
    float lineSpacing = 1;
    bool richText = true;
    bool bestFit = false;  // the largest size from minSize to maxSize at which the text fits its rectangle
    float minSize = 10;
    float maxSize = 120;
    Color outlineColor = Color::Black();
    float outlineWidth = 0;  // canvas units; 0: no outline
    bool allCaps = false;    // shows the letters as capitals (rich tags stay as written); `text` keeps its case
    ENG_FIELDS_BASE(Graphic, text, font, fontSize, alignment, wrap, lineSpacing, richText, bestFit, minSize, maxSize,
                    outlineColor, outlineWidth, allCaps)

    // The font used when a text names none.
    static constexpr const char* kDefaultFont = "fonts/Dosis-ExtraBold";

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    // Rebuilds the mesh from the current text and settings now, dropping any moved vertices.
    void ForceMeshUpdate();
    // Glyphs, lines, bounds and vertices of the mesh, rebuilt first when the text changed.
    const TextMeshData& TextInfo();
    // The mesh's vertices, four per visible glyph, for effects to move.
    std::vector<Vertex2D>& Vertices() { return _mesh.vertices; }
    // Call after moving vertices: they are drawn as they are until the text or its settings change.
    void UpdateVertexData() {}
    // Width of the longest line unwrapped, and the height wrapped at the current width, at fontSize.
    float PreferredWidth();
    float PreferredHeight();
    // The settings as the layout takes them.
    TextStyle Style() const;

    void Draw(QuadBatch& batch, const Color& tint) override;

  private:
    struct Key {
        std::string text;
        const Font* font = nullptr;
        float size = 0, lineSpacing = 0, minSize = 0, maxSize = 0;
        Alignment alignment = Alignment::MiddleCenter;
        bool wrap = false, rich = false, bestFit = false, caps = false;
        Vector4 rect{0};
        bool operator==(const Key&) const = default;
    };
    Key CurrentKey() const;
    void Refresh();
    // The text as laid out: `text`, in capitals when allCaps is set.
    std::string Shown() const;

    TextMeshData _mesh;
    Key _built;
    bool _hasMesh = false;
    Color _builtColor;
    TextDrawCache _drawn;
};

}  // namespace eng
