/*
 * Formats each line into a stack buffer and hands it to the installed sink, or to standard error
 * when none is set. One mutex guards both the swap of the sink and the delivery, so a sink runs
 * with it held and must not call log or setLogSink itself.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace eng {

namespace {
constexpr std::size_t kMaxLine = 4096;

std::mutex& logMutex() {
    static std::mutex m;
    return m;
}

LogSink& currentSink() {
    static LogSink sink;
    return sink;
}
}  // namespace

void logv(const char* format, std::va_list args) {
    char buffer[kMaxLine + 1];  // room for the terminating NUL, so a line keeps all of its 4096 bytes
    const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    if (n < 0) return;
    // vsnprintf returns the untruncated length, so it is capped before it indexes the buffer.
    std::size_t len = static_cast<std::size_t>(n) < kMaxLine ? static_cast<std::size_t>(n) : kMaxLine;
    while (len > 0 && buffer[len - 1] == '\n') --len;
    std::lock_guard lock(logMutex());
    if (currentSink()) {
        currentSink()(std::string_view(buffer, len));
    } else {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(len), buffer);
    }
}

void log(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    logv(format, args);
    va_end(args);
}

std::string logEcho(std::string_view text, std::size_t maxBytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::size_t cut = text.size();
    // With maxBytes 4, "abcé" (5 bytes) has a continuation byte at index 4, so cut moves back to 3
    // and the é is dropped whole.
    if (cut > maxBytes) {
        cut = maxBytes;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0u) == 0x80u) --cut;  // inside a UTF-8 char
    }
    std::string out;
    out.reserve(cut + 16);
    for (const char ch : text.substr(0, cut)) {
        const auto b = static_cast<unsigned char>(ch);
        // A tab, 0x09, comes out as \x09; bytes from 0x80 up pass unchanged, which keeps UTF-8
        // readable.
        if (b < 0x20 || b == 0x7F) {
            out += "\\x";
            out += kHex[b >> 4];
            out += kHex[b & 0xF];
        } else if (ch == '\\') {
            out += "\\\\";
        } else {
            out += ch;
        }
    }
    if (cut < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

LogSink setLogSink(LogSink sink) {
    std::lock_guard lock(logMutex());
    LogSink old = std::move(currentSink());
    currentSink() = std::move(sink);
    return old;
}

}  // namespace eng
