#pragma once
// A callable with an identity: the object it is bound to and the operation it calls. Two delegates made from
// the same object and operation are the same subscriber, so subscribing twice keeps one entry and one
// unsubscription removes it.
#include <array>
#include <cstring>
#include <functional>
#include <utility>

namespace PellunKit::Events {

struct DelegateId {
    const void* object = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> operation{};
    bool operator==(const DelegateId&) const = default;
};

struct DelegateIdHash {
    size_t operator()(const DelegateId& id) const {
        size_t h = std::hash<const void*>()(id.object);
        for (unsigned char b : id.operation) h = h * 131 + b;
        return h;
    }
};

template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
  public:
    Delegate() = default;
    Delegate(std::function<R(Args...)> fn, DelegateId id) : _fn(std::move(fn)), _id(id) {}
    R operator()(Args... args) const { return _fn(std::forward<Args>(args)...); }
    const DelegateId& Id() const { return _id; }

  private:
    std::function<R(Args...)> _fn;
    DelegateId _id;
};

namespace detail {
template <class P>
std::array<unsigned char, 2 * sizeof(void*)> OperationBytes(P p) {
    static_assert(sizeof(P) <= 2 * sizeof(void*), "operation pointer too large");
    std::array<unsigned char, 2 * sizeof(void*)> bytes{};
    std::memcpy(bytes.data(), &p, sizeof(P));
    return bytes;
}
}  // namespace detail

// A subscriber bound to an object: Bind(this, &MainMenuView::UpdateCurrency).
template <class C, class R, class... Args>
Delegate<R(Args...)> Bind(C* object, R (C::*operation)(Args...)) {
    return {[object, operation](Args... args) -> R { return (object->*operation)(std::forward<Args>(args)...); },
            {object, detail::OperationBytes(operation)}};
}
template <class C, class R, class... Args>
Delegate<R(Args...)> Bind(const C* object, R (C::*operation)(Args...) const) {
    return {[object, operation](Args... args) -> R { return (object->*operation)(std::forward<Args>(args)...); },
            {object, detail::OperationBytes(operation)}};
}
// A subscriber made from a free or static operation, identified by that operation alone.
template <class R, class... Args>
Delegate<R(Args...)> Bind(R (*operation)(Args...)) {
    return {operation, {nullptr, detail::OperationBytes(operation)}};
}

}  // namespace PellunKit::Events
