#pragma once
// A sprite in a rectangle: stretched (simple), nine-sliced so that its corners keep their size (sliced), or
// partly shown for bars and timers (filled). Without a sprite it is a plain rectangle of its colour.
#include <memory>

#include "engine/ui/graphic.h"

namespace eng {

enum class ImageType { Simple, Sliced, Filled };
ENG_ENUM_NAMES(ImageType, Simple, Sliced, Filled)
enum class FillMethod { Horizontal, Vertical, Radial360 };
ENG_ENUM_NAMES(FillMethod, Horizontal, Vertical, Radial360)

class Image : public Graphic {
  public:
    std::shared_ptr<Sprite> sprite;
    ImageType imageType = ImageType::Simple;  // "type" names the component in data
    bool preserveAspect = false;              // simple and filled: fit the sprite's shape inside the rectangle
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;  // 0..1
    // Where filling starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    // Radial360: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;  // radial only
    bool fillCenter = true;     // sliced only: false leaves the middle empty (frames)
    ENG_FIELDS_BASE(Graphic, sprite, imageType, preserveAspect, fillMethod, fillAmount, fillOrigin, fillClockwise,
                    fillCenter)

    // Sizes the rectangle to the sprite's own size in canvas units.
    void SetNativeSize();

  protected:
    void BuildMesh(std::vector<Vertex2D>& out, const Texture*& texture) override;

  private:
    Vector4 DrawRect() const;
    void BuildSliced(std::vector<Vertex2D>& out, const Vector4& r) const;
    void BuildFilled(std::vector<Vertex2D>& out, const Vector4& r) const;
    void BuildRadial(std::vector<Vertex2D>& out, const Vector4& r) const;
};

}  // namespace eng
