/*
 * Decides where analytics hits go and builds the URL of a single screen view. Settings are read on
 * first use, from environment variables first and a file in the writable folder second, and then
 * kept in one shared slot until they are replaced or dropped. Whatever enters that slot has been
 * validated, so its endpoint is either a plain host or empty, and an empty endpoint means
 * analytics is off and the URL comes out empty.
 */
#include "common/AnalyticsSettings.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/SafeFile.h"

namespace {

constexpr const char* kEndpointVar = "FURNELLE_ANALYTICS_ENDPOINT";
constexpr const char* kPropertyVar = "FURNELLE_ANALYTICS_PROPERTY_ID";
constexpr const char* kSettingsFile = "analytics.cfg";
constexpr std::size_t kMaxSettingsBytes = 64u << 10;  // two keys and comments: far below this

// An empty optional means not read yet, which differs from settings that were read and found
// blank; the latter are not read again.
std::optional<AnalyticsSettings>& inForce() {
    static std::optional<AnalyticsSettings> settings;
    return settings;
}

// Carriage return is in the set so that files with Windows line endings leave nothing behind on a
// value.
std::string trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

// ASCII only and independent of the locale; unlike std::isalnum it may be given a negative char.
bool isAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Only the endpoint is cleared on failure; the property id stays as it was.
AnalyticsSettings validated(AnalyticsSettings s) {
    if (!s.endpoint.empty() && !isPlainHost(s.endpoint)) {
        eng::log("GoogleAnalytics: endpoint \"%s\" is not a plain host[:port]; analytics is off",
                 eng::logEcho(s.endpoint).c_str());
        s.endpoint.clear();
    }
    return s;
}

AnalyticsSettings readSettings() {
    AnalyticsSettings fromFile;
    const std::string path = eng::FileUtils::shared().writablePath() + kSettingsFile;
    std::string text;
    std::string why;
    // A missing file is normal and stays silent. One that is too large or refused is logged, and
    // the environment variables still apply.
    switch (eng::readRegularFile(path, kMaxSettingsBytes, text, why)) {
        case eng::ReadStatus::Ok:
            fromFile = AnalyticsSettings::parse(text);
            break;
        case eng::ReadStatus::Missing:
            break;
        case eng::ReadStatus::TooLarge:
        case eng::ReadStatus::Refused:
            eng::log("GoogleAnalytics: %s not read (%s); its settings count as none", path.c_str(), why.c_str());
            break;
    }
    AnalyticsSettings s;
    const char* endpoint = std::getenv(kEndpointVar);
    const char* property = std::getenv(kPropertyVar);
    // Each setting is chosen separately, so the endpoint may come from the environment and the id
    // from the file. A variable that is set but empty counts as unset, while one holding only
    // spaces overrides the file with an empty value.
    s.endpoint = endpoint && *endpoint ? trim(endpoint) : fromFile.endpoint;
    s.propertyId = property && *property ? trim(property) : fromFile.propertyId;
    return validated(std::move(s));
}

}  // namespace

// The reference points into the shared slot: set changes what it shows, and reload ends its life,
// so don't hold it across either.
const AnalyticsSettings& AnalyticsSettings::current() {
    auto& s = inForce();
    if (!s) s = readSettings();
    return *s;
}

void AnalyticsSettings::set(AnalyticsSettings settings) {
    inForce() = validated(std::move(settings));
}

// Reads nothing itself; the next call to current does.
void AnalyticsSettings::reload() {
    inForce().reset();
}

// Unknown keys and lines without '=' are skipped, and a repeated key takes its last value. The
// endpoint is not checked here; validated does that.
AnalyticsSettings AnalyticsSettings::parse(const std::string& text) {
    AnalyticsSettings s;
    // A byte-order mark some editors put first is not part of the first line.
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    std::istringstream in(text.starts_with(kBom) ? text.substr(kBom.size()) : text);
    std::string line;
    while (std::getline(in, line)) {
        line = trim(line);
        // A '#' marks a comment only at the start of a line; further along it stays part of the
        // value.
        if (line.empty() || line.front() == '#') continue;
        // Splits at the first '=', so "property_id=a=b" gives the value "a=b".
        const auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = trim(line.substr(0, eq));
        const std::string value = trim(line.substr(eq + 1));
        if (key == "endpoint")
            s.endpoint = value;
        else if (key == "property_id")
            s.propertyId = value;
    }
    return s;
}

