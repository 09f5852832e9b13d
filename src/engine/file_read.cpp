// Whole-file reads of outside files, bounded and never blocking.
#include "engine/file_read.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {

namespace {

FileText refused(std::string why, FileText::Status status = FileText::Status::Refused) {
    FileText f;
    f.status = status;
    f.why = std::move(why);
    return f;
}

}  // namespace

FileText readRegularFile(const std::string& path, std::size_t maxBytes) {
    // Non-blocking, so opening a FIFO with no writer returns at once.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int err = errno;
        FileText f = refused(std::strerror(err));
        if (err == ENOENT || err == ENOTDIR) f.status = FileText::Status::Missing;
        return f;
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) return refused(std::strerror(errno));
    if (S_ISDIR(st.st_mode)) return refused("is a folder, not a file");
    if (!S_ISREG(st.st_mode)) return refused("is not a regular file");
    const auto tooLarge = [&] {
        return refused("larger than " + std::to_string(maxBytes) + " bytes", FileText::Status::TooLarge);
    };
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) return tooLarge();
    FileText f;
    // The size told is a hint (a file may grow while read); the cap is what holds.
    f.text.resize(std::min(maxBytes + 1, std::max<std::size_t>(static_cast<std::size_t>(st.st_size) + 1, 4096)));
    std::size_t done = 0;
    for (;;) {
        if (done == f.text.size()) {
            if (done > maxBytes) return tooLarge();  // grew while being read
            f.text.resize(std::min(f.text.size() * 2, maxBytes + 1));
        }
        const ssize_t n = ::read(fd, f.text.data() + done, f.text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return refused(std::strerror(errno));
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    if (done > maxBytes) return tooLarge();
    f.text.resize(done);
    f.status = FileText::Status::Read;
    return f;
}

}  // namespace eng
