// Where files are: the read-only resource folder the pictures, sounds and particle descriptions are
// looked up in, and the writable folder the game keeps its files in (its path ends with '/').
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class FileUtils {
public:
    static FileUtils& shared();

    // The resource folder: FURNELLE_RESOURCES if set, else the build's generated folder.
    [[nodiscard]] const std::string& resourceRoot() const { return m_resourceRoot; }
    void setResourceRoot(std::string root);
    // Extra folders searched after the resource folder, in order.
    void addSearchPath(std::string folder);
    void clearSearchPaths() { m_searchPaths.clear(); }

    // The full path of a plain, case-sensitive name found in the resource folder or a search path;
    // the name unchanged when it is found nowhere (the loader then logs).
    [[nodiscard]] std::string fullPath(const std::string& name) const;
    [[nodiscard]] bool exists(const std::string& name) const;

    // Absolute writable folder ending with '/', created when missing: the host's folder when it gives
    // one that is usable, else FURNELLE_DATA_DIR if set, else $XDG_DATA_HOME/furnelle/ or
    // ~/.local/share/furnelle/. Any thread: the stored settings reach it from the host's notice threads.
    [[nodiscard]] std::string writablePath();
    // Overrides the writable folder (tests use a temporary one). Any thread.
    void setWritablePath(std::string folder);

    // How the host names its own files folder: nothing when it could not answer (it logs why), else its
    // answer. Asked once, by the first writablePath() that has no folder yet; a relative, empty or
    // unwritable answer is refused with one log line and the fallbacks decide. Empty: no host folder.
    using HostFolderQuery = std::function<std::optional<std::string>()>;
    void setHostFolderQuery(HostFolderQuery query);

private:
    FileUtils();
    std::string m_resourceRoot;
    std::vector<std::string> m_searchPaths;
    std::mutex m_writableMutex;  // guards m_writable, which the first use may set on any thread
    std::string m_writable;
    HostFolderQuery m_hostFolder;  // guarded by m_writableMutex too
};

}  // namespace eng
