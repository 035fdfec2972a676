/*
 * Replaces a file by writing a complete new one beside it and renaming that over the old, and
 * reads files under a size limit. A SafeWrite passes through its constructor, writes to file(),
 * finish() and moveIntoPlace() in that order; m_file, m_temp and m_moved record how far it got,
 * and the destructor cleans up from them. Both read functions let openRegular check the type
 * before readUpTo collects the bytes.
 */
#include "engine/storage/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <utility>

namespace eng {

namespace {

constexpr int kCreateAttempts = 64;

// A name no other writer in this process or another one is using now (a taken one is tried again).
std::string uniqueSuffix() {
    static std::atomic<unsigned> counter{0};
    static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    const auto now = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    // The process id separates processes and the counter separates calls within one. A clash is
    // still possible but only costs another attempt, since the file is created exclusively.
    unsigned long long bits = (static_cast<unsigned long long>(::getpid()) << 40) ^ now ^
                              (static_cast<unsigned long long>(counter.fetch_add(1)) * 0x9E3779B97F4A7C15ull);
    std::string s = ".tmp-";
    for (int i = 0; i < 12; ++i) {
        s += kDigits[bits % 36];
        bits /= 36;
    }
    return s;
}

// Opens path for reading without blocking on a pipe; Ok with fd and st set only for a regular file.
ReadStatus openRegular(const std::string& path, int& fd, struct stat& st, std::string& why) {
    // The type is checked on the open descriptor, not on the name, so the file that was judged is
    // the one that gets read.
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return ReadStatus::Missing;
        why = std::strerror(errno);
        return ReadStatus::Refused;
    }
    if (::fstat(fd, &st) != 0)
        why = std::strerror(errno);
    else if (!S_ISREG(st.st_mode))
        why = "not a regular file";
    else
        return ReadStatus::Ok;
    ::close(fd);
    fd = -1;
    return ReadStatus::Refused;
}

// Reads up to count bytes from fd into out; false with why set on a read error.
bool readUpTo(int fd, std::size_t count, std::string& out, std::string& why) {
    out.resize(count);
    std::size_t got = 0;
    while (got < count) {
        const ssize_t n = ::read(fd, out.data() + got, count - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = std::strerror(errno);
            out.clear();
            return false;
        }
        // End of file before count is no error; the resize below cuts the buffer to what arrived.
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    out.resize(got);
    return true;
}

}  // namespace

SafeWrite::SafeWrite(std::string path) : m_path(std::move(path)) {
    if (!targetReplaceable()) return;
    for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
        std::string name = m_path + uniqueSuffix();
        // Exclusive creation never opens an existing name, a link included.
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            m_error = "cannot create " + name + ": " + std::strerror(errno);
            return;
        }
        // On success the stream owns fd and fclose closes it; on failure fd is still open and must
        // be closed by hand.
        m_file = ::fdopen(fd, "wb");
        if (!m_file) {
            // The message is built first because close and unlink may overwrite errno.
            m_error = "cannot create " + name + ": " + std::strerror(errno);
            ::close(fd);
            ::unlink(name.c_str());
            return;
        }
        // Set only once the stream is open, so a non-empty m_temp means a file this object made
        // and must remove.
        m_temp = std::move(name);
        return;
    }
    m_error = "cannot create a temporary file beside " + m_path + ": every name tried is taken";
}

SafeWrite::~SafeWrite() {
    if (m_file) std::fclose(m_file);
    if (!m_temp.empty() && !m_moved) ::unlink(m_temp.c_str());
}

bool SafeWrite::targetReplaceable() {
    struct stat st {};
    // lstat looks at a link itself instead of its target, so a link is refused even when it leads
    // to a regular file.
    if (::lstat(m_path.c_str(), &st) != 0) {
        if (errno == ENOENT) return true;
        m_error = "cannot check " + m_path + ": " + std::strerror(errno);
        return false;
    }
    if (S_ISREG(st.st_mode)) return true;
    m_error = m_path + (S_ISLNK(st.st_mode) ? " is a link" : " is not a regular file") + ", left as it is";
    return false;
}

bool SafeWrite::finish() {
    if (!m_file) return false;
    // The bytes must be on the disk before the rename makes them the file.
    bool ok = std::fflush(m_file) == 0 && ::fsync(::fileno(m_file)) == 0;
    if (!ok) m_error = std::string("flush failed: ") + std::strerror(errno);
    // Closed even after a failed flush, and m_file is cleared so that the destructor does not
    // close it twice. The first error is the one kept.
    const bool closed = std::fclose(m_file) == 0;
    m_file = nullptr;
    if (ok && !closed) m_error = std::string("closing failed: ") + std::strerror(errno);
    return ok && closed;
}

bool SafeWrite::moveIntoPlace() {
    // An open m_file means finish() has not run. A failed finish() clears m_file too, so the
    // caller must stop when it returns false.
    if (m_temp.empty() || m_file || m_moved) return false;
    if (!targetReplaceable()) return false;
    if (std::rename(m_temp.c_str(), m_path.c_str()) != 0) {
        m_error = std::string("rename failed: ") + std::strerror(errno);
        return false;
    }
    m_moved = true;
    return true;
}

ReadStatus readRegularFile(const std::string& path, std::size_t maxBytes, std::string& out, std::string& why) {
    out.clear();
    int fd = -1;
    struct stat st {};
    if (const ReadStatus status = openRegular(path, fd, st, why); status != ReadStatus::Ok) return status;
    ReadStatus status = ReadStatus::Ok;
    const auto size = static_cast<unsigned long long>(st.st_size);
    // The size from fstat rejects a large file before any buffer is allocated. The extra byte
    // asked for below catches growth since then: with a limit and size of 100, 101 bytes are
    // requested, and getting all 101 gives TooLarge.
    if (size > maxBytes) {
        status = ReadStatus::TooLarge;
    } else if (!readUpTo(fd, static_cast<std::size_t>(size) + 1, out, why)) {  // one more: has it grown?
        status = ReadStatus::Refused;
    } else if (out.size() > maxBytes) {
        status = ReadStatus::TooLarge;
    }
    ::close(fd);
    if (status == ReadStatus::TooLarge) why = "larger than " + std::to_string(maxBytes) + " bytes";
    if (status != ReadStatus::Ok) out.clear();
    return status;
}

ReadStatus readFileHead(const std::string& path, std::size_t count, std::string& out, std::string& why) {
    out.clear();
    int fd = -1;
    struct stat st {};
    if (const ReadStatus status = openRegular(path, fd, st, why); status != ReadStatus::Ok) return status;
    // count is allocated up front whatever the file's size, so it should stay modest.
    const bool ok = readUpTo(fd, count, out, why);
    ::close(fd);
    return ok ? ReadStatus::Ok : ReadStatus::Refused;
}

}  // namespace eng
