/*
 * Runs a program as a child whose standard output comes back through a pipe, one line at a time.
 * The constructor forks and execs, ReadLine serves lines from a buffer that it refills from the
 * pipe, and Kill ends and reaps the child, as the destructor also does. A failed pipe or fork
 * leaves the process id without a positive value, which Started reports, so ask it before reading.
 */
#include "tools/drive/child_process.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace quorrel::drive {

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args, const std::string& log) {
    int fds[2];
    if (pipe(fds) != 0) return;
    _pid = fork();
    if (_pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        if (FILE* err = std::fopen(log.c_str(), "a")) dup2(fileno(err), STDERR_FILENO);
        close(fds[0]);
        close(fds[1]);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    // The parent must give up its copy of the write end, or read would never see the end of the
    // output after the child exits.
    close(fds[1]);
    _fd = fds[0];
}

ChildProcess::~ChildProcess() {
    Kill();
    if (_fd >= 0) close(_fd);
}

bool ChildProcess::ReadLine(std::string& line, bool& hung, int silenceMs) {
    hung = false;
    for (;;) {
        // One read may bring several lines or part of one, so the buffer is searched before
        // waiting for more.
        if (const size_t nl = _buffer.find('\n'); nl != std::string::npos) {
            line = _buffer.substr(0, nl);
            _buffer.erase(0, nl + 1);
            return true;
        }
        pollfd p{_fd, POLLIN, 0};
        if (poll(&p, 1, silenceMs) <= 0) {
            hung = true;
            return false;
        }
        char chunk[4096];
        const ssize_t n = read(_fd, chunk, sizeof chunk);
        if (n <= 0) return false;
        _buffer.append(chunk, static_cast<size_t>(n));
    }
}

void ChildProcess::Kill() {
    if (_pid <= 0) return;
    kill(_pid, SIGKILL);
    waitpid(_pid, nullptr, 0);
    // Forgetting the id makes a second Kill do nothing, so the destructor cannot signal an
    // unrelated process that got the same id.
    _pid = -1;
}

std::string ThisProgram() {
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/exe", ec).string();
}

}  // namespace quorrel::drive
