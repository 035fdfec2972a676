package com.quorvane.engine;

import com.quorvane.furnelle_new.HostLog;

/** The engine's activity as the test host provides it: the interstitial and the message box. */
public class EngineActivity {
    public static void showInterstitialAd() {
        HostLog.record("showInterstitialAd");
    }

    public static void showMessageBox(String text, String title) {
        HostLog.record("showMessageBox " + title + ": " + text);
    }
}
