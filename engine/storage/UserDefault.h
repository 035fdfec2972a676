// Stored settings: booleans by key, kept in one text file in the writable folder.
// Loaded at first use (a regular file of bounded size only), written only by flush (temp file + rename);
// safe to use from any thread.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace eng {

class UserDefault {
public:
    // The process-wide settings, kept in writablePath() + fileName(); the file is read at first use.
    static UserDefault& shared();
    // Tests: forgets the shared instance without flushing, so the next shared() reads the file again.
    static void resetShared();
    // The settings file's name inside the writable folder.
    static const char* fileName() { return "UserDefault.txt"; }

    // Settings kept in the file at path (read at first use).
    explicit UserDefault(std::string path);

    // The stored value of key, or defaultValue when it has none.
    [[nodiscard]] bool getBool(const std::string& key, bool defaultValue = false);
    // Sets key in memory; only flush makes it outlive the process.
    void setBool(const std::string& key, bool value);
    // Writes every value to a new temporary file beside the file and renames it over the file; false
    // (and one log line) on failure, which leaves the earlier file as it was. A link or anything but a
    // regular file under the name is never replaced.
    bool flush();
    // Files larger than this are no settings file: never read.
    static constexpr std::size_t kMaxFileBytes = 1u << 20;

    [[nodiscard]] const std::string& path() const { return m_path; }

private:
    void loadLocked();

    std::mutex m_mutex;
    std::string m_path;
    std::map<std::string, bool> m_values;
    bool m_loaded = false;
};

}  // namespace eng
