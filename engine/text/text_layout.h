#pragma once
// Lays text out in a rectangle: lines broken at spaces (or inside a word too long for a line), aligned nine
// ways, optionally shrunk or grown to the largest size that fits. The result is one quad per visible glyph,
// four vertices each (bottom left, top left, top right, bottom right), which callers may move before drawing.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/draw2d.h"
#include "engine/text/alignment.h"
#include "engine/text/font.h"

namespace eng {

struct TextStyle {
    std::shared_ptr<Font> font;
    float size = 40;
    Color color = Color::White();
    Alignment alignment = Alignment::MiddleCenter;
    bool wrap = true;
    float lineSpacing = 1;  // times the font's line height
    bool richText = true;
    bool bestFit = false;  // use the largest size from minSize to maxSize at which the text fits
    float minSize = 10;
    float maxSize = 120;
};

struct GlyphInfo {
    char32_t character = 0;
    bool visible = false;  // has an image (spaces and line breaks do not)
    int vertexIndex = -1;  // first of its four vertices in TextMeshData::vertices; -1 when not visible
    int line = 0;
    float baseline = 0;  // y of its line's baseline
    Vector2 bottomLeft{0, 0}, topRight{0, 0};
    Color color = Color::White();
    bool hasTagColor = false;
    bool bold = false;
};

struct TextLineInfo {
    int firstGlyph = 0;
    int glyphCount = 0;
    float width = 0;
    float baseline = 0;
};

struct TextMeshData {
    std::vector<GlyphInfo> glyphs;
    std::vector<Vertex2D> vertices;        // four per visible glyph
    std::vector<const Texture*> textures;  // one per visible glyph
    std::vector<TextLineInfo> lines;
    Vector4 bounds{0, 0, 0, 0};  // of the visible glyphs: min x, min y, max x, max y
    float fontSize = 0;          // the size used (after best fit)
    Vector2 size{0, 0};          // width of the widest line, height of the block
};

// What a text last drew, in world space, with everything it was drawn from: a text that stands still with the same
// words and colours is drawn again from it, without working out its glyphs and their outline anew.
struct TextDrawCache {
    struct Quad {
        int vertexIndex;
        bool bold;
        bool operator==(const Quad&) const = default;
    };
    struct Run {
        const Texture* texture;
        size_t end;  // into vertices
    };
    // What it was drawn from.
    std::vector<Vertex2D> source;
    std::vector<const Texture*> textures;
    std::vector<Quad> quads;
    Matrix4 toWorld{0};
    Color tint, outlineColor;
    float outlineWidth = 0, fontSize = 0;
    bool filled = false;
    // What was drawn: runs of one texture each.
    std::vector<Vertex2D> vertices;
    std::vector<Run> runs;
};

class TextLayout {
  public:
    // Lays `text` out in `rect` (x, y of the lower left corner, w, h).
    static void Build(const std::string& text, const TextStyle& style, const Vector4& rect, TextMeshData& out);
    // Width and height the text needs at its own size, wrapped at `wrapWidth` (<= 0: only at line breaks).
    static Vector2 Measure(const std::string& text, const TextStyle& style, float wrapWidth);
    // Recolours the vertices for a new text colour; glyphs with a colour tag keep theirs but take its alpha.
    static void Recolor(TextMeshData& data, const Color& color);
    // Draws the quads, an outline first when `outlineWidth` > 0, through `toWorld`, colours times `tint`.
    static void Draw(QuadBatch& batch, const TextMeshData& data, const Matrix4& toWorld, const Color& tint,
                     const Color& outlineColor, float outlineWidth, TextDrawCache& cache);
};

}  // namespace eng
