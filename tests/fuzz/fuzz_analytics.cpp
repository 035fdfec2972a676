// Fuzz target: the analytics settings file on any text. Whatever it says, the hit is either not sent or
// goes to a plain host as "/collect?" and the fifteen pairs in their order, with nothing that could split
// the request line or add a pair.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/AnalyticsSettings.h"
#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"

namespace {

// wellFormed checks the pair at index i against entry i, so the order here is part of the check.
// The array's size also sets how many pairs a hit must have.
constexpr const char* kKeys[] = {"v",   "ul", "t",  "sr", "an", "a",  "tid", "aid",
                                 "cid", "_u", "av", "_v", "cd", "qt", "z"};

bool wellFormed(const std::string& url, const std::string& endpoint) {
    const std::string head = "http://" + endpoint + "/collect?";
    if (!isPlainHost(endpoint) || url.rfind(head, 0) != 0) return false;
    // The casts make bytes from 0x80 up compare as 128 to 255 even where char is signed.
    for (const char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == '#' || static_cast<unsigned char>(c) >= 0x7F) return false;
    std::size_t at = head.size();
    for (std::size_t i = 0; i < std::size(kKeys); ++i) {
        const std::size_t end = url.find('&', at);
        const std::string pair = url.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (pair.rfind(std::string(kKeys[i]) + "=", 0) != 0 ||
            pair.find('=', std::string(kKeys[i]).size() + 1) != std::string::npos)
            return false;
        // Only the last pair may lack a following '&'. With 14 pairs the search runs out at i = 13
        // and this fails; a sixteenth leaves a '&' found at i = 14 and fails too.
        if ((end == std::string::npos) != (i + 1 == std::size(kKeys))) return false;
        at = end + 1;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Runs once per process. The variables are removed because they would win over the file under
    // test, and the process id in the folder name keeps parallel runs from overwriting each
    // other's file.
    static const bool ready = [] {
        eng::setLogSink([](std::string_view) {});
        ::unsetenv("FURNELLE_ANALYTICS_ENDPOINT");
        ::unsetenv("FURNELLE_ANALYTICS_PROPERTY_ID");
        const std::string folder = "/tmp/furnelle-fuzz-analytics-" + std::to_string(::getpid()) + "/";
        std::filesystem::create_directories(folder);
        eng::FileUtils::shared().setWritablePath(folder);
        return true;
    }();
    (void)ready;
    const std::string path = eng::FileUtils::shared().writablePath() + "analytics.cfg";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);

    // Settings are read once and then kept, so without this each input would be judged by an
    // earlier file.
    AnalyticsSettings::reload();
    const AnalyticsSettings& settings = AnalyticsSettings::current();
    const std::string url = analyticsHitUrl(settings, 720.0f, 1280.0f, "CatPlayArea");
    if (settings.endpoint.empty() ? !url.empty() : !wellFormed(url, settings.endpoint)) std::abort();
    return 0;
}
