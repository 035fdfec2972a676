package com.quorvane.engine;

import java.util.ArrayList;
import java.util.HashSet;
import java.util.List;
import java.util.Locale;
import java.util.Set;

/**
 * The engine's sound class as the test host provides it: each call is recorded as one line, and every
 * file it is asked to play must be one of the app's assets, as a phone's players would open it. The
 * system property furnelle.soundThrows names methods that throw instead (comma-separated).
 */
public final class EngineSound {
    private static final List<String> calls = new ArrayList<>();
    private static final Set<String> unknownFiles = new HashSet<>();
    private static final Set<String> throwing =
        Set.of(System.getProperty("furnelle.soundThrows", "").split(","));

    private EngineSound() {}

    private static synchronized void record(String method, String line) {
        if (throwing.contains(method)) throw new IllegalStateException("test host: " + method + " fails");
        calls.add(line);
    }

    private static void checkAsset(String file) {
        if (!file.isEmpty() && !EngineFiles.hasAsset(file)) unknownFiles.add(file);
    }

    private static String volume(float v) {
        return String.format(Locale.ROOT, "%.3f", v);
    }

    public static void playMusic(String file, boolean loop) {
        checkAsset(file);
        record("playMusic", "playMusic " + file + " " + (loop ? 1 : 0));
    }

    public static void setMusicVolume(float volume) {
        record("setMusicVolume", "setMusicVolume " + volume(volume));
    }

    public static void pauseMusic() {
        record("pauseMusic", "pauseMusic");
    }

    public static void resumeMusic() {
        record("resumeMusic", "resumeMusic");
    }

    public static void playEffect(int id, String file, boolean loop, float volume) {
        checkAsset(file);
        record("playEffect", "playEffect " + id + " " + file + " " + (loop ? 1 : 0) + " " + volume(volume));
    }

    public static void stopEffect(int id) {
        record("stopEffect", "stopEffect " + id);
    }

    public static void stopAllEffects() {
        record("stopAllEffects", "stopAllEffects");
    }

    public static void resumeAllEffects() {
        record("resumeAllEffects", "resumeAllEffects");
    }

    public static void setEffectsVolume(float volume) {
        record("setEffectsVolume", "setEffectsVolume " + volume(volume));
    }

    /** The calls recorded so far, oldest first. */
    public static synchronized List<String> calls() {
        return new ArrayList<>(calls);
    }

    /** Files asked for that are no asset of the app. */
    public static synchronized Set<String> unknownFiles() {
        return new HashSet<>(unknownFiles);
    }
}
