#pragma once
// Value tweens that belong to an object: killing the object's tweens stops them, and they end with it.
// No game feature calls them; they are the kit's service for screens that animate numbers.
#include <functional>

#include "engine/core/math.h"
#include "engine/scene/object.h"
#include "engine/tweens/tween.h"

namespace PellunKit::UIView {

class ValueTweenExt {
  public:
    // A delayed call that dies with its target.
    static eng::Tween DOInvoke(const eng::Object* targetObject, float delay, std::function<void()> callback);
    static eng::Tween DOInt(const eng::Object* targetObject, int startValue, int endValue, float time,
                            std::function<void(int)> onUpdate = {});
    static eng::Tween DOFloat(const eng::Object* targetObject, float startValue, float endValue, float time,
                              std::function<void(float)> onUpdate = {});
    static eng::Tween DOVector2(const eng::Object* targetObject, eng::Vector2 start, eng::Vector2 end, float time,
                                std::function<void(eng::Vector2)> onUpdate = {});
    static eng::Tween DOVector3(const eng::Object* targetObject, eng::Vector3 start, eng::Vector3 end, float time,
                                std::function<void(eng::Vector3)> onUpdate = {});
    // A float tween with a target of its own: a node named "Float Tween" that lives while the tween runs.
    static eng::Tween DOFloat(float from, float to, float duration, std::function<void(float)> onVirtualUpdate);
};

}  // namespace PellunKit::UIView
