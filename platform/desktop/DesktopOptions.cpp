/*
 * Turns command-line words into a DesktopOptions value and works out a portrait window size.
 * parseDesktopOptions walks the words once, takes the word after an option as its value, and stops
 * at the first error or help request. The parse helpers only report whether a value is good; the
 * error text is set by the caller.
 */
#include "platform/desktop/DesktopOptions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace {

// Both limits are written out again in the error message and the help text, so a change here must
// be made there too.
constexpr int kMinSide = 16;
constexpr int kMaxSide = 8192;
constexpr double kFramesPerSecond = 60.0;
constexpr double kFrameCountLimit = 18446744073709551616.0;  // 2^64: the first count that no longer fits

// One side of WxH: decimal digits only (no sign, no space), 16 to 8192.
bool parseSide(std::string_view text, int& side) {
    // Five digits make at most 99999, which fits an int. Leading zeros count: 00768 is read as
    // 768, while 000768 is refused.
    if (text.empty() || text.size() > 5) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), side);
    return ec == std::errc() && end == text.data() + text.size() && side >= kMinSide && side <= kMaxSide;
}

bool parseSize(const std::string& text, int& w, int& h) {
    // Splits at the first x, so 480x640x2 leaves 640x2 as the height, which the digit check
    // refuses. The width may already be stored when the height fails; the caller then returns no
    // options at all.
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return false;
    const std::string_view all(text);
    return parseSide(all.substr(0, x), w) && parseSide(all.substr(x + 1), h);
}

// Seconds of frames as a whole number of frames, rounded up; false unless finite, positive and countable.
bool parseQuitAfter(const std::string& text, std::uint64_t& frames) {
    char* end = nullptr;
    const double seconds = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it cannot use, so 5s is refused by the end check. It
    // also reads inf and nan, which isfinite turns away, and exponents: 1e2 means 100 seconds.
    if (text.empty() || !end || *end != '\0' || !std::isfinite(seconds) || !(seconds > 0)) return false;
    // 2.5 seconds gives 150 frames; 0.01 seconds is 0.6 of a frame and becomes 1, so an accepted
    // time is never zero frames.
    const double count = std::ceil(seconds * kFramesPerSecond);
    // Must come before the cast, because converting a double too large for the integer type is
    // undefined. A product that overflowed to infinity fails here too.
    if (!(count < kFrameCountLimit)) return false;
    frames = static_cast<std::uint64_t>(count);
    return true;
}

}  // namespace

std::optional<DesktopOptions> parseDesktopOptions(const std::vector<std::string>& args, std::string& error) {
    DesktopOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // An option that needs a value but stands last matches no branch of its own and ends up as
        // an unknown option.
        const bool hasValue = i + 1 < args.size();
        if (a == "--size" && hasValue) {
            if (!parseSize(args[++i], o.width, o.height)) {
                error = "--size takes WxH, each 16 to 8192";
                return std::nullopt;
            }
        } else if (a == "--quit-after" && hasValue) {
            if (!parseQuitAfter(args[++i], o.quitAfterFrames)) {
                error = "--quit-after takes a finite positive number of seconds";
                return std::nullopt;
            }
        } else if (a == "--dump" && hasValue) {
            // The next word is taken whatever it looks like: --dump --help stores --help as the
            // path.
            o.dumpPath = args[++i];
        } else if (a == "--renderer" && hasValue) {
            const std::string& name = args[++i];
            if (name != "software" && name != "gles") {
                error = "--renderer takes software or gles";
                return std::nullopt;
            }
            o.gles = name == "gles";
        } else if (a == "--help" || a == "-h") {
            o.help = true;
            // Words after the help option are not checked, but an error before it has already
            // ended the parse.
            return o;
        } else {
            error = "unknown option: " + a +
                    " (options: --size WxH, --quit-after SECONDS, --dump PATH, --renderer software|gles; --help)";
            return std::nullopt;
        }
    }
    // When an option is repeated, the last value stands.
    return o;
}

const char* desktopHelpText() {
    return "Usage: furnelle [--size WxH] [--quit-after SECONDS] [--dump PATH] [--renderer NAME] | --help\n"
           "Plays the game in a window. The left mouse button is the finger, Escape or Backspace the back\n"
           "key; leaving or minimising the window pauses the game.\n"
           "\n"
           "Options:\n"
           "  --size WxH            window size in points, each side 16 to 8192 (default: the largest 3:4\n"
           "                        portrait size that fits the screen, at most 768x1024)\n"
           "  --quit-after SECONDS  quit by itself after this many seconds of frames\n"
           "  --dump PATH           on quitting, save the last frame shown as a PNG file\n"
           "  --renderer NAME       software (the default): the engine's software rasterizer; gles: the GLES 2\n"
           "                        renderer a phone draws with, on a GLES 2 context of the window\n"
           "  -h, --help            print this text and exit\n"
           "\n"
           "Environment:\n"
           "  FURNELLE_RESOURCES    folder of the pictures and sounds (default: the build's generated one)\n"
           "  FURNELLE_DATA_DIR     writable folder: stored settings, analytics.cfg, the photo (default:\n"
           "                        $XDG_DATA_HOME/furnelle/, else ~/.local/share/furnelle/)\n"
           "  FURNELLE_ANALYTICS_ENDPOINT, FURNELLE_ANALYTICS_PROPERTY_ID  where the screen hits go\n";
}

void fitPortrait(int maxW, int maxH, int& width, int& height) {
    // The largest whole unit that fits three times across and four times down, rounded down and
    // capped at 256. A 1366x700 area gives min(455, 175, 256) = 175, so 525x700; 1920x1080 reaches
    // the cap and gives 768x1024. The lower bound of 1 keeps the result at 3x4 even for a zero or
    // negative area.
    const int unit = std::max(1, std::min({maxW / 3, maxH / 4, 256}));
    width = unit * 3;
    height = unit * 4;
}
