#pragma once
// "Another copy is running", per user, without a file: the first copy listens
// on an abstract-namespace socket, which the kernel releases when that process
// ends, however it ends. Abstract names are shared by every user of the
// machine, so a name alone proves nothing: a later start connects to the
// holder and counts it as another copy only when the kernel vouches that the
// holder runs as the same user. A name held by someone else is passed over for
// the next of a few candidates; should another user hold them all, the game
// starts rather than be kept from starting.
#include <memory>
#include <string>

class QSocketNotifier;

namespace velmora {

class SingleInstance {
public:
    explicit SingleInstance(const std::string& name);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    bool anotherCopyRunning() const { return anotherCopy_; }
    // The abstract names tried in turn for `name`, without the leading NUL.
    static std::string candidate(const std::string& name, int n);
    static constexpr int kCandidates = 8;

private:
    void listenOn(int fd);

    int fd_ = -1;
    bool anotherCopy_ = false;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace velmora
