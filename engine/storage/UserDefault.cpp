/*
 * Keeps boolean settings in a sorted map that mirrors a small text file. Each read, write or flush
 * takes the instance's mutex and first calls loadLocked(), which does its work once. Changes stay
 * in the map until flush() writes the whole map to a temporary file and renames it over the old
 * one. Lines that do not parse are left out of the map, so the next successful flush drops them
 * from the file.
 */
#include "engine/storage/UserDefault.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"

namespace eng {

// File format: one "key=true" or "key=false" line per setting; '%', '=', and control bytes in keys
// are written as %XX so any key survives a round trip.

namespace {

std::mutex g_sharedMutex;
std::unique_ptr<UserDefault> g_shared;

// For example "a=b" becomes "a%3Db". The loop variable is unsigned so that bytes from 0x80 up pass
// through unchanged; as negative chars they would test below 0x20 and index hex out of range.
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
            // Two digits must follow the '%': in "%4" i + 2 equals the size, so the text is
            // refused before reading past its end.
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

}  // namespace

UserDefault& UserDefault::shared() {
    std::lock_guard<std::mutex> lock(g_sharedMutex);
    if (!g_shared) g_shared = std::make_unique<UserDefault>(FileUtils::shared().writablePath() + fileName());
    return *g_shared;
}

// Destroys the instance, so a reference from an earlier shared() must not be used after this call.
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
    // Loading must come before the assignment: a later load would put the file's older value back
    // over the new one.
    loadLocked();
    m_values[key] = value;
}

// The caller must hold m_mutex, which is not recursive and so is not locked again here.
void UserDefault::loadLocked() {
    if (m_loaded) return;
    // Set before the file is opened, so a missing file is not looked for again by this instance.
    m_loaded = true;
    std::ifstream in(m_path, std::ios::binary);
    if (!in) return;  // no file yet: nothing stored
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string content = buffer.str();

    int corrupt = 0;
    int firstCorrupt = 0;
    int lineNo = 0;
    std::size_t pos = 0;
    while (pos < content.size()) {
        std::size_t end = content.find('\n', pos);
        if (end == std::string::npos) end = content.size();
        std::string line = content.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        // The first '=' is the separator, because an '=' inside a key is stored as %3D.
        const std::size_t eq = line.find('=');
        std::string key;
        const std::string value = eq == std::string::npos ? std::string() : line.substr(eq + 1);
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
    std::ofstream copy(aside, std::ios::binary | std::ios::trunc);
    copy.write(content.data(), static_cast<std::streamsize>(content.size()));
    // Closing writes out what is still buffered, so the stream state tested in the log line below
    // covers the whole copy.
    copy.close();
    log("UserDefault: ignored %d corrupt line(s) in %s (first: line %d); copy kept at %s", corrupt, m_path.c_str(),
        firstCorrupt, copy ? aside.c_str() : "(copy failed)");
}

// Holds the mutex through the disk work, so two flushes of this instance cannot share the
// temporary file; other callers wait meanwhile.
bool UserDefault::flush() {
    std::lock_guard<std::mutex> lock(m_mutex);
    loadLocked();
    std::string text;
    for (const auto& [key, value] : m_values) text += escapeKey(key) + (value ? "=true\n" : "=false\n");

    // Next to the target, so both names lie in the same folder and the rename can replace the file
    // in one step.
    const std::string temp = m_path + ".tmp";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) {
        log("UserDefault: cannot write %s: %s", temp.c_str(), std::strerror(errno));
        return false;
    }
    // Flushed to the disk before the rename, so a crash never leaves a truncated file under the name.
    const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size() && std::fflush(f) == 0 &&
                         ::fsync(::fileno(f)) == 0;
    // Closed even when writing failed, so the handle is not leaked and the temporary file can then
    // be removed.
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed || std::rename(temp.c_str(), m_path.c_str()) != 0) {
        log("UserDefault: cannot save %s: %s", m_path.c_str(), std::strerror(errno));
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace eng
