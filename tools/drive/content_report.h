#pragma once
// What the content check has found so far: each problem as one line, "content/<file>: <field>: <what>".
#include <ostream>
#include <string>

namespace quorrel::drive {

class ContentReport {
  public:
    explicit ContentReport(std::ostream& out) : _out(out) {}
    // A problem in `file` (relative to the content folder) at `field`, which may be empty.
    void Error(const std::string& file, const std::string& field, const std::string& what);
    // A loader's own message, which names the file first; `file` is put in front when it does not.
    void LoadFailure(const std::string& file, const std::string& message);
    int Errors() const { return _errors; }

  private:
    std::ostream& _out;
    int _errors = 0;
};

}  // namespace quorrel::drive
