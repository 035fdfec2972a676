/*
 * Keeps boolean settings in a map backed by a small text file. The first get, set or flush loads
 * the file; from then on the map is what counts, and flush() rewrites the whole file from it.
 * Those calls hold m_mutex throughout, while a separate global mutex guards creating and resetting
 * the shared object. Lines that cannot be parsed are skipped, and the file's content is copied
 * aside before it can be overwritten.
 */
#include "engine/storage/UserDefault.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/SafeFile.h"

namespace eng {

// File format: one "key=true" or "key=false" line per setting; '%', '=', and control bytes in keys
// are written as %XX so any key survives a round trip.

namespace {

std::mutex g_sharedMutex;
std::unique_ptr<UserDefault> g_shared;

// The key "a=b%" becomes "a%3Db%25". Bytes from 0x80 up pass unchanged, so UTF-8 keys stay
// readable.
std::string escapeKey(const std::string& key) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : key) {
        if (c == '%' || c == '=' || c < 0x20 || c == 0x7F) {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Decodes an escaped key; false when an escape is malformed or a raw byte needed escaping.
bool unescapeKey(const std::string& text, std::string& key) {
    key.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%') {
            // Both digits must lie inside the text: "%4" at the end is refused, while "%41" gives
            // "A".
            if (i + 2 >= text.size()) return false;
            const int hi = hexValue(text[i + 1]);
            const int lo = hexValue(text[i + 2]);
            if (hi < 0 || lo < 0) return false;
            key += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            return false;
        } else {
            key += c;
        }
    }
    return true;
}

// Moves a settings file too large to read to its ".corrupt" name, unless a link or special file is there.
bool moveAside(const std::string& path) {
    const std::string aside = path + ".corrupt";
    struct stat st {};
    // An earlier regular ".corrupt" file is not protected: the rename replaces it.
    if (::lstat(aside.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return false;
    return std::rename(path.c_str(), aside.c_str()) == 0;
}

}  // namespace

UserDefault& UserDefault::shared() {
    std::lock_guard<std::mutex> lock(g_sharedMutex);
    if (!g_shared) g_shared = std::make_unique<UserDefault>(FileUtils::shared().writablePath() + fileName());
    return *g_shared;
}

// References obtained from shared() earlier are invalid after this; the next shared() call asks
// for the folder again and builds a new object.
void UserDefault::resetShared() {
    std::lock_guard<std::mutex> lock(g_sharedMutex);
    g_shared.reset();
}

UserDefault::UserDefault(std::string path) : m_path(std::move(path)) {}

bool UserDefault::getBool(const std::string& key, bool defaultValue) {
    std::lock_guard<std::mutex> lock(m_mutex);
    loadLocked();
    auto it = m_values.find(key);
    return it == m_values.end() ? defaultValue : it->second;
}

void UserDefault::setBool(const std::string& key, bool value) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Loading first keeps a later load from overwriting the new value with the one in the file.
    loadLocked();
    m_values[key] = value;
}

// The caller must hold m_mutex.
void UserDefault::loadLocked() {
    if (m_loaded) return;
    // Set before reading, so a missing or unreadable file is tried and logged once, not on every
    // access.
    m_loaded = true;
    std::string content;
    std::string why;
    switch (readRegularFile(m_path, kMaxFileBytes, content, why)) {
        case ReadStatus::Ok:
            break;
        case ReadStatus::Missing:
            return;  // no file yet: nothing stored
        case ReadStatus::TooLarge:
            // No settings file is that large: it goes aside whole, unread, and nothing counts as stored.
            log("UserDefault: %s is %s; read as empty, moved to %s", m_path.c_str(), why.c_str(),
                moveAside(m_path) ? (m_path + ".corrupt").c_str() : "(nowhere: the move failed)");
            return;
        case ReadStatus::Refused:
            log("UserDefault: %s cannot be read (%s); read as empty", m_path.c_str(), why.c_str());
            return;
    }

    int corrupt = 0;
    int firstCorrupt = 0;
    int lineNo = 0;
    std::size_t pos = 0;
    while (pos < content.size()) {
        std::size_t end = content.find('\n', pos);
        // The last line may lack its newline.
        if (end == std::string::npos) end = content.size();
        std::string line = content.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        // The first '=' is the separator, because one inside a key is written as %3D: "a%3Db=true"
        // splits at index 5 and gives the key "a=b".
        const std::size_t eq = line.find('=');
        std::string key;
        const std::string value = eq == std::string::npos ? std::string() : line.substr(eq + 1);
        // Only the exact words "true" and "false" count, so "True" or a trailing space makes the
        // line corrupt.
        if (eq == std::string::npos || eq == 0 || (value != "true" && value != "false") ||
            !unescapeKey(line.substr(0, eq), key)) {
            if (corrupt++ == 0) firstCorrupt = lineNo;
            continue;
        }
        // When a key occurs twice, the later line wins.
        m_values[key] = value == "true";
    }
    if (corrupt == 0) return;

    // Keep the damaged file aside before a later flush rewrites it.
    const std::string aside = m_path + ".corrupt";
    SafeWrite copy(aside);
    // The chain stops at the first failure, and the destructor of copy then removes the temporary
    // file.
    const bool copied = copy.file() && std::fwrite(content.data(), 1, content.size(), copy.file()) == content.size() &&
                        copy.finish() && copy.moveIntoPlace();
    log("UserDefault: ignored %d corrupt line(s) in %s (first: line %d); copy kept at %s", corrupt, m_path.c_str(),
        firstCorrupt, copied ? aside.c_str() : ("(copy failed: " + copy.error() + ")").c_str());
}

bool UserDefault::flush() {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Without this, a flush before any get or set would replace the stored settings with an empty
    // file.
    loadLocked();
    std::string text;
    for (const auto& [key, value] : m_values) text += escapeKey(key) + (value ? "=true\n" : "=false\n");

    SafeWrite out(m_path);
    const bool saved = out.file() && std::fwrite(text.data(), 1, text.size(), out.file()) == text.size() &&
                       out.finish() && out.moveIntoPlace();
    if (!saved) {
        // A short fwrite does not go through SafeWrite and leaves error() empty, so errno supplies
        // the reason. The values stay in memory and a later flush can try again.
        log("UserDefault: cannot save %s: %s", m_path.c_str(),
            out.error().empty() ? std::strerror(errno) : out.error().c_str());
        return false;
    }
    return true;
}

}  // namespace eng
