// The host's notices, called through the natives of the host class AndroidJNI: the banner squeeze
// and the two video-ad notices. Any thread: they touch only the squeeze handoff, the message box
// and the stored settings, which are safe from any thread.
#pragma once

class AndroidJNI {
public:
    // text: a decimal number (null or text without a number counts as 0). Sets ScalePixels to the
    // number minus 1, raises the pending squeeze and logs "%d View Scale".
    static void ScaleMyView(const char* text);
    // Message box "AdColony ad Available"; stores true under "isAdColonyAdAvailable" and flushes.
    static void isAdColonyAdAvailable();
    // Message box "AdColony Video Compelte"; stores false under "isAdColonyAdAvailable" and flushes.
    static void AdColonyVideoShown();

    // The number text starts with, read as atoi reads it (leading white space, optional sign, digits),
    // but saturated at the int range instead of overflowing; 0 for null or text without a number.
    [[nodiscard]] static int parseNumber(const char* text);
};
