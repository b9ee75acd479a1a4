#pragma once
// Small operations on vectors, point sets and sequences that the features share, including the two shuffles
// (both uniform, drawn from the game's shared generator so that a seed replays them).
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"

// An axis-aligned box by its centre and size.
struct PointBounds {
    eng::Vector3 center{0};
    eng::Vector3 size{0};
};

class Vector2Extensions {
  public:
    // The index of the point nearest to `point` (the first on a tie); 0 for none.
    static int GetIndexOfClosestPoint(std::span<const eng::Vector2> collection, eng::Vector2 point);
};

class Vector3Extensions {
  public:
    // The 2-vector (x, z).
    static eng::Vector2 XZ(eng::Vector3 v) { return {v.x, v.z}; }
    // Copies of `v` with one component replaced.
    static eng::Vector3 SetX(eng::Vector3 v, float value) { return {value, v.y, v.z}; }
    static eng::Vector3 SetY(eng::Vector3 v, float value) { return {v.x, value, v.z}; }
    static eng::Vector3 SetZ(eng::Vector3 v, float value) { return {v.x, v.y, value}; }
    // The component-wise absolute values.
    static eng::Vector3 Abs(eng::Vector3 v);
    // The largest absolute component.
    static float Max(eng::Vector3 v);
    // The box around the points; an empty box at the origin for none.
    static PointBounds GetBounds(std::span<const eng::Vector3> positions);
    // The mean of the points; the origin for none.
    static eng::Vector3 GetCenter(std::span<const eng::Vector3> positions);
    // The length of the path through the points in order; 0 for one point or none.
    static float GetTotalLength(std::span<const eng::Vector3> collection);
};

class ArrayExtensions {
  public:
    // The element at `index` clamped into the array; the type's default for an empty one.
    template <class T>
    static T GetAtIndexClamped(const std::vector<T>& array, int index) {
        if (array.empty()) return T{};
        if (index < 0) return array.front();
        return array[std::min(static_cast<size_t>(index), array.size() - 1)];
    }
    // The element at `index` modulo the length; the type's default for an empty array. A negative index
    // throws std::out_of_range.
    template <class T>
    static T GetAtIndexWrapped(const std::vector<T>& array, int index) {
        if (index < 0) throw std::out_of_range("a wrapped index must not be negative");
        if (array.empty()) return T{};
        return array[static_cast<size_t>(index) % array.size()];
    }
    // Shuffles in place, every order equally likely, and returns the same array.
    template <class T>
    static std::vector<T>& Shuffle(std::vector<T>& array) {
        ShuffleItems(std::span<T>(array));
        return array;
    }
    // The shared body of both shuffles.
    template <class T>
    static void ShuffleItems(std::span<T> items) {
        if (items.size() < 2) return;
        int n = static_cast<int>(items.size());
        for (int i = 0; i < n - 1; ++i) {
            int j = eng::Random::Range(i, n);
            std::swap(items[static_cast<size_t>(i)], items[static_cast<size_t>(j)]);
        }
    }
};

class ListExtensions {
  public:
    // Shuffles in place, every order equally likely; 0 or 1 items draw nothing.
    template <class T>
    static void Shuffle(std::vector<T>& ts) {
        ArrayExtensions::ShuffleItems(std::span<T>(ts));
    }
};
