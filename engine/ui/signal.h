#pragma once
// Listeners added in code to a widget's event (a click, a new value). A listener that throws is logged and
// the others still run; listeners may add or remove listeners while being called.
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/guard.h"

namespace eng {

template <class... Args>
class Signal {
  public:
    // Adds a listener; the returned id removes it again.
    int AddListener(std::function<void(Args...)> fn) {
        _listeners.push_back({++_nextId, std::move(fn)});
        return _nextId;
    }
    void RemoveListener(int id) {
        std::erase_if(_listeners, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { _listeners.clear(); }
    size_t ListenerCount() const { return _listeners.size(); }
    // Calls every listener in the order they were added.
    void Invoke(Args... args) const {
        auto listeners = _listeners;
        for (auto& e : listeners)
            if (e.fn) Guarded("listener", [&] { e.fn(args...); });
    }

  private:
    struct Entry {
        int id;
        std::function<void(Args...)> fn;
    };
    std::vector<Entry> _listeners;
    int _nextId = 0;
};

}  // namespace eng
