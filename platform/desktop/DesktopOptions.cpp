#include "platform/desktop/DesktopOptions.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {
bool parseSize(const std::string& text, int& w, int& h) {
    int consumed = 0;
    if (std::sscanf(text.c_str(), "%dx%d%n", &w, &h, &consumed) != 2) return false;
    return static_cast<std::size_t>(consumed) == text.size() && w >= 16 && h >= 16 && w <= 8192 && h <= 8192;
}
}  // namespace

std::optional<DesktopOptions> parseDesktopOptions(const std::vector<std::string>& args, std::string& error) {
    DesktopOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--size" && hasValue) {
            if (!parseSize(args[++i], o.width, o.height)) {
                error = "--size takes WxH, each 16 to 8192";
                return std::nullopt;
            }
        } else if (a == "--quit-after" && hasValue) {
            char* end = nullptr;
            o.quitAfter = std::strtod(args[++i].c_str(), &end);
            if (!end || *end != '\0' || !(o.quitAfter > 0)) {
                error = "--quit-after takes a positive number of seconds";
                return std::nullopt;
            }
        } else if (a == "--dump" && hasValue) {
            o.dumpPath = args[++i];
        } else {
            error = "unknown option: " + a + " (options: --size WxH, --quit-after SECONDS, --dump PATH)";
            return std::nullopt;
        }
    }
    return o;
}

void fitPortrait(int maxW, int maxH, int& width, int& height) {
    const int unit = std::max(1, std::min({maxW / 3, maxH / 4, 256}));
    width = unit * 3;
    height = unit * 4;
}
