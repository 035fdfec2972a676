// Where the analytics screen hits go: the collection host and the property identifier, read once from
// the environment or from a settings file in the writable folder, and the hit URL built from them.
#pragma once

#include <string>

struct AnalyticsSettings {
    // Host of the collection service, optionally with ":port" ("collect.example.org", "127.0.0.1:8080").
    // Empty means no endpoint: no hit is sent.
    std::string endpoint;
    // The property identifier the analytics service assigned to the app.
    std::string propertyId;

    // The settings in force: read on first use from FURNELLE_ANALYTICS_ENDPOINT and
    // FURNELLE_ANALYTICS_PROPERTY_ID, each falling back to the same key in <writable>/analytics.cfg
    // (read only when it is a regular file of at most 64 KiB; anything else is one log line and no file).
    // An endpoint that is not a plain host[:port] is refused with one log line and counts as none.
    [[nodiscard]] static const AnalyticsSettings& current();
    // Replaces the settings in force (tests point the endpoint at a loopback server). Validated as above.
    static void set(AnalyticsSettings settings);
    // Forgets the settings in force, so the next current() reads them again.
    static void reload();

    // The settings of a file's text: "key = value" lines, keys endpoint and property_id; '#' starts a
    // comment line; other keys and malformed lines are ignored. Not validated.
    [[nodiscard]] static AnalyticsSettings parse(const std::string& text);
};

// True for a plain host name, IPv4 address or bracketed IPv6 address, optionally followed by ":port":
// nothing that could add a path, query, fragment or user to the URL.
[[nodiscard]] bool isPlainHost(const std::string& endpoint);

// Percent-encodes every byte but the unreserved ones (letters, digits, "-._~").
[[nodiscard]] std::string percentEncode(const std::string& text);

// The screen hit: "http://<endpoint>/collect?" and the fifteen query pairs in their fixed order, for a
// window of width x height points and the given screen name. Empty when settings has no endpoint.
[[nodiscard]] std::string analyticsHitUrl(const AnalyticsSettings& settings, float width, float height,
                                          const char* screenName);
