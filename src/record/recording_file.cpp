#include "record/recording_file.h"

#include <ext/stdio_filebuf.h>

#include <fcntl.h>

#include <cctype>
#include <cerrno>
#include <cstring>

namespace velmora {

namespace {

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

// The file's descriptor as a stream; it closes the descriptor when it goes.
struct RecordingFile::Stream {
    explicit Stream(int fd) : buffer(fd, std::ios::out), out(&buffer) {}
    __gnu_cxx::stdio_filebuf<char> buffer;
    std::ostream out;
};

std::unique_ptr<RecordingFile> RecordingFile::create(const std::string& path, std::string& why) {
    // O_EXCL refuses whatever already has that name, a link or a FIFO included, without opening it.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) {
        why = reason(errno);
        return nullptr;
    }
    return std::unique_ptr<RecordingFile>(new RecordingFile(fd));
}

RecordingFile::RecordingFile(int fd) : stream_(std::make_unique<Stream>(fd)) {}

RecordingFile::~RecordingFile() = default;

std::ostream& RecordingFile::stream() { return stream_->out; }

}  // namespace velmora
