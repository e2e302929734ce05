#pragma once
// "Another copy is running", per user, without a file: the first copy binds
// an abstract-namespace socket, which the kernel releases when that process
// ends, however it ends.
#include <string>

namespace velmora {

class SingleInstance {
public:
    explicit SingleInstance(const std::string& name);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    bool anotherCopyRunning() const { return fd_ < 0; }

private:
    int fd_ = -1;
};

}  // namespace velmora
