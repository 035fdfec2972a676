// The engine's log: printf-style, one line per call, delivered to a replaceable sink.
// Thread-safe; lines longer than 4 KB are cut. The default sink writes to standard error.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace eng {

using LogSink = std::function<void(std::string_view line)>;

// Writes one formatted line (no trailing newline needed; the sink gets the bare text).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logv(const char* format, std::va_list args);

// Text from outside (host, files) made safe to quote in a log line: control bytes and DEL become \xNN,
// a backslash \\; beyond maxBytes it is cut (at a character boundary) and marked with "..." and its length,
// so the reason after the quote always fits the line.
[[nodiscard]] std::string logEcho(std::string_view text, std::size_t maxBytes = 120);

// Replaces the sink; an empty function restores standard error. Returns the previous sink.
LogSink setLogSink(LogSink sink);

}  // namespace eng
