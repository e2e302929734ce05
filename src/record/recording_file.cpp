#include "record/recording_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <streambuf>

namespace velmora {

namespace {

std::string folderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

std::string reason(int error);

// A folder that is there but makes no file of that name (/proc, /sys): no such folder it is not.
std::string reason(int error, const std::string& path) {
    struct stat folder {};
    if (error == ENOENT && ::stat(folderOf(path).c_str(), &folder) == 0 && S_ISDIR(folder.st_mode))
        return "its folder takes no new files";
    return reason(error);
}

std::string reason(int error) {
    switch (error) {
        case EEXIST: return "it already exists; remove it or choose another name";
        case ENOENT: return "no such folder";
        case ENOTDIR: return "a part of its folder is not a folder";
        case EACCES:
        case EPERM: return "permission denied";
        case EROFS: return "the file system is read-only";
        case ENOSPC: return "no space left on the device";
        default: {
            std::string text = std::strerror(error);
            if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
            return text;
        }
    }
}

}  // namespace

// The file's descriptor as a stream of whole lines: each flush writes the lines ended so far, and a
// line the file system could take only part of is taken back, so that the file ends on a whole line.
// After the first write that fails nothing more is written, even when the space comes back: a
// recording with a gap would replay as another session. It closes the descriptor when it goes.
class WholeLines : public std::streambuf {
public:
    explicit WholeLines(int fd) : fd_(fd) {}
    ~WholeLines() override {
        sync();
        ::close(fd_);
    }

protected:
    int_type overflow(int_type c) override {
        if (c != traits_type::eof() && !failed_) pending_ += traits_type::to_char_type(c);
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* text, std::streamsize n) override {
        if (!failed_) pending_.append(text, static_cast<std::size_t>(n));
        return n;
    }
    int sync() override {
        if (failed_) return -1;
        const std::size_t end = pending_.rfind('\n');
        if (end == std::string::npos) return 0;
        for (std::size_t done = 0; done <= end;) {
            const ssize_t n = ::write(fd_, pending_.data() + done, end + 1 - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                // A file that cannot be cut back is left as it is.
                [[maybe_unused]] const int cut = ::ftruncate(fd_, whole_);
                failed_ = true;
                pending_.clear();
                return -1;
            }
            done += static_cast<std::size_t>(n);
        }
        whole_ += static_cast<off_t>(end + 1);
        pending_.erase(0, end + 1);
        return 0;
    }

private:
    int fd_;
    std::string pending_;  // what is not yet written
    off_t whole_ = 0;      // the length of the whole lines written
    bool failed_ = false;
};

struct RecordingFile::Stream {
    explicit Stream(int fd) : buffer(fd), out(&buffer) {}
    WholeLines buffer;
    std::ostream out;
};

std::unique_ptr<RecordingFile> RecordingFile::create(const std::string& path, std::string& why) {
    // O_EXCL refuses whatever already has that name, a link or a FIFO included, without opening it.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) {
        why = reason(errno, path);
        return nullptr;
    }
    return std::unique_ptr<RecordingFile>(new RecordingFile(fd));
}

std::optional<std::string> RecordingFile::refusal(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0) return std::nullopt;
    if (errno != ENOENT) return reason(errno);
    if (::access(folderOf(path).c_str(), W_OK | X_OK) != 0) return reason(errno, path);
    return std::nullopt;
}

RecordingFile::RecordingFile(int fd) : stream_(std::make_unique<Stream>(fd)) {}

RecordingFile::~RecordingFile() = default;

std::ostream& RecordingFile::stream() { return stream_->out; }

}  // namespace velmora
