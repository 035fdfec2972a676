// The Android message box: calls the engine activity's static showMessageBox(String, String) in Java.
// Any thread: the JNI utility attaches it; a missing VM or method logs one line and shows nothing.
#pragma once

#include "engine/host/MessageBox.h"

namespace eng {

class JniMessageBoxBackend final : public MessageBoxBackend {
public:
    // Calls com.quorvane.engine.EngineActivity.showMessageBox(text, title).
    void show(const std::string& text, const std::string& title) override;
};

}  // namespace eng
