#pragma once
// Text on a 3-D object, drawn by the cameras that draw its node's layer. It lies in the node's x-y plane,
// facing -z, `characterSize` world units per unit of font size.
#include <string>

#include "engine/core/reflect.h"
#include "engine/scene/component.h"
#include "engine/text/text_layout.h"

namespace eng {

class TextMesh : public Component, public CameraDrawer {
  public:
    std::string text;
    std::shared_ptr<Font> font;  // empty: fonts/Dosis-ExtraBold
    float fontSize = 40;
    float characterSize = 0.01f;
    Color color = Color::White();
    Alignment alignment = Alignment::MiddleCenter;
    Vector2 areaSize{0, 0};  // in font units, centred on the node; a width of 0 never wraps
    float lineSpacing = 1;
    bool richText = true;
    Color outlineColor = Color::Black();
    float outlineWidth = 0;
    int drawOrder = 0;
    ENG_FIELDS(text, font, fontSize, characterSize, color, alignment, areaSize, lineSpacing, richText, outlineColor,
               outlineWidth, drawOrder)

    Color GetColor() const { return color; }
    void SetColor(const Color& c) { color = c; }
    void SetText(std::string value) { text = std::move(value); }
    // Glyphs, lines and bounds as laid out now (in font units, before characterSize).
    const TextMeshData& TextInfo();

    void Draw(QuadBatch& batch) override;
    int DrawLayer() const override;
    int DrawOrder() const override { return drawOrder; }

  private:
    struct Key {
        std::string text;
        const Font* font = nullptr;
        float size = 0, lineSpacing = 0;
        Color color;
        Alignment alignment = Alignment::MiddleCenter;
        Vector2 area{0, 0};
        bool rich = false;
        bool operator==(const Key&) const = default;
    };
    Key _built;
    bool _hasMesh = false;
    TextMeshData _mesh;
    TextDrawCache _drawn;
};

}  // namespace eng
