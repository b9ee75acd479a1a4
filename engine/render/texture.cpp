// Textures in memory and on the GPU, and the loaders of images and sprites.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/render/atlas.h"
#include "engine/render/draw2d.h"
#include "engine/render/gl.h"

namespace eng {

namespace {

// The context generation each texture was uploaded under.
std::unordered_map<const Texture*, int>& UploadEpochs() {
    static std::unordered_map<const Texture*, int> epochs;
    return epochs;
}

size_t BytesPerPixel(Texture::Format f) { return f == Texture::Format::Rgba8 ? 4 : 1; }

struct SpriteSettings {
    Vector4 border{0, 0, 0, 0};  // in the file's own units (SVG units or PNG pixels)
    float pixelsPerUnit = 100;   // the same
    float scale = 1;             // SVG: rasterise at this many pixels per unit
    std::string atlas;           // the group of atlas pages to pack the sprite into; empty: a texture of its own
    ENG_FIELDS(border, pixelsPerUnit, scale, atlas)
};

SpriteSettings SettingsFor(const std::string& file) {
    SpriteSettings settings;
    auto dot = file.find_last_of('.');
    std::string sidecar = file.substr(0, dot) + ".sprite.json";
    if (!Assets::FileExists(sidecar)) return settings;
    ReadJson(Assets::ParseJsonFile(sidecar), settings, sidecar);
    if (!(settings.scale > 0) || settings.scale > 16)
        throw LoadError(sidecar + ": scale must be above 0 and at most 16");
    if (!(settings.pixelsPerUnit > 0)) throw LoadError(sidecar + ": pixelsPerUnit must be above 0");
    return settings;
}

bool IsSvg(const std::string& file) { return file.size() > 4 && file.compare(file.size() - 4, 4, ".svg") == 0; }

// The screen's pixels per sprite unit; 0: no limit.
float spriteDensity = 0;

// The scale an SVG sprite is rasterised at: its sidecar's, capped by what the screen shows.
float RasterScale(float sidecarScale) {
    if (!(spriteDensity > 0)) return sidecarScale;
    const float cap = std::max(0.25f, std::ceil(spriteDensity * 4) / 4);
    return std::min(sidecarScale, cap);
}

// The width and height an SVG document declares on its root element, in its own units; false when they are not
// plain numbers (the document is then rasterised once at its own size to learn it).
bool DeclaredSvgSize(const std::string& bytes, float& width, float& height) {
    const size_t open = bytes.find("<svg");
    const size_t close = open == std::string::npos ? open : bytes.find('>', open);
    if (close == std::string::npos) return false;
    const std::string tag = bytes.substr(open, close - open);
    auto number = [&tag](const char* name, float& out) {
        const std::string key = std::string(" ") + name + "=\"";
        size_t at = tag.find(key);
        if (at == std::string::npos) return false;
        at += key.size();
        const size_t end = tag.find('"', at);
        if (end == std::string::npos) return false;
        std::string text = tag.substr(at, end - at);
        if (text.size() > 2 && text.compare(text.size() - 2, 2, "px") == 0) text.resize(text.size() - 2);
        char* rest = nullptr;
        out = std::strtof(text.c_str(), &rest);
        return rest && *rest == 0 && !text.empty() && out > 0;
    };
    return number("width", width) && number("height", height);
}

// An image's pixels in memory, rows bottom to top.
struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
};

// Decodes a PNG or SVG (at `scale`) into RGBA pixels.
Image DecodeImage(const std::string& file, float scale) {
    std::string bytes = Assets::ReadFile(file);
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = nullptr;
    if (IsSvg(file)) {
        float docW = 0, docH = 0;
        if (scale == 1) {
            surface = IMG_LoadSVG_RW(rw);
        } else if (DeclaredSvgSize(bytes, docW, docH)) {
            // Rasterised once, at the size wanted.
            surface = IMG_LoadSizedSVG_RW(rw, std::max(1, static_cast<int>(docW * scale + 0.5f)),
                                          std::max(1, static_cast<int>(docH * scale + 0.5f)));
        } else if ((surface = IMG_LoadSVG_RW(rw))) {
            int w = std::max(1, static_cast<int>(surface->w * scale + 0.5f));
            int h = std::max(1, static_cast<int>(surface->h * scale + 0.5f));
            SDL_FreeSurface(surface);
            SDL_RWseek(rw, 0, RW_SEEK_SET);
            surface = IMG_LoadSizedSVG_RW(rw, w, h);
        }
    } else {
        surface = IMG_LoadPNG_RW(rw);
    }
    SDL_RWclose(rw);
    if (!surface) throw LoadError(file + ": not a readable image (" + IMG_GetError() + ")");
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) throw LoadError(file + ": cannot convert the image (" + SDL_GetError() + ")");
    Image image{rgba->w, rgba->h, std::vector<uint8_t>(static_cast<size_t>(rgba->w) * rgba->h * 4)};
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)  // rows bottom to top
        std::memcpy(&image.pixels[static_cast<size_t>(rgba->h - 1 - y) * rgba->w * 4],
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

// A texture of a PNG or SVG (at `scale`), decoded again from its file should its pixels be wanted after upload.
std::shared_ptr<Texture> Decode(const std::string& file, float scale) {
    Image image = DecodeImage(file, scale);
    return Texture::FromSource(image.width, image.height, std::move(image.pixels),
                               [file, scale] { return DecodeImage(file, scale).pixels; });
}

}  // namespace

