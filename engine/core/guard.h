#pragma once
// Runs a step of game code so that an exception is logged and counted instead of ending the frame loop.
#include <exception>
#include <string_view>

#include "engine/core/log.h"

namespace eng {

template <class F>
bool Guarded(std::string_view where, F&& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        log::Error("{}: {}", where, e.what());
    } catch (...) {
        log::Error("{}: unknown exception", where);
    }
    return false;
}

}  // namespace eng
