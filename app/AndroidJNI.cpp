/*
 * Turns three host notices into game state: a number text becomes a pending banner squeeze, and
 * the two ad notices become one stored flag, set true by one and false by the other. Nothing here
 * touches a scene node; the screens pick the squeeze up in their own per-frame callbacks.
 */
#include "app/AndroidJNI.h"

#include <climits>

#include "common/Settings.h"
#include "engine/base/Log.h"
#include "engine/host/MessageBox.h"
#include "engine/storage/UserDefault.h"

namespace {

constexpr const char* kAdKey = "isAdColonyAdAvailable";

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

void storeAdAvailable(bool available) {
    eng::UserDefault& settings = eng::UserDefault::shared();
    settings.setBool(kAdKey, available);
    settings.flush();
}

}  // namespace

int AndroidJNI::parseNumber(const char* text) {
    if (!text) return 0;
    while (isSpace(*text)) ++text;
    bool negative = false;
    if (*text == '+' || *text == '-') negative = *text++ == '-';
    // Accumulate as a negative number so INT_MIN is reachable; stop growing once past the range.
    long long value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        // The bound is -2147483649, so the last growing step starts at -2147483648 at the lowest
        // and ends no lower than -21474836489, well inside 64 bits. Further digits are read but
        // ignored.
        if (value > -(static_cast<long long>(INT_MAX) + 2)) value = value * 10 - (*text - '0');
    }
    if (!negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

void AndroidJNI::ScaleMyView(const char* text) {
    const int n = parseNumber(text);
    // n - 1 in 64 bits: INT_MIN - 1 must not overflow.
    postBannerSqueeze(static_cast<float>(static_cast<long long>(n) - 1));
    eng::log("%d View Scale", n);
}

void AndroidJNI::isAdColonyAdAvailable() {
    eng::messageBox("AdColony ad Available", "AdColony ad Available");
    storeAdAvailable(true);
}

void AndroidJNI::AdColonyVideoShown() {
    eng::messageBox("AdColony Video Compelte", "AdColony Video Compelte");
    storeAdAvailable(false);
}
