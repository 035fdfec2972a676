// The desktop host's command line: window size, the run limits and frame dump the smoke test uses, and
// the help text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct DesktopOptions {
    int width = 0;  // 0: choose from the screen
    int height = 0;
    std::uint64_t quitAfterFrames = 0;  // frames shown before quitting by itself; 0: run until closed
    std::string dumpPath;               // where to save the last frame as PNG on exit; empty: none
    bool help = false;                  // --help: print desktopHelpText() and exit 0, whatever else is given
    bool gles = false;  // --renderer gles: draw through the GLES renderer, as a phone does; else software
};

// Parses --size WxH (decimal digits only), --quit-after SECONDS (finite and positive; a part of a frame
// counts as a whole one), --dump PATH, --renderer software|gles and --help (or -h); an error text for
// anything else.
[[nodiscard]] std::optional<DesktopOptions> parseDesktopOptions(const std::vector<std::string>& args,
                                                                std::string& error);

// What --help prints: the usage line, every option, the controls and the environment variables.
[[nodiscard]] const char* desktopHelpText();

// The largest 3:4 portrait size that fits inside maxW x maxH, at most 768 x 1024.
void fitPortrait(int maxW, int maxH, int& width, int& height);
