#pragma once
// Other programs keeping the cores busy, as on a desktop where something
// builds: child processes that spin until they are ended with this object.
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <vector>

namespace velmora::test {

class BusyPrograms {
public:
    explicit BusyPrograms(int count) {
        for (int i = 0; i < count; ++i) {
            const pid_t pid = ::fork();
            if (pid == 0)
                for (std::atomic<unsigned> spin{0};;) spin.fetch_add(1, std::memory_order_relaxed);
            if (pid > 0) pids_.push_back(pid);
        }
    }
    ~BusyPrograms() {
        for (pid_t pid : pids_) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
    BusyPrograms(const BusyPrograms&) = delete;
    BusyPrograms& operator=(const BusyPrograms&) = delete;
    int running() const { return static_cast<int>(pids_.size()); }

private:
    std::vector<pid_t> pids_;
};

}  // namespace velmora::test
