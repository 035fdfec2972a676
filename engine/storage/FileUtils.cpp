#include "engine/storage/FileUtils.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"

#ifndef FURNELLE_RESOURCE_DIR
#define FURNELLE_RESOURCE_DIR "resources"
#endif

namespace eng {

namespace fs = std::filesystem;

namespace {
// Paths are built by plain concatenation, so every stored folder must end in '/'. An empty folder
// becomes "/".
std::string withSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder.push_back('/');
    return folder;
}

bool isRegularFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// The host's folder with a trailing '/', created when missing, or "" (with one log line) when it is
// empty, relative, cannot be created or cannot be written to.
std::string usableHostFolder(const std::string& answer) {
    // The answer is the host's text: quoted escaped and short enough that the reason always follows it.
    constexpr std::size_t kEchoBytes = 1024;
    if (answer.empty() || answer.front() != '/') {
        log("FileUtils: refusing the host's writable folder \"%s\": not an absolute path",
            logEcho(answer, kEchoBytes).c_str());
        return {};
    }
    std::error_code ec;
    fs::create_directories(answer, ec);
    if (ec || !fs::is_directory(answer, ec)) {
        log("FileUtils: refusing the host's writable folder %s: cannot create it", logEcho(answer, kEchoBytes).c_str());
        return {};
    }
    if (::access(answer.c_str(), W_OK | X_OK) != 0) {
        const int error = errno;
        log("FileUtils: refusing the host's writable folder %s: %s", logEcho(answer, kEchoBytes).c_str(),
            std::strerror(error));
        return {};
    }
    return withSlash(answer);
}
}  // namespace

FileUtils& FileUtils::shared() {
    static FileUtils f;
    return f;
}

FileUtils::FileUtils() {
    const char* env = std::getenv("FURNELLE_RESOURCES");
    m_resourceRoot = withSlash(env && *env ? env : FURNELLE_RESOURCE_DIR);
}

void FileUtils::setResourceRoot(std::string root) {
    m_resourceRoot = withSlash(std::move(root));
}

void FileUtils::addSearchPath(std::string folder) {
    m_searchPaths.push_back(withSlash(std::move(folder)));
}

std::string FileUtils::fullPath(const std::string& name) const {
    if (name.empty()) return name;
    // An absolute name skips the search and is returned without a check that the file exists.
    if (name.front() == '/') return name;
    if (std::string p = m_resourceRoot + name; isRegularFile(p)) return p;
    for (const std::string& folder : m_searchPaths) {
        if (std::string p = folder + name; isRegularFile(p)) return p;
    }
    return name;
}

bool FileUtils::exists(const std::string& name) const {
    return !name.empty() && isRegularFile(fullPath(name));
}

std::string FileUtils::writablePath() {
    std::lock_guard lock(m_writableMutex);
    if (m_writable.empty() && m_hostFolder) {
        if (std::optional<std::string> answer = m_hostFolder()) m_writable = usableHostFolder(*answer);
    }
    if (m_writable.empty()) {
        const char* env = std::getenv("FURNELLE_DATA_DIR");
        if (env && *env) {
            m_writable = env;
        } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
            m_writable = std::string(xdg) + "/furnelle";
        } else if (const char* home = std::getenv("HOME"); home && *home) {
            m_writable = std::string(home) + "/.local/share/furnelle";
        } else {
            // The system's temporary folder; when it is missing (no /tmp on a phone) the folder below the
            // name it would have is tried all the same, and a failure to create it is logged, never thrown.
            std::error_code tmpError;
            std::string tmp = fs::temp_directory_path(tmpError).string();
            if (tmpError || tmp.empty()) {
                const char* named = std::getenv("TMPDIR");
                tmp = named && *named ? named : "/tmp";
            }
            m_writable = tmp + "/furnelle";
        }
        std::error_code ec;
        m_writable = fs::absolute(m_writable, ec).string();
        m_writable = withSlash(m_writable);
    }
    std::error_code ec;
    fs::create_directories(m_writable, ec);
    if (ec) log("FileUtils: cannot create writable folder %s: %s", m_writable.c_str(), ec.message().c_str());
    return m_writable;
}

void FileUtils::setHostFolderQuery(HostFolderQuery query) {
    std::lock_guard lock(m_writableMutex);
    m_hostFolder = std::move(query);
}

void FileUtils::setWritablePath(std::string folder) {
    std::lock_guard lock(m_writableMutex);
    // An empty folder clears the choice, and the next writablePath() works it out from the
    // environment again.
    m_writable = folder.empty() ? folder : withSlash(std::move(folder));
}

}  // namespace eng
