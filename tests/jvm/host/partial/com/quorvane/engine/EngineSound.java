package com.quorvane.engine;

import java.util.ArrayList;
import java.util.HashSet;
import java.util.List;
import java.util.Set;

/** A sound class that lacks every method but the effects' play and stop: each missing one is skipped. */
public final class EngineSound {
    private static final List<String> calls = new ArrayList<>();

    private EngineSound() {}

    public static synchronized void playEffect(int id, String file, boolean loop, float volume) {
        calls.add("playEffect " + id + " " + file + " " + (loop ? 1 : 0));
    }

    public static synchronized void stopEffect(int id) {
        calls.add("stopEffect " + id);
    }

    public static synchronized List<String> calls() {
        return new ArrayList<>(calls);
    }

    public static Set<String> unknownFiles() {
        return new HashSet<>();
    }
}
