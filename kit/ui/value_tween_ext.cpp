/*
 * Builds tweens on eng::tween::Value and gives each one a target object. The typed versions differ
 * only in the value they interpolate, and they pass their update callback through OrNothing first.
 * The DOFloat without a target makes a node, hands it to the targeted DOFloat and destroys it on
 * completion.
 */
#include "kit/ui/value_tween_ext.h"

#include "engine/scene/node.h"
#include "engine/tweens/tweens.h"

namespace PellunKit::UIView {

namespace {
// The header's default onUpdate is an empty std::function, and calling one throws
// std::bad_function_call, so an empty one is swapped for a lambda that ignores the value.
template <class T>
std::function<void(T)> OrNothing(std::function<void(T)> f) {
    return f ? f : [](T) {};
}
}  // namespace

eng::Tween ValueTweenExt::DOInvoke(const eng::Object* targetObject, float delay, std::function<void()> callback) {
    // The range 0 to 5 reaches only an update that ignores it; `delay` is the tween's duration, so
    // its completion times the call.
    return eng::tween::Value(0.0f, 5.0f, delay, [](float) {}).SetTarget(targetObject).OnComplete(std::move(callback));
}

eng::Tween ValueTweenExt::DOInt(const eng::Object* targetObject, int startValue, int endValue, float time,
                                std::function<void(int)> onUpdate) {
    return eng::tween::Value(startValue, endValue, time, OrNothing(std::move(onUpdate))).SetTarget(targetObject);
}

eng::Tween ValueTweenExt::DOFloat(const eng::Object* targetObject, float startValue, float endValue, float time,
                                  std::function<void(float)> onUpdate) {
    return eng::tween::Value(startValue, endValue, time, OrNothing(std::move(onUpdate))).SetTarget(targetObject);
}

eng::Tween ValueTweenExt::DOVector2(const eng::Object* targetObject, eng::Vector2 start, eng::Vector2 end, float time,
                                    std::function<void(eng::Vector2)> onUpdate) {
    return eng::tween::Value(start, end, time, OrNothing(std::move(onUpdate))).SetTarget(targetObject);
}

eng::Tween ValueTweenExt::DOVector3(const eng::Object* targetObject, eng::Vector3 start, eng::Vector3 end, float time,
                                    std::function<void(eng::Vector3)> onUpdate) {
    return eng::tween::Value(start, end, time, OrNothing(std::move(onUpdate))).SetTarget(targetObject);
}

eng::Tween ValueTweenExt::DOFloat(float from, float to, float duration, std::function<void(float)> onVirtualUpdate) {
    eng::Node* holder = eng::Node::Create("Float Tween");
    // The completion callback captures a handle because the node may already be gone by then.
    eng::Handle<eng::Node> h(holder);
    return DOFloat(holder, from, to, duration, std::move(onVirtualUpdate)).OnComplete([h] {
        if (h) eng::Node::Destroy(h.Get());
    });
}

}  // namespace PellunKit::UIView
