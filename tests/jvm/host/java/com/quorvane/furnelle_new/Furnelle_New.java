package com.quorvane.furnelle_new;

/** The test host's main activity: the static methods the game calls, each recording its call. */
public class Furnelle_New {
    private static final Furnelle_New instance = new Furnelle_New();

    public static Furnelle_New showMore() {
        HostLog.record("showMore");
        return instance;
    }

    public static Furnelle_New hideMore() {
        HostLog.record("hideMore");
        return instance;
    }

    public static Furnelle_New mainScreenTrue() {
        HostLog.record("mainScreenTrue");
        return instance;
    }

    public static Furnelle_New mainScreenFalse() {
        HostLog.record("mainScreenFalse");
        return instance;
    }

    public static Furnelle_New getInstance() {
        HostLog.record("getInstance");
        return instance;
    }
}
