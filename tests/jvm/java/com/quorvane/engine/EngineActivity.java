package com.quorvane.engine;

// The host activity's static entry points the native side calls, recording each call for the JVM tests.
public class EngineActivity {
    public static int interstitialAds;
    public static int messageBoxes;
    public static String lastText;
    public static String lastTitle;

    public static void showInterstitialAd() {
        interstitialAds++;
    }

    public static void showMessageBox(String text, String title) {
        messageBoxes++;
        lastText = text;
        lastTitle = title;
    }
}
