#pragma once
// The event primitive of the hub. Subscribers sit in numbered slots and are called in slot order: a new
// subscriber takes the most recently vacated slot, else the next one; the numbering starts again when the set
// becomes empty. A notification calls every listener; a query calls only the first answerer and returns its
// answer, or the type's default when there is none. Changing a set while a notification walks it ends that
// walk with InvalidOperationError, which reaches the firer.
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/reflect.h"
#include "kit/events/delegate.h"

namespace PellunKit::Events {

enum class ObserverType { Default = 0, Callback = 1, Parameter = 2, CallbackAndParameter = 3 };
ENG_ENUM_NAMES(ObserverType, Default, Callback, Parameter, CallbackAndParameter)

struct InvalidOperationError : std::logic_error {
    InvalidOperationError() : std::logic_error("Collection was modified; enumeration operation may not execute.") {}
};

// A set of subscribers in slots, without duplicates by identity.
template <class Signature>
class SubscriberSet {
  public:
    // False when the subscriber was there already.
    bool Add(Delegate<Signature> d) {
        if (_index.contains(d.Id())) return false;
        size_t slot;
        if (!_vacated.empty()) {
            slot = _vacated.back();
            _vacated.pop_back();
            _slots[slot] = std::move(d);
        } else {
            slot = _slots.size();
            _slots.push_back(std::move(d));
        }
        _index[_slots[slot]->Id()] = slot;
        ++_version;
        return true;
    }
    // False when the subscriber was not there.
    bool Remove(const DelegateId& id) {
        auto it = _index.find(id);
        if (it == _index.end()) return false;
        size_t slot = it->second;
        _index.erase(it);
        _slots[slot].reset();
        ++_version;
        if (_index.empty()) {
            _slots.clear();
            _vacated.clear();
        } else {
            _vacated.push_back(slot);
        }
        return true;
    }
    void Clear() {
        if (!_slots.empty()) ++_version;
        _slots.clear();
        _vacated.clear();
        _index.clear();
    }
    size_t Count() const { return _index.size(); }
    bool Contains(const DelegateId& id) const { return _index.contains(id); }

    // Calls every subscriber in slot order with `args`.
    template <class... Args>
    void CallAll(Args&&... args) const {
        const uint64_t version = _version;
        for (size_t i = 0; i < _slots.size(); ++i) {
            if (!_slots[i]) continue;
            Delegate<Signature> d = *_slots[i];  // the set may change under the call
            d(args...);
            if (_version != version) throw InvalidOperationError();
        }
    }
    // The first subscriber in slot order, or nullptr.
    const Delegate<Signature>* First() const {
        for (const auto& s : _slots)
            if (s) return &*s;
        return nullptr;
    }

  private:
    std::vector<std::optional<Delegate<Signature>>> _slots;
    std::vector<size_t> _vacated;
    std::unordered_map<DelegateId, size_t, DelegateIdHash> _index;
    uint64_t _version = 0;
};

namespace detail {
// Logs the warning for a subscriber of the wrong kind.
void LogKindWarning(ObserverType needed, ObserverType actual);
}  // namespace detail

// Observable<> is a plain notification, Observable<T> a notification with a T or a query answering one,
// Observable<P, R> a query taking a P and answering an R.
template <class... Ts>
class Observable;

template <>
class Observable<> {
  public:
    explicit Observable(ObserverType type = ObserverType::Default) : _observerType(type) {}
    virtual ~Observable() = default;
    Observable(const Observable&) = delete;
    Observable& operator=(const Observable&) = delete;

    void Fire() { _actions.CallAll(); }
    virtual void ClearAllListeners() { _actions.Clear(); }
    Observable& operator+=(Delegate<void()> listener) {
        _actions.Add(std::move(listener));
        return *this;
    }
    Observable& operator-=(const Delegate<void()>& listener) {
        _actions.Remove(listener.Id());
        return *this;
    }
    ObserverType Type() const { return _observerType; }
    size_t ListenerCount() const { return _actions.Count(); }

  protected:
    // True when `type` is this observable's kind; otherwise logs the warning.
    bool Validate(ObserverType type) const {
        if (type == _observerType) return true;
        detail::LogKindWarning(type, _observerType);
        return false;
    }

  private:
    SubscriberSet<void()> _actions;
    ObserverType _observerType;
};

// A notification carrying a T (kind Parameter), or a query answering a T (kind Callback).
template <class T>
class Observable<T> : public Observable<> {
  public:
    explicit Observable(ObserverType type) : Observable<>(type) {}

    // Calls every listener with its own copy of `param`.
    void Fire(T param) { _actions.CallAll(param); }
    // The first answerer's answer, or the default T.
    T Fire() {
        const auto* first = _functions.First();
        if (!first) return T{};
        Delegate<T()> answerer = *first;  // it may leave its set while it answers
        return answerer();
    }
    void ClearAllListeners() override {
        _functions.Clear();
        _actions.Clear();
    }
    // Listeners need kind Parameter, answerers kind Callback; a mismatch leaves the set as it is.
    Observable& operator+=(Delegate<void(T)> listener) {
        if (Validate(ObserverType::Parameter)) _actions.Add(std::move(listener));
        return *this;
    }
    Observable& operator-=(const Delegate<void(T)>& listener) {
        if (Validate(ObserverType::Parameter)) _actions.Remove(listener.Id());
        return *this;
    }
    Observable& operator+=(Delegate<T()> answerer) {
        if (Validate(ObserverType::Callback)) _functions.Add(std::move(answerer));
        return *this;
    }
    Observable& operator-=(const Delegate<T()>& answerer) {
        if (Validate(ObserverType::Callback)) _functions.Remove(answerer.Id());
        return *this;
    }
    size_t ListenerCount() const { return _actions.Count(); }
    size_t AnswererCount() const { return _functions.Count(); }

  private:
    SubscriberSet<T()> _functions;
    SubscriberSet<void(T)> _actions;
};

// A query that takes a P and answers an R (kind CallbackAndParameter); it checks no kind.
template <class P, class R>
class Observable<P, R> : public Observable<> {
  public:
    explicit Observable(ObserverType type = ObserverType::CallbackAndParameter) : Observable<>(type) {}

    // The first answerer's answer for `param`, or the default R.
    R Fire(P param) {
        const auto* first = _actions.First();
        if (!first) return R{};
        Delegate<R(P)> answerer = *first;  // it may leave its set while it answers
        return answerer(param);
    }
    void ClearAllListeners() override { _actions.Clear(); }
    Observable& operator+=(Delegate<R(P)> answerer) {
        _actions.Add(std::move(answerer));
        return *this;
    }
    Observable& operator-=(const Delegate<R(P)>& answerer) {
        _actions.Remove(answerer.Id());
        return *this;
    }
    size_t AnswererCount() const { return _actions.Count(); }

  private:
    SubscriberSet<R(P)> _actions;
};

}  // namespace PellunKit::Events
