package com.quorvane.furnelle_new;

import java.util.ArrayList;
import java.util.List;

/** What the test host's classes were asked to do, in order; also echoed to stderr beside the native log. */
public final class HostLog {
    private static final List<String> calls = new ArrayList<>();

    private HostLog() {}

    public static synchronized void record(String call) {
        calls.add(call);
        System.err.println("HOST " + call);
    }

    public static synchronized List<String> calls() {
        return new ArrayList<>(calls);
    }
}