// Accepts a host name or bracketed address with an optional port, and nothing else: a scheme,
// path, space or '@' fails. This matters because the endpoint goes into the URL unencoded.
bool isPlainHost(const std::string& endpoint) {
    std::size_t i = 0;
    const std::size_t n = endpoint.size();
    if (n == 0 || n > 255) return false;
    if (endpoint[0] == '[') {
        // Bracketed IPv6 literal: hex digits, ':' and '.' up to the closing bracket.
        const auto close = endpoint.find(']');
        // A closing bracket at index 1 is the empty "[]".
        if (close == std::string::npos || close < 2) return false;
        for (i = 1; i < close; ++i) {
            const char c = endpoint[i];
            const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
            if (!hex && c != ':' && c != '.') return false;
        }
        i = close + 1;
    } else {
        // Labels of letters, digits and '-', joined by single dots.
        bool labelStart = true;
        for (; i < n && endpoint[i] != ':'; ++i) {
            const char c = endpoint[i];
            if (c == '.') {
                // A dot while a label is still due means an empty label, as in ".a" or "a..b".
                if (labelStart) return false;
                labelStart = true;
            } else if (isAlnum(c) || (c == '-' && !labelStart)) {
                labelStart = false;
            } else {
                return false;
            }
        }
        // Catches a missing host, as in ":80", and a trailing dot, as in "a.".
        if (i == 0 || endpoint[i - 1] == '.') return false;
    }
    if (i == n) return true;
    // A bare "a:" is refused, and the limit of five digits keeps port at 99999 or less, so the sum
    // below can't overflow.
    if (endpoint[i] != ':' || i + 1 == n || n - i - 1 > 5) return false;
    unsigned port = 0;
    for (++i; i < n; ++i) {
        if (endpoint[i] < '0' || endpoint[i] > '9') return false;
        port = port * 10 + static_cast<unsigned>(endpoint[i] - '0');
    }
    return port >= 1 && port <= 65535;
}

std::string percentEncode(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        if (isAlnum(ch) || ch == '-' || ch == '.' || ch == '_' || ch == '~') {
            out.push_back(ch);
        } else {
            // Without the cast a byte above 0x7F could be negative and index outside kHex. Byte
            // 0xE9 gives 14 and 9, written "%E9".
            const auto b = static_cast<unsigned char>(ch);
            out.push_back('%');
            out.push_back(kHex[b >> 4]);
            out.push_back(kHex[b & 0xF]);
        }
    }
    return out;
}

namespace {
// A window size truncated toward zero, clamped into int range (NaN gives 0).
long long truncatedSize(float v) {
    // Only NaN differs from itself; converting it to an integer would be undefined.
    if (!(v == v)) return 0;
    // As a float this limit rounds up to 2147483648, so any smaller float fits an int.
    if (v >= 2147483647.0f) return 2147483647;
    if (v <= -2147483648.0f) return -2147483648LL;
    return static_cast<long long>(std::trunc(v));
}
}  // namespace

// A null screen name is sent as an empty one, and sizes lose their fraction: 768.9 by 1024 becomes
// "768x1024".
std::string analyticsHitUrl(const AnalyticsSettings& settings, float width, float height, const char* screenName) {
    if (settings.endpoint.empty()) return {};
    // The app's name is stored already encoded; the property id and screen name are encoded here so that
    // no setting can add a pair or change the URL's structure.
    const std::string an = "Furnelle";
    const std::string tid = percentEncode(settings.propertyId);
    const std::string sr = std::to_string(truncatedSize(width)) + "x" + std::to_string(truncatedSize(height));
    const std::string cd = percentEncode(screenName ? screenName : "");
    // The endpoint is inserted as it stands, so settings must have passed isPlainHost, as those
    // from current have.
    std::string url = "http://" + settings.endpoint + "/collect?";
    url += "v=1";
    url += "&ul=en-us";
    url += "&t=appview";
    url += "&sr=" + sr;
    url += "&an=" + an;
    url += "&a=448166238";
    url += "&tid=" + tid;
    url += "&aid=com.quorvane.furnelle_new";
    // Both parts are already URL-ready; encoding tid again would turn its '%' into "%25".
    url += "&cid=" + an + tid;
    url += "&_u=.sB";
    url += "&av=6.1.1";
    url += "&_v=ma1b3";
    url += "&cd=" + cd;
    url += "&qt=2500";
    url += "&z=185";
    return url;
}
