// The desktop message box: an SDL dialog shown on a thread of its own, so the caller never waits.
#pragma once

#include <string>

#include "engine/host/MessageBox.h"

class SdlMessageBoxBackend final : public eng::MessageBoxBackend {
public:
    void show(const std::string& text, const std::string& title) override;
};
