#include "platform/android/AndroidLog.h"

#include <android/log.h>

#include <string>
#include <string_view>

#include "engine/base/Log.h"

void installAndroidLog() {
    eng::setLogSink([](std::string_view line) {
        // The log wants a terminated string; the engine's lines are short (4 KB at most).
        const std::string text(line);
        __android_log_write(ANDROID_LOG_INFO, "furnelle", text.c_str());
    });
}
