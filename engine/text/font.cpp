/*
 * Opens fonts through FreeType and draws each character into a shared atlas the first time it is
 * asked for. Find looks in the glyph cache, then in the font itself, then in the fallbacks;
 * Rasterise renders a new glyph, gets room from Place and caches the result. Space in the atlas is
 * never given back.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/core/log.h"

namespace eng {

namespace {
constexpr int kAtlasSize = 1024;
constexpr int kPadding = 2;  // blank pixels around each glyph, so that smoothing never bleeds in a neighbour
constexpr int kWhite = 4;

// Started once, on first use; after a failure it stays null, which Open checks.
FT_Library Library() {
    static FT_Library library = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) log::Error("FreeType could not start");
        return l;
    }();
    return library;
}
}  // namespace

struct Font::Face {
    FT_Face face = nullptr;
    ~Face() {
        if (face) FT_Done_Face(face);
    }
};

// Defined here, where Face is complete, as the unique_ptr needs that to delete it.
Font::~Font() = default;

std::shared_ptr<Font> Font::Open(const std::string& file, std::string& error) {
    FT_Library lib = Library();
    auto font = std::make_shared<Font>();
    font->_face = std::make_unique<Face>();
    if (!lib || FT_New_Face(lib, file.c_str(), 0, &font->_face->face) != 0) {
        error = "the font " + file + " cannot be read";
        return nullptr;
    }
    FT_Face f = font->_face->face;
    FT_Set_Pixel_Sizes(f, 0, kPixelSize);
    // Font units divided by the em give values per unit of size: 800 of 1000 is 0.8. With an em of
    // 0 the defaults stay.
    const float em = static_cast<float>(f->units_per_EM);
    if (em > 0) {
        font->_ascender = f->ascender / em;
        font->_descender = f->descender / em;
        font->_lineHeight = f->height / em;
    }
    std::vector<uint8_t> blank(static_cast<size_t>(kAtlasSize) * kAtlasSize, 0);
    font->_atlas = Texture::Create(kAtlasSize, kAtlasSize, Texture::Format::Alpha8, blank.data());
    // Full coverage in the first corner, which plain rectangles between labels sample to share the labels' calls.
    int x = 0, y = 0;
    font->Place(kWhite, kWhite, x, y);
    const std::vector<uint8_t> white(static_cast<size_t>(kWhite) * kWhite, 255);
    font->_atlas->Update(x, y, kWhite, kWhite, white.data());
    // The middle of the block, (2, 2) in pixels, so that smoothing reads only white texels.
    font->_atlas->SetWhiteUv({(x + kWhite * 0.5f) / kAtlasSize, (y + kWhite * 0.5f) / kAtlasSize});
    return font;
}

void Font::RegisterLoader() {
    static bool done = false;
    if (done) return;
    done = true;
    Assets::RegisterLoader<Font>({".otf", ".ttf"}, [](const std::string& file, const std::string& path) {
        std::string error;
        auto font = Open(file, error);
        if (!font) throw LoadError(error);
        // "fonts/A.ttf" has its optional side file at "fonts/A.font.json". Each fallback loads
        // through Assets and so brings its own fallbacks.
        std::string side = file.substr(0, file.rfind('.')) + ".font.json";
        if (Assets::FileExists(side)) {
            auto json = Assets::Load<JsonAsset>(path + ".font.json");
            if (json)
                if (const Json* list = json->json.Find("fallbacks"))
                    for (const Json& name : list->AsArray()) {
                        auto fallback = Assets::Load<Font>(name.AsString());
                        if (!fallback) throw LoadError(side + ": no font at '" + name.AsString() + "'");
                        font->fallbacks.push_back(fallback);
                    }
        }
        return font;
    });
}

bool Font::HasGlyph(char32_t c) const { return _face && FT_Get_Char_Index(_face->face, c) != 0; }

// A fallback's glyph is cached in that fallback and lies in its atlas, so one text can need
// several textures. Cached pointers stay valid as the map grows, since std::map does not move its
// elements.
const Font::Glyph* Font::Find(char32_t c) {
    if (auto it = _glyphs.find(c); it != _glyphs.end()) return &it->second;
    if (HasGlyph(c)) return Rasterise(c);
    for (auto& f : fallbacks)
        if (f && f.get() != this)
            if (const Glyph* g = f->Find(c)) return g;
    return nullptr;
}

// With _shelfX at 1000, a width of 40 would reach 1040, past 1024, so a new row starts above the
// tallest item of the last. On false, x and y are not set.
bool Font::Place(int w, int h, int& x, int& y) {
    // Shelves: glyphs fill a row left to right; a glyph that does not fit starts the next row.
    if (_shelfX + w > kAtlasSize) {
        _shelfY += _shelfHeight;
        _shelfX = 0;
        _shelfHeight = 0;
    }
    if (_shelfY + h > kAtlasSize || w > kAtlasSize) return false;
    x = _shelfX;
    y = _shelfY;
    _shelfX += w;
    _shelfHeight = std::max(_shelfHeight, h);
    return true;
}

const Font::Glyph* Font::Rasterise(char32_t c) {
    FT_Face f = _face->face;
    Glyph g;
    g.font = this;
    if (FT_Load_Char(f, c, FT_LOAD_RENDER) != 0) return nullptr;
    const FT_GlyphSlot slot = f->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    const float px = kPixelSize;
    // FreeType gives advances in 1/64 pixel: 2048 is 32 pixels, or 0.5 at 64 pixels per unit.
    g.advance = slot->advance.x / 64.0f / px;
    const int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
    // Blanks such as the space have no bitmap and keep just their advance.
    if (w > 0 && h > 0) {
        int x = 0, y = 0;
        if (!_full && Place(w + 2 * kPadding, h + 2 * kPadding, x, y)) {
            // FreeType's rows run top to bottom, the texture's bottom to top.
            std::vector<uint8_t> pixels(static_cast<size_t>(w) * h);
            // Rows are copied singly because the pitch, the step between rows, can differ from the
            // width.
            for (int row = 0; row < h; ++row)
                std::copy_n(bm.buffer + row * bm.pitch, w, pixels.data() + static_cast<size_t>(h - 1 - row) * w);
            _atlas->Update(x + kPadding, y + kPadding, w, h, pixels.data());
            g.texture = _atlas.get();
            // bitmap_top is the height of the top row above the baseline, so a top of 40 with 50
            // rows puts the lower edge at -10 pixels.
            g.offset = {slot->bitmap_left / px, (slot->bitmap_top - h) / px};
            g.size = {w / px, h / px};
            const float s = kAtlasSize;
            g.uv = {(x + kPadding) / s, (y + kPadding) / s, (x + kPadding + w) / s, (y + kPadding + h) / s};
        } else if (!_full) {
            // Set for good, so the warning comes once. Later glyphs are still cached with their
            // advance but without a texture, which keeps the text's spacing.
            _full = true;
            log::Warning("font {}: glyph atlas full, further characters are left blank", Path());
        }
    }
    return &(_glyphs[c] = g);
}

}  // namespace eng
