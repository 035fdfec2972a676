// The engine's log: printf-style, one line per call, delivered to a replaceable sink.
// Thread-safe; lines longer than 4 KB are cut. The default sink writes to standard error.
#pragma once

#include <cstdarg>
#include <functional>
#include <string_view>

namespace eng {

using LogSink = std::function<void(std::string_view line)>;

// Writes one formatted line (no trailing newline needed; the sink gets the bare text).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logv(const char* format, std::va_list args);

// Replaces the sink; an empty function restores standard error. Returns the previous sink.
LogSink setLogSink(LogSink sink);

}  // namespace eng
