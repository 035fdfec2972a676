package com.quorvane.furnelle_new;

/** The host's native bridge: the notices the host sends to the game. */
public final class AndroidJNI {
    private AndroidJNI() {}

    /** Asks for room for a banner: text holds the percentage of the height to keep, plus one. */
    public static native void ScaleMyView(String text);

    public static native void isAdColonyAdAvailable();

    public static native void AdColonyVideoShown();
}
