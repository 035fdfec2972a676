// Files the game keeps beside its own, written and read without trusting what is in the folder: a new
// file is made under a unique name and renamed into place; a read takes a bounded regular file only.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace eng {

// One replacement of the file at path. The constructor creates a new, exclusive temporary file beside
// it (a unique name, so no planted name or link is ever opened) unless path is a link or anything but
// a regular file; the caller writes through file(), then finish() and moveIntoPlace(). Abandoned before
// the move, the temporary file is removed and the earlier file stays as it was.
class SafeWrite {
public:
    explicit SafeWrite(std::string path);
    ~SafeWrite();
    SafeWrite(const SafeWrite&) = delete;
    SafeWrite& operator=(const SafeWrite&) = delete;

    // The open temporary file, or null when it could not be made (error() says why).
    [[nodiscard]] std::FILE* file() const { return m_file; }
    // Flushes to the disk and closes; false (error() set) on any failure.
    bool finish();
    // Renames the finished file over path, after checking again that nothing but a regular file is there.
    bool moveIntoPlace();
    // The temporary file's name (empty when none was made).
    [[nodiscard]] const std::string& tempPath() const { return m_temp; }
    // Why the last step failed, for the caller's one log line.
    [[nodiscard]] const std::string& error() const { return m_error; }

private:
    bool targetReplaceable();

    std::string m_path;
    std::string m_temp;
    std::FILE* m_file = nullptr;
    bool m_moved = false;
    std::string m_error;
};

enum class ReadStatus { Ok, Missing, TooLarge, Refused };

// Reads the file at path into out when it is a regular file (a link to one counts) of at most maxBytes;
// never blocks on a pipe and never reads more than the file holds. Missing: there is no such file.
// TooLarge: a regular file over maxBytes, left unread. Refused: anything else (a pipe, a device, a
// folder, unreadable). Every status but Ok and Missing sets why for one log line and leaves out empty.
[[nodiscard]] ReadStatus readRegularFile(const std::string& path, std::size_t maxBytes, std::string& out,
                                         std::string& why);
// The first count bytes (fewer when the file is shorter) of a regular file, as above but of any size.
[[nodiscard]] ReadStatus readFileHead(const std::string& path, std::size_t count, std::string& out, std::string& why);

}  // namespace eng
