#pragma once
// A font file (.otf, .ttf) with its glyphs rasterised on demand into one coverage atlas. Metrics are given
// per unit of font size: a glyph's advance of 0.5 is half the size wide. A character the font lacks comes
// from its fallbacks, in order; they are named in an optional <name>.font.json beside the file:
//   {"fallbacks": ["fonts/Dosis-ExtraBold"]}
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/render/draw2d.h"

namespace eng {

class Font : public Asset {
  public:
    // One character's shape, in units of the font size (y up from the baseline).
    struct Glyph {
        float advance = 0;
        Vector2 offset{0, 0};  // lower left corner of the image from the pen position
        Vector2 size{0, 0};    // of the image; zero for blanks such as the space
        Vector4 uv{0, 0, 0, 0};
        const Texture* texture = nullptr;
        const Font* font = nullptr;  // the font that had it (this one or a fallback)
    };

    // Glyphs are rasterised at this many pixels per font size unit.
    static constexpr int kPixelSize = 64;

    ~Font() override;
    // Opens a font file; nullptr with `error` set when FreeType cannot read it.
    static std::shared_ptr<Font> Open(const std::string& file, std::string& error);
    // Lets Assets load fonts by path, with their fallbacks ("fonts/CherryBomb-Regular").
    static void RegisterLoader();

    // The glyph for a character from this font or a fallback; nullptr when none has it.
    const Glyph* Find(char32_t c);
    // Whether this font itself (not a fallback) has the character.
    bool HasGlyph(char32_t c) const;
    // Distance from the baseline up to the top of the tallest letters, and down (negative) to the lowest.
    float Ascender() const { return _ascender; }
    float Descender() const { return _descender; }
    // Baseline to baseline.
    float LineHeight() const { return _lineHeight; }
    // The coverage atlas (Alpha8) that this font's glyphs live in.
    const std::shared_ptr<Texture>& Atlas() const { return _atlas; }

    std::vector<std::shared_ptr<Font>> fallbacks;

  private:
    struct Face;
    const Glyph* Rasterise(char32_t c);
    bool Place(int w, int h, int& x, int& y);

    std::unique_ptr<Face> _face;
    std::map<char32_t, Glyph> _glyphs;
    std::shared_ptr<Texture> _atlas;
    float _ascender = 0.8f, _descender = -0.2f, _lineHeight = 1.2f;
    int _shelfX = 0, _shelfY = 0, _shelfHeight = 0;
    bool _full = false;
};

}  // namespace eng