std::shared_ptr<Texture> Texture::Create(int width, int height, Format format, const uint8_t* pixels, bool smooth) {
    auto t = std::make_shared<Texture>();
    t->_width = std::max(0, width);
    t->_height = std::max(0, height);
    t->_format = format;
    t->_smooth = smooth;
    t->_pixels.assign(static_cast<size_t>(t->_width) * t->_height * BytesPerPixel(format), 0);
    if (pixels) std::memcpy(t->_pixels.data(), pixels, t->_pixels.size());
    t->_dirty[2] = t->_width;
    t->_dirty[3] = t->_height;
    return t;
}

std::shared_ptr<Texture> Texture::FromSource(int width, int height, std::vector<uint8_t> pixels,
                                             std::function<std::vector<uint8_t>()> source) {
    auto t = std::make_shared<Texture>();
    t->_width = std::max(0, width);
    t->_height = std::max(0, height);
    t->_pixels = std::move(pixels);
    t->_pixels.resize(static_cast<size_t>(t->_width) * t->_height * 4);
    t->_source = std::move(source);
    t->_dirty[2] = t->_width;
    t->_dirty[3] = t->_height;
    return t;
}

const std::vector<uint8_t>& Texture::Pixels() const {
    Restore();
    return _pixels;
}

void Texture::Restore() const {
    const size_t size = static_cast<size_t>(_width) * _height * BytesPerPixel(_format);
    if (!_source || _pixels.size() == size) return;
    try {
        _pixels = _source();
    } catch (const std::exception& e) {
        log::Error("a texture's pixels cannot be made again: {}", e.what());
    }
    _pixels.resize(size);  // blank rather than short, should the file have changed
}

Texture::~Texture() {
    auto it = UploadEpochs().find(this);
    if (it == UploadEpochs().end()) return;
    if (it->second == gl::Epoch() && gl::HasContext()) glDeleteTextures(1, &_gl);
    UploadEpochs().erase(it);
}

