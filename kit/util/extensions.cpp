/*
 * Stateless geometry helpers that each make one pass over the points, with empty input handled
 * before any division or access to the first element.
 */
#include "kit/util/extensions.h"

#include <algorithm>
#include <cmath>

int Vector2Extensions::GetIndexOfClosestPoint(std::span<const eng::Vector2> collection, eng::Vector2 point) {
    int best = 0;
    float bestDistance = 0;
    for (size_t i = 0; i < collection.size(); ++i) {
        eng::Vector2 d = collection[i] - point;
        float distance = d.x * d.x + d.y * d.y;
        // The first point seeds the best distance, and the strict comparison keeps the earlier of
        // equals: squared distances 4, 1, 1 give index 1.
        if (i == 0 || distance < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = distance;
        }
    }
    return best;
}

eng::Vector3 Vector3Extensions::Abs(eng::Vector3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

// The sign is dropped: (-5, 2, 3) gives 5.
float Vector3Extensions::Max(eng::Vector3 v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

PointBounds Vector3Extensions::GetBounds(std::span<const eng::Vector3> positions) {
    if (positions.empty()) return {};
    // Starting from a real point rather than zero keeps the origin out of the box: x values 2 and
    // 6 give size 4 and centre 4.
    eng::Vector3 low = positions.front(), high = positions.front();
    for (const eng::Vector3& p : positions) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    eng::Vector3 size = high - low;
    return {low + size / 2.0f, size};
}

eng::Vector3 Vector3Extensions::GetCenter(std::span<const eng::Vector3> positions) {
    if (positions.empty()) return eng::Vector3(0);
    eng::Vector3 sum(0);
    for (const eng::Vector3& p : positions) sum += p;
    return sum / static_cast<float>(positions.size());
}

float Vector3Extensions::GetTotalLength(std::span<const eng::Vector3> collection) {
    float length = 0;
    for (size_t i = 1; i < collection.size(); ++i) length += glm::length(collection[i] - collection[i - 1]);
    return length;
}
