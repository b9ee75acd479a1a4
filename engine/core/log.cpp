/*
 * All messages pass through Write, which counts errors, prints to standard error and calls the
 * sink, using globals that no lock protects.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace eng::log {

namespace {
int errorCount = 0;
LogLevel consoleLevel = LogLevel::Info;
std::function<void(LogLevel, const std::string&)> sink;
}  // namespace

void Write(LogLevel level, const std::string& message) {
    if (level == LogLevel::Error) ++errorCount;
    // Relies on LogLevel rising from Info to Error: at Warning, an Info line is not printed.
    if (level >= consoleLevel) {
        const char* tag = level == LogLevel::Error ? "error" : level == LogLevel::Warning ? "warning" : "info";
        std::fprintf(stderr, "[%s] %s\n", tag, message.c_str());
    }
    if (sink) sink(level, message);
}

int ErrorCount() { return errorCount; }
void ResetErrorCount() { errorCount = 0; }
void SetConsoleLevel(LogLevel level) { consoleLevel = level; }
void SetSink(std::function<void(LogLevel, const std::string&)> s) { sink = std::move(s); }

}  // namespace eng::log
