/*
 * Logs the message, then opens the dialog from a detached thread holding its own copies of both
 * strings, outliving the call.
 */
#include "platform/desktop/SdlMessageBox.h"

#include <SDL.h>

#include <thread>

#include "engine/base/Log.h"

void SdlMessageBoxBackend::show(const std::string& text, const std::string& title) {
    eng::log("MessageBox: %s: %s", title.c_str(), text.c_str());
    std::thread([text, title] {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr);
    }).detach();
}
