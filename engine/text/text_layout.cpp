/*
 * Places styled characters on lines, turns them into textured quads inside a rectangle, and draws
 * those quads with an optional outline. One layout pass serves measuring, the best-fit search and
 * the final build, so all three agree on where lines break. The built mesh holds a glyph entry for
 * every character, but vertices and textures only for glyphs with an image, in the same order.
 * Drawing goes through a cache owned by the caller, which is refilled only when the mesh or a
 * drawing parameter differs from what it was filled with.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/text/rich_text.h"

namespace eng {

namespace {
constexpr float kBoldWiden = 0.035f;  // of the size: how far bold glyphs are drawn twice, and widened

struct Item {
    StyledChar ch;
    const Font::Glyph* glyph = nullptr;
    float size = 0;
    float advance = 0;
    float x = 0;
    int line = 0;
};

struct Line {
    int begin = 0, end = 0;  // items [begin, end)
    float width = 0;
    float size = 0;  // largest size on the line
};

struct Laid {
    std::vector<Item> items;
    std::vector<Line> lines;
    float width = 0, height = 0;
};

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

// Lays characters out in lines at `size`, breaking at `wrapWidth` when it is positive.
Laid LayOut(const std::vector<StyledChar>& chars, const TextStyle& style, float size, float wrapWidth) {
    Laid out;
    Font* font = style.font.get();
    // Sizes from tags follow the best-fit size: with a style size of 40 laid out at 20, a tag of
    // 30 becomes 15.
    const float scale = style.size > 0 ? size / style.size : 1;
    out.items.reserve(chars.size());
    int line = 0, lineStart = 0, lastSpace = -1;
    float x = 0;
    for (const StyledChar& ch : chars) {
        Item it;
        it.ch = ch;
        it.size = ch.size > 0 ? ch.size * scale : size;
        if (ch.character != '\n' && font) {
            it.glyph = font->Find(ch.character);
            // A character the font lacks shows as '?'; if that is missing too, the item stays
            // without a glyph and takes no width.
            if (!it.glyph) it.glyph = font->Find(U'?');
        }
        it.advance = it.glyph ? it.glyph->advance * it.size + (ch.bold ? it.size * kBoldWiden : 0) : 0;
        const int index = static_cast<int>(out.items.size());
        if (ch.character == '\n') {
            // The line break is kept as an item of the line it ends, so items match the input
            // characters one to one.
            it.x = x;
            it.line = line;
            out.items.push_back(it);
            ++line;
            lineStart = index + 1;
            lastSpace = -1;
            x = 0;
            continue;
        }
        // Spaces may run past the edge, since trailing ones do not count as width. Requiring an
        // earlier item on the line keeps at least one character per line, however narrow the wrap
        // width, and the small tolerance absorbs rounding.
        bool overflow =
            wrapWidth > 0 && !IsSpace(ch.character) && index > lineStart && x + it.advance > wrapWidth + 1e-3f;
        if (overflow) {
            // Break after the last space of the line, or before this character when the word fills the line.
            int from = lastSpace >= lineStart ? lastSpace + 1 : index;
            ++line;
            // The part of the word already placed moves to the new line and starts at 0. With
            // advances of 10 and a width of 50, "abc defgh" overflows at 'e': 'd' moves from 40 to
            // 0, x drops from 50 to 10, and 'e' lands at 10.
            float shift = from < index ? out.items[from].x : x;
            for (int k = from; k < index; ++k) {
                out.items[k].line = line;
                out.items[k].x -= shift;
            }
            x -= shift;
            lineStart = from;
            lastSpace = -1;
        }
        it.x = x;
        it.line = line;
        if (IsSpace(ch.character)) lastSpace = index;
        out.items.push_back(it);
        x += it.advance;
    }
    // Lines, their widths (trailing spaces do not count) and sizes.
    out.lines.resize(line + 1);
    // A begin of -1 marks a line that has received no item yet.
    for (auto& l : out.lines) l.begin = -1;
    for (int i = 0; i < static_cast<int>(out.items.size()); ++i) {
        const Item& it = out.items[i];
        Line& l = out.lines[it.line];
        if (l.begin < 0) l.begin = i;
        l.end = i + 1;
        if (it.ch.character != '\n') l.size = std::max(l.size, it.size);
        if (!IsSpace(it.ch.character) && it.ch.character != '\n') l.width = std::max(l.width, it.x + it.advance);
    }
    for (auto& l : out.lines) {
        // Only the last line can be without items, after a final line break or for empty text; it
        // gets an empty range at the end.
        if (l.begin < 0) l.begin = l.end = static_cast<int>(out.items.size());
        // A line holding nothing but its line break still takes up height, at the base size.
        if (l.size <= 0) l.size = size;
        out.width = std::max(out.width, l.width);
    }
    if (font) {
        // There is at least one line here, so front and back are valid. Each further line adds a
        // step scaled by its own largest size, the same step Build uses to move the baseline down.
        out.height = font->Ascender() * out.lines.front().size - font->Descender() * out.lines.back().size;
        for (size_t i = 1; i < out.lines.size(); ++i)
            out.height += font->LineHeight() * style.lineSpacing * out.lines[i].size;
    }
    return out;
}

bool Fits(const Laid& laid, const Vector4& rect) {
    return laid.width <= rect.z + 1e-3f && laid.height <= rect.w + 1e-3f;
}
}  // namespace

Vector2 TextLayout::Measure(const std::string& text, const TextStyle& style, float wrapWidth) {
    // Best fit plays no part here: the text is measured at the style's own size.
    Laid laid = LayOut(ParseRichText(text, style.richText), style, style.size, style.wrap ? wrapWidth : 0);
    return {laid.width, laid.height};
}

void TextLayout::Build(const std::string& text, const TextStyle& style, const Vector4& rect, TextMeshData& out) {
    out = TextMeshData{};
    const std::vector<StyledChar> chars = ParseRichText(text, style.richText);
    const float wrapWidth = style.wrap ? rect.z : 0;
    float size = style.size;
    Laid laid;
    if (style.bestFit && style.maxSize >= style.minSize) {
        // The largest whole size that fits; the smallest one when none does.
        int lo = static_cast<int>(std::ceil(style.minSize)), hi = static_cast<int>(std::floor(style.maxSize));
        size = static_cast<float>(lo);
        // A binary search over whole sizes, relying on a text that fits at one size also fitting
        // at smaller ones. From 10 to 120 it tries 65 first, then 92 if that fits or 37 if not.
        while (lo <= hi) {
            int mid = (lo + hi) / 2;
            if (Fits(LayOut(chars, style, static_cast<float>(mid), wrapWidth), rect)) {
                size = static_cast<float>(mid);
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
    }
    // Laid out once more at the chosen size, because the search's last trial may have been one
    // that did not fit.
    laid = LayOut(chars, style, size, wrapWidth);
    out.fontSize = size;
    out.size = {laid.width, laid.height};
    // Without a font the font size and measured size are set, but there are no glyphs, lines or
    // vertices.
    if (!style.font) return;

    const Font& font = *style.font;
    // Y grows upwards. An alignment factor of 0 puts the block's bottom on the rectangle's bottom
    // edge, and 1 puts its top on the top edge. Text larger than the rectangle spills out by the
    // same rule.
    float top = rect.y + laid.height + (rect.w - laid.height) * AlignmentY(style.alignment);
    float baseline = top - font.Ascender() * laid.lines.front().size;
    // Starts inverted, so the first visible quad sets both corners.
    Vector2 lo(1e30f), hi(-1e30f);
    for (size_t li = 0; li < laid.lines.size(); ++li) {
        const Line& line = laid.lines[li];
        if (li > 0) baseline -= font.LineHeight() * style.lineSpacing * line.size;
        float left = rect.x + (rect.z - line.width) * AlignmentX(style.alignment);
        // Glyphs are appended in item order, so the current glyph count is the index of this
        // line's first glyph.
        TextLineInfo info{static_cast<int>(out.glyphs.size()), line.end - line.begin, line.width, baseline};
        out.lines.push_back(info);
        for (int i = line.begin; i < line.end; ++i) {
            const Item& it = laid.items[i];
            GlyphInfo g;
            g.character = it.ch.character;
            g.line = static_cast<int>(li);
            g.baseline = baseline;
            g.bold = it.ch.bold;
            g.hasTagColor = it.ch.hasColor;
            g.color = it.ch.hasColor ? it.ch.color.WithAlpha(it.ch.color.a * style.color.a) : style.color;
            // A box of the advance by the font size, standing on the baseline; it remains for
            // glyphs without an image, and visible ones replace it with their quad.
            g.bottomLeft = {left + it.x, baseline};
            g.topRight = {left + it.x + it.advance, baseline + it.size};
            const Font::Glyph* gl = it.glyph;
            if (gl && gl->texture && gl->size.x > 0 && !IsSpace(it.ch.character)) {
                g.visible = true;
                g.vertexIndex = static_cast<int>(out.vertices.size());
                Vector2 a(left + it.x + gl->offset.x * it.size, baseline + gl->offset.y * it.size);
                Vector2 b = a + gl->size * it.size;
                g.bottomLeft = a;
                g.topRight = b;
                // Corner order is bottom left, top left, top right, bottom right. Recolor and the
                // drawing code rely on four consecutive vertices per glyph.
                out.vertices.push_back({{a.x, a.y, 0}, {gl->uv.x, gl->uv.y}, g.color});
                out.vertices.push_back({{a.x, b.y, 0}, {gl->uv.x, gl->uv.w}, g.color});
                out.vertices.push_back({{b.x, b.y, 0}, {gl->uv.z, gl->uv.w}, g.color});
                out.vertices.push_back({{b.x, a.y, 0}, {gl->uv.z, gl->uv.y}, g.color});
                out.textures.push_back(gl->texture);
                lo = glm::min(lo, a);
                hi = glm::max(hi, b);
            }
            out.glyphs.push_back(g);
        }
    }
    out.bounds = out.vertices.empty() ? Vector4(0) : Vector4(lo.x, lo.y, hi.x, hi.y);
}

void TextLayout::Recolor(TextMeshData& data, const Color& color) {
    for (GlyphInfo& g : data.glyphs) {
        g.color = g.hasTagColor ? g.color.WithAlpha(color.a) : color;
        // Glyphs without a quad have index -1 and only their stored colour changes.
        if (g.vertexIndex >= 0)
            for (int k = 0; k < 4; ++k) data.vertices[g.vertexIndex + k].color = g.color;
    }
}

namespace {

// Calls `each` with every glyph that has a quad, and its texture.
template <typename Each>
void ForQuads(const TextMeshData& data, Each&& each) {
    // Textures have no entry for invisible glyphs, so they are counted separately from the glyph
    // index. Quads reaching past the end of the vertices are skipped.
    size_t visible = 0;
    for (const GlyphInfo& g : data.glyphs)
        if (g.vertexIndex >= 0 && g.vertexIndex + 3 < static_cast<int>(data.vertices.size()))
            each(g, data.textures[visible++]);
}

bool Holds(const TextDrawCache& cache, const TextMeshData& data, const Matrix4& toWorld, const Color& tint,
           const Color& outlineColor, float outlineWidth) {
    // The cheap comparisons come first, and the vertex counts must match before the element-wise
    // comparison may run. Comparing the vertices themselves also catches a caller that moved or
    // recoloured them after Build.
    if (!cache.filled || cache.toWorld != toWorld || !(cache.tint == tint) || !(cache.outlineColor == outlineColor) ||
        cache.outlineWidth != outlineWidth || cache.fontSize != data.fontSize || cache.textures != data.textures ||
        cache.source.size() != data.vertices.size() ||
        !std::equal(cache.source.begin(), cache.source.end(), data.vertices.begin(),
                    [](const Vertex2D& a, const Vertex2D& b) { return std::memcmp(&a, &b, sizeof(Vertex2D)) == 0; }))
        return false;
    size_t quad = 0;
    bool same = true;
    ForQuads(data, [&](const GlyphInfo& g, const Texture*) {
        // Boldness adds quads when drawing but does not show in the vertices, so it has to be
        // compared here.
        same = same && quad < cache.quads.size() && cache.quads[quad] == TextDrawCache::Quad{g.vertexIndex, g.bold};
        ++quad;
    });
    // The count check catches a cache that holds more quads than the mesh now has.
    return same && quad == cache.quads.size();
}

void Fill(TextDrawCache& cache, const TextMeshData& data, const Matrix4& toWorld, const Color& tint,
          const Color& outlineColor, float outlineWidth) {
    // These copies of the inputs are what Holds compares against, so anything new that affects the
    // drawn vertices must be stored here and checked there.
    cache.source = data.vertices;
    cache.textures = data.textures;
    cache.quads.clear();
    ForQuads(data, [&](const GlyphInfo& g, const Texture*) { cache.quads.push_back({g.vertexIndex, g.bold}); });
    cache.toWorld = toWorld;
    cache.tint = tint;
    cache.outlineColor = outlineColor;
    cache.outlineWidth = outlineWidth;
    cache.fontSize = data.fontSize;
    cache.filled = true;

    std::vector<Vertex2D>& out = cache.vertices;
    out.clear();
    cache.runs.clear();
    const float bold = data.fontSize * kBoldWiden;
    auto emit = [&](const GlyphInfo& g, const Texture* texture, Vector2 shift, const Color* color) {
        // A new run starts when the texture changes. Its end is provisional until the quad's
        // vertices are in; its start is the previous run's end.
        if (cache.runs.empty() || cache.runs.back().texture != texture) cache.runs.push_back({texture, out.size()});
        const Vertex2D* q = &data.vertices[g.vertexIndex];
        // Two triangles per quad, 0-1-2 and 0-2-3, sharing the diagonal from bottom left to top
        // right.
        static constexpr int kOrder[6] = {0, 1, 2, 0, 2, 3};
        for (int k : kOrder) {
            Vertex2D v = q[k];
            // An override colour still takes the glyph's alpha, so the outline fades along with
            // the text.
            Color c = color ? color->WithAlpha(color->a * v.color.a) : v.color;
            v.color = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
            v.position = Vector3(toWorld * Vector4(v.position.x + shift.x, v.position.y + shift.y, v.position.z, 1));
            out.push_back(v);
        }
        cache.runs.back().end = out.size();
    };
    if (outlineWidth > 0 && outlineColor.a > 0) {
        // The outline is the glyph drawn in the outline colour around a ring, behind all faces.
        const int steps = outlineWidth > data.fontSize * 0.06f ? 16 : 8;
        Vector2 ring[16];
        for (int s = 0; s < steps; ++s) {
            float a = 6.2831853f * s / steps;
            ring[s] = Vector2(std::cos(a) * outlineWidth, std::sin(a) * outlineWidth);
        }
        // All outlines are emitted before the first face; otherwise a glyph's outline would cover
        // its neighbour's face.
        ForQuads(data, [&](const GlyphInfo& g, const Texture* texture) {
            for (int s = 0; s < steps; ++s) {
                emit(g, texture, ring[s], &outlineColor);
                if (g.bold) emit(g, texture, ring[s] + Vector2(bold, 0), &outlineColor);
            }
        });
    }
    ForQuads(data, [&](const GlyphInfo& g, const Texture* texture) {
        emit(g, texture, {0, 0}, nullptr);
        if (g.bold) emit(g, texture, {bold, 0}, nullptr);
    });
}

}  // namespace

void TextLayout::Draw(QuadBatch& batch, const TextMeshData& data, const Matrix4& toWorld, const Color& tint,
                      const Color& outlineColor, float outlineWidth, TextDrawCache& cache) {
    if (!Holds(cache, data, toWorld, tint, outlineColor, outlineWidth))
        Fill(cache, data, toWorld, tint, outlineColor, outlineWidth);
    // Runs store only their ends, so they must be walked in order from the first vertex.
    size_t from = 0;
    for (const TextDrawCache::Run& run : cache.runs) {
        batch.Triangles(run.texture, cache.vertices.data() + from, run.end - from);
        from = run.end;
    }
}

}  // namespace eng
