/*
 * Evaluates keyed numbers and colours over a lifetime and converts ranges to and from JSON. Both
 * Evaluate overloads share one key search and differ in the member they read and in the result for
 * an empty list. Each Write uses a single value when the ends are equal, which its Read turns back
 * into a constant.
 */
#include "engine/fx/curves.h"

namespace eng {

namespace {
template <class Key, class Value, class Get>
Value EvaluateKeys(const std::vector<Key>& keys, float t, Value none, Get get) {
    if (keys.empty()) return none;
    if (t <= keys.front().time) return get(keys.front());
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        // The first key at or after t closes the segment, so keys must be in increasing time. Keys
        // of 1 at time 0 and 0 at time 1 give 0.75 at t = 0.25.
        if (t <= b.time) {
            float span = b.time - a.time;
            return Lerp(get(a), get(b), span > 0 ? (t - a.time) / span : 1.0f);
        }
    }
    return get(keys.back());
}
}  // namespace

float Evaluate(const std::vector<FloatKey>& keys, float t) {
    // Particle drawing multiplies this into the size, so 1 for an empty list leaves the size as it
    // was born.
    return EvaluateKeys(keys, t, 1.0f, [](const FloatKey& k) { return k.value; });
}

Color Evaluate(const std::vector<ColorKey>& keys, float t) {
    return EvaluateKeys(keys, t, Color::White(), [](const ColorKey& k) { return k.color; });
}

void Serializer<FloatRange>::Read(const Json& j, FloatRange& v, ReadContext& ctx) {
    if (j.IsNumber()) {
        v = FloatRange(static_cast<float>(j.AsNumber()));
        return;
    }
    const auto& a = j.AsArray();
    if (a.size() != 2) ctx.Fail("expected a number or two numbers");
    v = FloatRange(static_cast<float>(a[0].AsNumber()), static_cast<float>(a[1].AsNumber()));
}

Json Serializer<FloatRange>::Write(const FloatRange& v, const WriteContext&) {
    if (v.min == v.max) return static_cast<double>(v.min);
    Json a = Json::MakeArray();
    a.Push(static_cast<double>(v.min));
    a.Push(static_cast<double>(v.max));
    return a;
}

void Serializer<ColorRange>::Read(const Json& j, ColorRange& v, ReadContext& ctx) {
    // Two colours are an array of two colours; anything else is one colour (a string or 3 or 4 numbers).
    if (j.IsArray() && j.Size() == 2 && !j[0].IsNumber()) {
        Color lo, hi;
        ctx.Push("[0]");
        ReadValue(j[0], lo, ctx);
        ctx.Pop();
        ctx.Push("[1]");
        ReadValue(j[1], hi, ctx);
        ctx.Pop();
        // The range is replaced only once both ends have been read.
        v = ColorRange(lo, hi);
        return;
    }
    Color c;
    ReadValue(j, c, ctx);
    v = ColorRange(c);
}

Json Serializer<ColorRange>::Write(const ColorRange& v, const WriteContext& ctx) {
    if (v.min == v.max) return WriteValue(v.min, ctx);
    Json a = Json::MakeArray();
    a.Push(WriteValue(v.min, ctx));
    a.Push(WriteValue(v.max, ctx));
    return a;
}

}  // namespace eng
