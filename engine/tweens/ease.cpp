/*
 * Turns a tween's linear progress into eased progress by passing it to the GLM easing function
 * that matches the requested curve. Progress is clamped and both ends are answered first, so the
 * curve functions only work on the values in between. It keeps no state: the result depends on the
 * two arguments alone.
 */
#include "engine/tweens/ease.h"

#include <glm/gtx/easing.hpp>

namespace eng {

float Evaluate(Ease ease, float t) {
    t = Clamp01(t);
    // The curves are exact at their ends; pinning them keeps a finished tween exactly on its end value.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // An In curve starts slowly and its Out twin mirrors it: at t = 0.5 InQuad gives 0.25 and
    // OutQuad gives 0.75.
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return glm::sineEaseIn(t);
        case Ease::OutSine:
            return glm::sineEaseOut(t);
        case Ease::InOutSine:
            return glm::sineEaseInOut(t);
        case Ease::InQuad:
            return glm::quadraticEaseIn(t);
        case Ease::OutQuad:
            return glm::quadraticEaseOut(t);
        case Ease::InOutQuad:
            return glm::quadraticEaseInOut(t);
        case Ease::InCubic:
            return glm::cubicEaseIn(t);
        case Ease::OutCubic:
            return glm::cubicEaseOut(t);
        case Ease::InOutCubic:
            return glm::cubicEaseInOut(t);
        case Ease::InQuart:
            return glm::quarticEaseIn(t);
        case Ease::OutQuart:
            return glm::quarticEaseOut(t);
        case Ease::InOutQuart:
            return glm::quarticEaseInOut(t);
        case Ease::InQuint:
            return glm::quinticEaseIn(t);
        case Ease::OutQuint:
            return glm::quinticEaseOut(t);
        case Ease::InOutQuint:
            return glm::quinticEaseInOut(t);
        case Ease::InExpo:
            return glm::exponentialEaseIn(t);
        case Ease::OutExpo:
            return glm::exponentialEaseOut(t);
        case Ease::InOutExpo:
            return glm::exponentialEaseInOut(t);
        case Ease::InCirc:
            return glm::circularEaseIn(t);
        case Ease::OutCirc:
            return glm::circularEaseOut(t);
        case Ease::InOutCirc:
            return glm::circularEaseInOut(t);
        case Ease::InElastic:
            return glm::elasticEaseIn(t);
        case Ease::OutElastic:
            return glm::elasticEaseOut(t);
        case Ease::InOutElastic:
            return glm::elasticEaseInOut(t);
        // The result is not clamped again, so callers must accept values outside 0..1: InBack at t
        // = 0.5 gives about -0.09.
        case Ease::InBack:
            return glm::backEaseIn(t);
        case Ease::OutBack:
            return glm::backEaseOut(t);
        case Ease::InOutBack:
            return glm::backEaseInOut(t);
        case Ease::InBounce:
            return glm::bounceEaseIn(t);
        case Ease::OutBounce:
            return glm::bounceEaseOut(t);
        case Ease::InOutBounce:
            return glm::bounceEaseInOut(t);
    }
    // Reached only by a value that is no enumerator, such as an integer cast to Ease; it then
    // moves linearly.
    return t;
}

}  // namespace eng
