#pragma once
// A copy of the drive tool (or another program) run as a child process, whose standard output is read line by
// line. Process control is this desktop tool's own business; the game never starts or kills a process.
#include <sys/types.h>

#include <string>
#include <vector>

namespace quorrel::drive {

class ChildProcess {
  public:
    // Starts `program` with `args`; its standard error is appended to the file `log`.
    ChildProcess(const std::string& program, const std::vector<std::string>& args, const std::string& log);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return _pid > 0 && _fd >= 0; }
    pid_t Pid() const { return _pid; }

    // The next line it writes; false at its end or after `silenceMs` of silence (`hung` says which).
    bool ReadLine(std::string& line, bool& hung, int silenceMs);
    // Kills it without warning and waits for it to end.
    void Kill();

  private:
    pid_t _pid = -1;
    int _fd = -1;
    std::string _buffer;
};

// The path of the running program, to start another copy of it.
std::string ThisProgram();

}  // namespace quorrel::drive
