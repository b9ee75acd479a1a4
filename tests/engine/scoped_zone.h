#pragma once
// The device's time zone for the length of a test (a POSIX rule such as "CET-1CEST,M3.5.0,M10.5.0/3"), put back
// as it was afterwards.
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace test {

class ScopedZone {
  public:
    explicit ScopedZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) _old = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedZone() {
        if (_old)
            setenv("TZ", _old->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    ScopedZone(const ScopedZone&) = delete;
    ScopedZone& operator=(const ScopedZone&) = delete;

  private:
    std::optional<std::string> _old;
};

}  // namespace test
