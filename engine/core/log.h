#pragma once
// The engine's log: three levels, every error counted so that tests and the driver can fail on it.
#include <fmt/format.h>

#include <functional>
#include <string>

namespace eng {

enum class LogLevel { Info, Warning, Error };

namespace log {
// Writes one line at the given level; errors also raise the error count.
void Write(LogLevel level, const std::string& message);
template <class... A>
void Info(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Warning(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Error(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
}

// Number of errors written since start (or since ResetErrorCount).
int ErrorCount();
void ResetErrorCount();
// Only lines at or above this level reach standard error (all still reach the sink).
void SetConsoleLevel(LogLevel level);
// An extra receiver of every line, for tests and the driver; pass nullptr to remove it.
void SetSink(std::function<void(LogLevel, const std::string&)> sink);
}  // namespace log

}  // namespace eng
