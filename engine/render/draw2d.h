#pragma once
// Textures, sprites and the quad batch through which interface graphics, world sprites, text and particles
// are drawn. Cameras draw their meshes first, then every CameraDrawer whose layer they draw.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/math.h"

namespace eng {

class Camera;
class Node;

// An image in memory, uploaded to the GPU when first drawn (so that loading needs no GL context).
class Texture : public Asset {
  public:
    enum class Format { Rgba8, Alpha8 };  // Alpha8: coverage only, drawn as white times the vertex colour
    // A texture from pixels (rows bottom to top, 4 bytes each for Rgba8, 1 for Alpha8).
    static std::shared_ptr<Texture> Create(int width, int height, Format format, const uint8_t* pixels,
                                           bool smooth = true);
    // An Rgba8 texture whose pixels `source` can make again (an image decoded from a file): it holds them in
    // memory only until the GPU has its copy, and asks `source` again when they are wanted after that.
    static std::shared_ptr<Texture> FromSource(int width, int height, std::vector<uint8_t> pixels,
                                               std::function<std::vector<uint8_t>()> source);
    ~Texture() override;
    // Replaces a block of pixels (same format), uploaded before the next draw.
    void Update(int x, int y, int width, int height, const uint8_t* pixels);
    int Width() const { return _width; }
    int Height() const { return _height; }
    Format GetFormat() const { return _format; }
    // The GL name, uploading first when needed; 0 without a GL context.
    unsigned GlName();
    // The pixels, rows bottom to top (made again from the source when they were let go after an upload).
    const std::vector<uint8_t>& Pixels() const;
    // Where the texture holds plain opaque white, so that untextured triangles can sample it there and share its
    // draw calls; negative when it holds none.
    Vector2 WhiteUv() const { return _whiteUv; }
    void SetWhiteUv(const Vector2& uv) { _whiteUv = uv; }

  private:
    void Restore() const;
    int _width = 0, _height = 0;
    Format _format = Format::Rgba8;
    bool _smooth = true;
    unsigned _gl = 0;
    mutable std::vector<uint8_t> _pixels;
    std::function<std::vector<uint8_t>()> _source;
    Vector2 _whiteUv{-1, -1};
    // The block changed since the last upload: x and y from, x and y to (empty when from is not below to). A
    // texture already on the GPU sends only that block, so that a page or a glyph atlas that gains a little sends
    // a little.
    int _dirty[4] = {0, 0, 0, 0};
};

// A part of a texture with its size in pixels and nine-slice borders (left, bottom, right, top, pixels).
// Loaded from .svg or .png; an optional <name>.sprite.json beside it gives "border" and "pixelsPerUnit".
class Sprite : public Asset {
  public:
    std::shared_ptr<Texture> texture;
    Vector4 uv{0, 0, 1, 1};  // u0, v0, u1, v1
    Vector2 size{0, 0};
    Vector4 border{0, 0, 0, 0};
    float pixelsPerUnit = 100;
};

// The pixels per unit at which the screen shows interface sprites (for the game's canvases, the window's pixels per
// canvas unit). SVG sprites loaded from then on are rasterised at their sidecar's scale, but never finer than this
// (rounded up to a quarter, and at least a quarter), so that none holds pixels the screen cannot show. 0, the
// default: at the sidecar's scale.
void SetSpriteDensity(float pixelsPerUnit);

struct Vertex2D {
    Vector3 position;
    Vector2 uv;
    Color color;
};

enum class BlendMode { Alpha, Additive };

// Collects triangles by texture and draws them in order. One batch serves one camera at a time.
class QuadBatch {
  public:
    virtual ~QuadBatch() = default;
    // Adds triangles (three vertices each) with `texture` (nullptr: plain white).
    virtual void Triangles(const Texture* texture, const Vertex2D* vertices, size_t count,
                           BlendMode blend = BlendMode::Alpha) = 0;
    // Adds a quad from four corners: bottom left, top left, top right, bottom right.
    void Quad(const Texture* texture, const Vertex2D (&corners)[4], BlendMode blend = BlendMode::Alpha);
    // Limits what follows to a rectangle of screen pixels (x, y, w, h); nested limits intersect.
    virtual void PushClip(const Vector4& screenRect) = 0;
    virtual void PopClip() = 0;
    // Draws what was added so far.
    virtual void Flush() = 0;
    // Draws the meshes on `node` (not its children) now, over what was drawn so far: 3-D models in screens.
    virtual void DrawMeshesOf(Node& node) = 0;
    // The camera being drawn for.
    virtual const Camera& CurrentCamera() const = 0;
};

// Something cameras draw after their meshes. Registers itself while alive.
class CameraDrawer {
  public:
    CameraDrawer();
    virtual ~CameraDrawer();
    CameraDrawer(const CameraDrawer&) = delete;
    CameraDrawer& operator=(const CameraDrawer&) = delete;
    // Draws for `camera` (only called when the camera draws DrawLayer()).
    virtual void Draw(QuadBatch& batch) = 0;
    virtual int DrawLayer() const = 0;
    // Lower first; equal orders draw in registration order.
    virtual int DrawOrder() const { return 0; }
    // True for a drawer that draws the tree under its node (a canvas).
    virtual bool DrawsTree() const { return false; }
    // Called by a drawer that DrawsTree() at this drawer's place in its tree; drawers that draw apart ignore it.
    virtual void DrawInTree(QuadBatch& /*batch*/) {}
    // Drawers that take part now, in order; for the renderer.
    static std::vector<CameraDrawer*> Active();
};

}  // namespace eng
