#pragma once
// Something a canvas draws in its node's rectangle: images and texts. Colours multiply with the alpha of
// enclosing canvas groups at draw time, so fading a group never rewrites its graphics' colours.
#include <vector>

#include "engine/core/reflect.h"
#include "engine/render/draw2d.h"
#include "engine/scene/component.h"

namespace eng {

class Graphic : public Component {
  public:
    Color color = Color::White();
    bool raycastTarget = true;  // takes pointer events and blocks what lies behind it
    ENG_FIELDS(color, raycastTarget)

    // The graphic's own colour (tweens read and write it through these two).
    Color GetColor() const { return color; }
    void SetColor(const Color& c) { color = c; }
    // The rectangle in the node's own space (x, y of the lower left corner, w, h).
    Vector4 LocalRect() const;
    // Adds the graphic's triangles in world space, with every vertex colour multiplied by `tint`.
    virtual void Draw(QuadBatch& batch, const Color& tint);
    // Whether a point in the node's own space hits the graphic; its rectangle by default.
    virtual bool HitTest(const Vector2& local) const;

  protected:
    // Fills triangles (three vertices each) in the node's own space, and the texture they use.
    virtual void BuildMesh(std::vector<Vertex2D>& out, const Texture*& texture);
    // Transforms local triangles to world space, tints them and hands them to the batch.
    void Submit(QuadBatch& batch, const Texture* texture, std::vector<Vertex2D>& vertices, const Color& tint,
                BlendMode blend = BlendMode::Alpha) const;
    // Appends a quad as two triangles, corners bottom left, top left, top right, bottom right.
    static void AddQuad(std::vector<Vertex2D>& out, const Vector2& lo, const Vector2& hi, const Vector2& uvLo,
                        const Vector2& uvHi, const Color& c);

  private:
    std::vector<Vertex2D> _scratch;
};

// Multiplies two colours channel by channel.
inline Color operator*(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace eng