void Texture::Update(int x, int y, int width, int height, const uint8_t* pixels) {
    // Clipped to the texture, so that a block reaching past an edge cannot write outside it.
    int x0 = std::max(0, x), y0 = std::max(0, y);
    int x1 = std::min(_width, x + width), y1 = std::min(_height, y + height);
    if (!pixels || x1 <= x0 || y1 <= y0) return;
    Restore();
    _source = nullptr;  // the pixels are no longer the file's alone, so they stay in memory
    size_t bpp = BytesPerPixel(_format);
    for (int row = y0; row < y1; ++row)
        std::memcpy(&_pixels[(static_cast<size_t>(row) * _width + x0) * bpp],
                    pixels + ((static_cast<size_t>(row - y) * width) + (x0 - x)) * bpp,
                    static_cast<size_t>(x1 - x0) * bpp);
    if (_dirty[0] >= _dirty[2] || _dirty[1] >= _dirty[3]) {
        _dirty[0] = x0, _dirty[1] = y0, _dirty[2] = x1, _dirty[3] = y1;
    } else {
        _dirty[0] = std::min(_dirty[0], x0), _dirty[1] = std::min(_dirty[1], y0);
        _dirty[2] = std::max(_dirty[2], x1), _dirty[3] = std::max(_dirty[3], y1);
    }
}

unsigned Texture::GlName() {
    if (!gl::HasContext()) return 0;
    auto& epochs = UploadEpochs();
    auto it = epochs.find(this);
    const bool fresh = it == epochs.end() || it->second != gl::Epoch();
    if (!fresh && (_dirty[0] >= _dirty[2] || _dirty[1] >= _dirty[3])) return _gl;
    Restore();
    const bool rgba = _format == Format::Rgba8;
    const GLenum format = rgba ? GL_RGBA : GL_RED;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (fresh) {
        glGenTextures(1, &_gl);
        epochs[this] = gl::Epoch();
        glBindTexture(GL_TEXTURE_2D, _gl);
        glTexImage2D(GL_TEXTURE_2D, 0, rgba ? GL_RGBA8 : GL_R8, _width, _height, 0, format, GL_UNSIGNED_BYTE,
                     _pixels.empty() ? nullptr : _pixels.data());
        GLint filter = _smooth ? GL_LINEAR : GL_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        if (!rgba) {
            // Coverage only: white, with the coverage as alpha.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
        }
    } else if (!_pixels.empty()) {
        // Only the rows and columns that changed.
        const size_t bpp = BytesPerPixel(_format);
        glBindTexture(GL_TEXTURE_2D, _gl);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, _width);
        glTexSubImage2D(GL_TEXTURE_2D, 0, _dirty[0], _dirty[1], _dirty[2] - _dirty[0], _dirty[3] - _dirty[1], format,
                        GL_UNSIGNED_BYTE,
                        &_pixels[(static_cast<size_t>(_dirty[1]) * _width + static_cast<size_t>(_dirty[0])) * bpp]);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    }
    _dirty[0] = _dirty[1] = _dirty[2] = _dirty[3] = 0;
    // The GPU holds the only copy needed from here on; the source makes the pixels again if they are asked for.
    if (_source) std::vector<uint8_t>().swap(_pixels);
    return _gl;
}

void SetSpriteDensity(float pixelsPerUnit) { spriteDensity = pixelsPerUnit > 0 ? pixelsPerUnit : 0; }

void RegisterImageLoaders() {
    Assets::RegisterLoader<Texture>({".png", ".svg"}, [](const std::string& file, const std::string&) {
        return Decode(file, SettingsFor(file).scale);
    });
    Assets::RegisterLoader<Sprite>({".svg", ".png"}, [](const std::string& file, const std::string&) {
        SpriteSettings settings = SettingsFor(file);
        auto sprite = std::make_shared<Sprite>();
        float scale = IsSvg(file) ? RasterScale(settings.scale) : 1;
        Image image = DecodeImage(file, scale);
        sprite->size = {image.width, image.height};
        // Packed straight from the decoded pixels: the sprite never holds a copy of its own.
        if (settings.atlas.empty() ||
            !PackIntoAtlas(*sprite, image.pixels.data(), image.width, image.height, settings.atlas))
            sprite->texture = Texture::FromSource(image.width, image.height, std::move(image.pixels),
                                                  [file, scale] { return DecodeImage(file, scale).pixels; });
        // Rasterising finer changes the pixels, not the sprite's borders or its size in the world.
        sprite->border = settings.border * scale;
        sprite->pixelsPerUnit = settings.pixelsPerUnit * scale;
        return sprite;
    });
}

}  // namespace eng
