#pragma once
// Bends a line of text along a curve: each glyph is lifted by the curve's height at its place across the text
// and turned to follow its slope. It re-warps every tenth of a second while enabled, so changes of the text, the
// curve or its scale show at once.
#include <vector>

#include "engine/core/reflect.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace UI {

// A key of a curve: a value at a time, with the slopes on either side (0 unless set).
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    ENG_FIELDS(time, value, inTangent, outTangent)
};

// A smooth curve through its keys (Hermite between neighbours); outside its keys it holds the end values.
struct AnimationCurve {
    std::vector<Keyframe> keys;
    ENG_FIELDS(keys)
    float Evaluate(float t) const;
};

class CurveTextMesh : public eng::Component {
  public:
    eng::Handle<eng::Text> m_TextComponent;
    AnimationCurve VertexCurve{{{0, 0}, {0.25f, 2}, {0.5f, 0}, {0.75f, 2}, {1, 0}}};
    float AngleMultiplier = 1;  // kept for the data; the warp does not use it
    float SpeedMultiplier = 1;  // likewise
    float CurveScale = 1;
    ENG_FIELDS(m_TextComponent, VertexCurve, AngleMultiplier, SpeedMultiplier, CurveScale)

    static AnimationCurve CopyAnimationCurve(const AnimationCurve& curve) { return curve; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // One warp of the glyphs from their flat places.
    void Warp();

  private:
    static eng::Routine WarpText(eng::Handle<CurveTextMesh> self);
    eng::RoutineHandle _warp;
};

}  // namespace UI
